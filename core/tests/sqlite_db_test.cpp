// The shared device-database access: read-only opening, the report of a
// database that cannot be used, and the texts crossing to and from SQLite.
#include "core/sqlite_db.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/keys.h"
#include "tests/support/testsupport.h"
#include "tools/sqldb/sql_build.h"

namespace {

int Count(const std::string& text, const std::string& word) {
  int n = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

TEST(SqliteDb, MissingDatabaseIsReportedOnceNamingItsPathAndNotCreated) {
  ts::TempDir dir;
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
  EXPECT_FALSE(ts::Exists(dir / "none.db"));
}

TEST(SqliteDb, PipeDeviceOrFolderIsReportedAsNoDatabase) {
  ts::TempDir dir;
  ASSERT_EQ(mkfifo((dir / "pipe.db").c_str(), 0600), 0);  // an open would wait for a writer
  ASSERT_EQ(symlink("/dev/zero", (dir / "zero.db").c_str()), 0);
  ASSERT_EQ(mkdir((dir / "folder.db").c_str(), 0700), 0);
  for (const char* name : {"pipe.db", "zero.db", "folder.db"}) {
    testing::internal::CaptureStdout();
    EXPECT_FALSE(cSqliteDb(dir / name).IsOpen()) << name;
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string(u8"エラーメッセージ: not a regular file (") + dir / name + ")\n");
  }
}

class Texts : public testing::Test {
 protected:
  ts::TempDir dir;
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
  EXPECT_EQ(text, "a b 日本");
  sqlite3_reset(st);
  BindDbText(st, 1, "null");
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_FALSE(ColumnText(st, 0, text));
}

TEST_F(Texts, ContainmentPatternTakesWildcardsLiterallyAndIgnoresAsciiCase) {
  cSqliteDb db(dir / "t.db");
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
    sqlite3_bind_text(st, 2, pattern.c_str(), -1, SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), c.like) << c.text << " / " << c.part;
    sqlite3_reset(st);
  }
}

TEST(SqliteDb, OnlyARealModelNamesADevice) {
  EXPECT_TRUE(NamesADevice("EP3C10E144C8N"));
  for (const char* m : {"", NON, NotHit}) EXPECT_FALSE(NamesADevice(m)) << m;
}

}  // namespace
