// The shared device-database access: read-only opening, the report of a
// database that cannot be used, and the texts crossing to and from SQLite.
#include "core/sqlite_db.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "core/keys.h"
#include "tests/support/db_faults.h"
#include "tests/support/testsupport.h"
#include "tools/sqldb/sql_build.h"

namespace {

// Overlapping hits count too, as the search resumes one character after the last hit. The tests
// use it to prove that a failure is reported exactly once, however many calls follow it.
int Count(const std::string& text, const std::string& word) {
  int n = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

TEST(SqliteDb, MissingDatabaseIsReportedOnceNamingItsPathAndNotCreated) {
  ts::TempDir dir;
  // The capture spans the whole life of the database object, closing included, so a second message
  // from any of the calls or from the destructor would raise the count below. Each capture must be
  // fetched before another starts, since googletest allows one at a time.
  testing::internal::CaptureStdout();
  {
    cSqliteDb db(dir / "none.db");
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(db.Prepare("SELECT 1"), nullptr);
    EXPECT_FALSE(db.Exec("SELECT 1"));
  }
  std::string console = testing::internal::GetCapturedStdout();
  EXPECT_EQ(Count(console, u8"エラーメッセージ: "), 1) << console;
  EXPECT_NE(console.find(dir / "none.db"), std::string::npos) << console;
  // SQLite's default open mode creates a file that is not there, so this would fail if the opening
  // were not read-only.
  EXPECT_FALSE(ts::Exists(dir / "none.db"));
}

TEST(SqliteDb, PipeDeviceOrFolderIsReportedAsNoDatabase) {
  ts::TempDir dir;
  ASSERT_EQ(mkfifo((dir / "pipe.db").c_str(), 0600), 0);  // an open would wait for a writer
  // Reading /dev/zero never reaches an end, and the link gives it an ordinary database name.
  ASSERT_EQ(symlink("/dev/zero", (dir / "zero.db").c_str()), 0);
  ASSERT_EQ(mkdir((dir / "folder.db").c_str(), 0700), 0);
  for (const char* name : {"pipe.db", "zero.db", "folder.db"}) {
    testing::internal::CaptureStdout();
    // The temporary is gone at the end of this statement, so all it prints falls inside the
    // capture. The whole output is compared, which leaves no room for a second line.
    EXPECT_FALSE(cSqliteDb(dir / name).IsOpen()) << name;
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string(u8"エラーメッセージ: not a regular file (") + dir / name + ")\n");
  }
}

// What a database that is there but cannot be read says, and that only such
// a one fails: a missing file is the caller's to judge, and a table it lacks
// leaves it usable.
TEST(SqliteDb, OnlyADatabaseThatIsThereAndCannotBeReadFails) {
  // The three flags are the states expected after one Prepare on a table that does not exist. A
  // missing file is neither open nor failed; a database that only lacks the table stays open, yet
  // still has a text in Failure().
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* wait;  // TARVEX_DB_WAIT_MS, null: unset
    bool open, missing, failed;
    std::string says;
  };
  const std::string table = "CREATE TABLE t (v); INSERT INTO t VALUES (1);";
  // An ASSERT inside a lambda returns from the lambda only, so after a failed build the test runs
  // on and the later checks fail as well.
  auto build = [&](const std::string& path) {
    std::string error;
    ASSERT_TRUE(BuildSqliteDb(path, table, error)) << error;
  };
  const Case cases[] = {
      {"missing", [](const std::string&) {}, nullptr, false, true, false, "unable to open database file"},
      {"lacks the table", build, nullptr, true, false, false, "no such table: other"},
      {"no database", [](const std::string& path) { ts::WriteText(path, std::string(600, 'x')); }, nullptr, false,
       false, true, "file is not a database: build the database from its SQL text (tarvex_sqldb)"},
      {"hot journal",
       [&](const std::string& path) {
         build(path);
         ts::LeaveHotJournal(path);
       },
       nullptr, false, false, true, "a hot journal ("},
      {"wait that is no number", build, "5s", false, false, true,
       "TARVEX_DB_WAIT_MS is \"5s\", which is no wait: set it to a whole number of milliseconds from 0 to 600000"},
  };
  for (const Case& c : cases) {
    ts::TempDir dir;
    const std::string path = dir / "t.db";
    c.make(path);
    // The variable belongs to the whole process: it is set before the database is constructed and
    // unset after each case, so that the next one starts without it.
    if (c.wait) setenv(kDbWaitVariable, c.wait, 1);
    testing::internal::CaptureStdout();
    {
      cSqliteDb db(path);
      // This comes before the state checks because the failed Prepare is what yields "no such
      // table: other", and IsOpen() must still be true after it.
      if (db.IsOpen()) {
        EXPECT_EQ(db.Prepare("SELECT v FROM other"), nullptr) << c.name;
      }
      EXPECT_EQ(db.IsOpen(), c.open) << c.name;
      EXPECT_EQ(db.Missing(), c.missing) << c.name;
      EXPECT_EQ(db.Failed(), c.failed) << c.name;
      EXPECT_NE(db.Failure().find(c.says), std::string::npos) << c.name << ": " << db.Failure();
    }
    unsetenv(kDbWaitVariable);
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Count(console, u8"エラーメッセージ: "), 1) << c.name << ": " << console;
    EXPECT_NE(console.find("(" + path + ")"), std::string::npos) << c.name << ": " << console;
  }
  // The hot journal is named, with what to do; it is left for its owner, as
  // rolling it back would write the database.
  ts::TempDir dir;
  const std::string path = dir / "t.db";
  build(path);
  ts::LeaveHotJournal(path);
  const std::string before = ts::ReadText(path) + ts::ReadText(path + "-journal");
  testing::internal::CaptureStdout();
  const std::string said = cSqliteDb(path).Failure();
  // The output is not needed here, but the capture has to be ended.
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(said, "a hot journal (" + path + "-journal) lies beside it, left by a program that stopped while "
                  "writing to it, and the database cannot be read as it stands (SQLite: attempt to write a readonly "
                  "database); open it once with the sqlite3 tool (sqlite3 FILE \"PRAGMA quick_check\") or the "
                  "program that wrote it, which rolls the unfinished change back; if the journal came with a copy "
                  "of the database, copy the database again or remove the journal");
  EXPECT_EQ(ts::ReadText(path) + ts::ReadText(path + "-journal"), before);
}

// A damaged page past the first rows of a table: the loop ends there, not as
// at the end of the rows, and nothing more is read from the database.
TEST(SqliteDb, ReadThatFailsPartWayFailsTheDatabaseForEveryLaterRead) {
  ts::TempDir dir;
  const std::string path = dir / "t.db";
  std::string error;
  // The recursive query inserts 'row 1' to 'row 2000', enough rows that the first can still be
  // read when the last page is damaged.
  ASSERT_TRUE(BuildSqliteDb(path,
                            "CREATE TABLE t (v); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                            "WHERE i < 2000) INSERT INTO t SELECT 'row ' || i FROM n;",
                            error))
      << error;
  ts::DamageLastPage(path);
  testing::internal::CaptureStdout();
  cSqliteDb db(path);
  // Opening succeeds, because the damage is met only when stepping reaches that page.
  ASSERT_TRUE(db.IsOpen());
  sqlite3_stmt* st = db.Prepare("SELECT v FROM t");
  ASSERT_NE(st, nullptr);
  int rows = 0;
  while (db.Step(st)) ++rows;
  // Step returns false both at the end of the rows and on a failure. A count between 1 and 1999
  // shows that the loop broke off part way, and Failed() tells the two ends apart.
  EXPECT_GT(rows, 0);
  EXPECT_LT(rows, 2000);
  EXPECT_TRUE(db.Failed());
  EXPECT_EQ(db.Failure(), "database disk image is malformed: the file is damaged; build it again from its SQL text, "
                          "or put back a copy that is whole");
  // A reset alone would let SQLite run the statement again from its first row; the failed database
  // must refuse even that.
  sqlite3_reset(st);
  EXPECT_FALSE(db.Step(st));
  EXPECT_EQ(db.Prepare("SELECT 1"), nullptr);
  EXPECT_FALSE(db.Exec("SELECT 1"));
  EXPECT_EQ(Count(testing::internal::GetCapturedStdout(), u8"エラーメッセージ: "), 1);
}

TEST(SqliteDb, WaitForAnotherWriterIsAWholeNumberOfMillisecondsUpToTenMinutes) {
  struct Case {
    const char* setting;
    bool taken;
    int ms;
  } cases[] = {
      {nullptr, true, 5000}, {"", true, 5000},       {"0", true, 0},        {"250", true, 250},
      {"600000", true, 600000}, {"600001", false, 0}, {"1.5", false, 0},     {"5s", false, 0},
      {"-1", false, 0},      {" 5", false, 0},       {"99999999", false, 0},
  };
  for (const Case& c : cases) {
    // No accepted case expects -1, so a setting that is taken without ms being written shows up.
    int ms = -1;
    EXPECT_EQ(DbWaitSetting(c.setting, ms), c.taken) << (c.setting ? c.setting : "unset");
    if (c.taken) {
      EXPECT_EQ(ms, c.ms) << (c.setting ? c.setting : "unset");
    }
  }
}

class Texts : public testing::Test {
 protected:
  ts::TempDir dir;
  // A fatal failure here keeps the test body from running. The first value holds a comma and a CR
  // LF pair, the second row a NULL.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(BuildSqliteDb(dir / "t.db",
                              u8"CREATE TABLE t (k TEXT, v TEXT);"
                              u8"INSERT INTO t VALUES ('抵抗', 'a,b' || char(13, 10) || '日本');"
                              u8"INSERT INTO t VALUES ('null', NULL);",
                              error))
        << error;
  }
};

TEST_F(Texts, BoundTextsAreUtf8AndReadTextsAreListFileSafeCp932) {
  cSqliteDb db(dir / "t.db");
  ASSERT_TRUE(db.IsOpen());
  sqlite3_stmt* st = db.Prepare("SELECT v FROM t WHERE k = ?1");
  ASSERT_NE(st, nullptr);
  BindDbText(st, 1, "抵抗");  // a CP932 literal, like every text inside
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  std::string text;
  ASSERT_TRUE(ColumnText(st, 0, text));
  // The comma becomes a space, and CR and LF together become a single one: "a,b", CR LF, "日本"
  // reads as "a b 日本".
  EXPECT_EQ(text, "a b 日本");
  // SQLite refuses to bind to a statement that has been stepped and not reset.
  sqlite3_reset(st);
  BindDbText(st, 1, "null");
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  // A NULL is told apart from a text by the return value.
  EXPECT_FALSE(ColumnText(st, 0, text));
}

TEST_F(Texts, ContainmentPatternTakesWildcardsLiterallyAndIgnoresAsciiCase) {
  cSqliteDb db(dir / "t.db");
  // LIKE has no escape character unless the statement names one, so the pattern from LikeContains
  // works only with this clause appended.
  sqlite3_stmt* st = db.Prepare(std::string("SELECT ?1 LIKE ?2") + kLikeEscape);
  ASSERT_NE(st, nullptr);
  struct Case {
    const char* text;
    const char* part;
    int like;
  } cases[] = {
      {"EP3C10E144C8N", "EP3C10", 1}, {"ep3c10e144", "EP3C10", 1}, {"RES-1X-0603", "1%-06", 0},
      {"RES-1%-0603", "1%-06", 1},    {"CAP-10UF", "CAP_10", 0},  {"A!B", "A!B", 1},
  };
  for (const Case& c : cases) {
    sqlite3_bind_text(st, 1, c.text, -1, SQLITE_TRANSIENT);
    std::string pattern = LikeContains(c.part);
    // SQLITE_TRANSIENT makes SQLite copy the text, so the binding does not depend on the local
    // string.
    sqlite3_bind_text(st, 2, pattern.c_str(), -1, SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), c.like) << c.text << " / " << c.part;
    sqlite3_reset(st);
  }
}

TEST(SqliteDb, OnlyARealModelNamesADevice) {
  EXPECT_TRUE(NamesADevice("EP3C10E144C8N"));
  // An empty text and the two marker values NON and NotHit stand for no model, so none may be
  // taken for a device name.
  for (const char* m : {"", NON, NotHit}) EXPECT_FALSE(NamesADevice(m)) << m;
}

}  // namespace
