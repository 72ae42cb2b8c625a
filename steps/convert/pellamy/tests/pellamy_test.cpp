// The user-database step: lookups against databases built here from SQL text,
// on models in memory, and the real program on a fixture project folder.
#include "steps/convert/pellamy/pellamy.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <functional>
#include <set>

#include "core/keys.h"
#include "core/list_files.h"
#include "core/project.h"
#include "tests/support/db_faults.h"
#include "tests/support/testsupport.h"
#include "tools/modelgen/scale_boards.h"
#include "tools/sqldb/sql_build.h"

namespace {

const std::string kTestDir = std::string(TARVEX_SOURCE_DIR) + "/steps/convert/pellamy/tests/";

// Builds a database at a file-system path from SQL text (UTF-8).
void BuildDB(const std::string& os_path, const std::string& sql) {
  std::string error;
  ASSERT_TRUE(BuildSqliteDb(os_path, sql, error)) << error;
}

std::string SampleSql() { return ts::ReadText(kTestDir + "user_device.sql"); }

cUnit* Part(const std::string& key, const std::string& model) {
  cUnit* u = ts::part(key);
  u->SetData(MODEL, model);
  return u;
}

cUnit* Pin(const std::string& part_key, const std::string& number, const std::string& model) {
  cUnit* u = ts::pin(part_key, number);
  u->SetData(MODEL, model);
  return u;
}

cUnit* DbEntry(const std::string& path) { return ts::unit({{FTYPE, DB}, {FILEPATH, path}}); }

// Runs the step's work on a unit array with a file list; returns the console.
std::string Complete(cUnitList* file_list, cUnitList* ua, const std::string& folder = "") {
  testing::internal::CaptureStdout();
  cPellamy::Expand_FileListDB(file_list, ua, folder);
  return testing::internal::GetCapturedStdout();
}

int Count(const std::string& text, const std::string& word) {
  int n = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

class UserDB : public testing::Test {
 protected:
  ts::TempDir dir;
  std::string db = dir / "user.db";
  void SetUp() override { BuildDB(db, SampleSql()); }
};

TEST_F(UserDB, CompletesPartsAndPinsWithJapaneseTexts) {
  cUnit* u1 = Part("U1", "TPS7A4701");
  cUnit *out = Pin("U1", "1", "TPS7A4701"), *in = Pin("U1", "15", "TPS7A4701");
  cUnit *nr = Pin("U1", "3", "TPS7A4701"), *none = Pin("U1", "99", "TPS7A4701");
  cUnit* n1 = ts::net("N1");
  n1->SetData(MODEL, "TPS7A4701");
  cUnitList* ua = ts::list({u1, out, in, nr, none, n1});
  EXPECT_EQ(Complete(ts::list({DbEntry(db)}), ua), "");

  EXPECT_EQ(u1->GetData(MAKER), "Texas Instruments");
  EXPECT_EQ(u1->GetData("PINS"), "20");
  EXPECT_EQ(u1->GetData(PACKAGE), "VQFN-20");
  EXPECT_EQ(u1->GetData("ICSETUMEI"), "低ノイズ LDO レギュレータ");  // CP932, like every text inside
  EXPECT_EQ(u1->GetData(stDBHIT), OK);

  EXPECT_EQ(out->GetData(NAME), "OUT");
  EXPECT_EQ(out->GetData(IO), "Out");
  EXPECT_EQ(out->GetData(SIG), "POW");
  EXPECT_EQ(out->GetData(LOGIC), NotHit);  // NULL stores nothing
  EXPECT_EQ(out->GetData("PINSETUMEI"), "出力電圧");
  EXPECT_EQ(in->GetData(LOGIC), "H");
  EXPECT_EQ(in->GetData("PINSETUMEI"), "入力電圧");
  EXPECT_EQ(out->GetData(stDBHIT), OK);

  // A pin row without its lib_ic_pin row, and a pin without any row.
  EXPECT_EQ(nr->count, 5);
  EXPECT_EQ(none->count, 5);
  EXPECT_EQ(n1->count, 4);  // nets are not parts
}

TEST_F(UserDB, LastRowWinsPerColumnAndNullKeepsTheEarlierValue) {
  cUnit* u = Part("U2", "AD8605");
  cUnit* p = Pin("U2", "1", "AD8605");
  Complete(ts::list({DbEntry(db)}), ts::list({u, p}));
  EXPECT_EQ(u->GetData(MAKER), "Analog Devices");  // the later row's NULL
  EXPECT_EQ(u->GetData(PACKAGE), "SOT23-5");       // the later row's value
  EXPECT_EQ(u->GetData("ICSETUMEI"), "オペアンプ");
  EXPECT_EQ(p->GetData(NAME), "OUTA");
  EXPECT_EQ(p->GetData(IO), "Out");
  EXPECT_EQ(p->GetData(LOGIC), "L");
  // Entries follow the order in which they were first set, row by row.
  std::string order;
  for (cInfo* i = p->first->next; i; i = i->next) order += i->CAT + " ";
  EXPECT_EQ(order, "TYPE KEY DEVKEY PIN MODEL NAME stDBHIT IO SIG PINSETUMEI LOGIC ");
}

TEST_F(UserDB, ModelsMatchByLiteralContainment) {
  struct Case {
    const char* model;
    const char* maker;  // NotHit: nothing found, no stDBHIT
  };
  const Case cases[] = {
      {"TPS7A4701", "Texas Instruments"},
      {"tps7a4701", "Texas Instruments"},  // LIKE is blind to the case of ASCII letters
      {"O'NEIL-7", "Quote Co"},
      {"1%-06", "Percent Co"},             // a wildcard would also reach RES-1X-0603
      {"CAP_10", NotHit},                  // a wildcard would reach CAP-10UF
      {"抵抗10K", "日本抵抗"},              // bound as UTF-8
      {"", NotHit},                        // would match every row
      {"NON", NotHit},                     // the empty model as the list files keep it
      {"LM317", NotHit},
      {"RAWBYTES", "あ"},                  // not UTF-8 in the database: taken as it stands
  };
  for (const Case& c : cases) {
    cUnit* u = Part("U", c.model);
    cUnit* p = Pin("U", "1", c.model);
    Complete(ts::list({DbEntry(db)}), ts::list({u, p}));
    EXPECT_EQ(u->GetData(MAKER), c.maker) << c.model;
    EXPECT_EQ(u->GetData(stDBHIT), std::string(c.maker) == NotHit ? NotHit : OK) << c.model;
  }
  cUnit* missing = ts::part("U9");
  Complete(ts::list({DbEntry(db)}), ts::list({missing}));
  EXPECT_EQ(missing->count, 3);
}

TEST_F(UserDB, PinsOfThePartsOwnModelThatTheNetlistLeavesOpenAreAddedWithTheirData) {
  // The regulator's pin 15 listed a second time, and a model whose pin
  // numbers are not all fit to be keys.
  const std::string more = dir / "more.db";
  BuildDB(more, SampleSql() + u8R"(
    INSERT INTO lib_pin_assign VALUES ('TPS7A47', '15', 'IN', NULL);
    INSERT INTO lib_u2c VALUES ('KEYS-1', 'KEYS', NULL, NULL, NULL);
    INSERT INTO lib_pin_assign VALUES ('KEYS', '1,2', 'A', NULL), ('KEYS', NULL, 'B', NULL), ('KEYS', '', 'C', NULL),
                                      ('KEYS', '4', 'D', NULL);
  )");
  cUnit* u1 = Part("U1", "TPS7A4701RGWR");
  cUnit* u2 = Part("U2", "tps7a4701rgwr");  // its own model, ASCII case aside
  cUnit* u6 = Part("U6", "TPS7A4701RGWR");
  u6->SetData(IMP, "0");  // not fitted: no device whose open pins could float
  cUnitList* ua = ts::list({u1, Pin("U1", "1", "TPS7A4701RGWR"), u2, Pin("U2", "15", "tps7a4701rgwr"),
                            Part("U3", "TPS7A4701"),  // a part of the name only: no pins of another device
                            Pin("U3", "1", "TPS7A4701"), Part("U4", "KEYS-1"), Part("U5", "KEYS-1"), u6,
                            Pin("U6", "15", "TPS7A4701RGWR")});
  const cULPart* netlist_end = ua->last;
  testing::internal::CaptureStderr();
  Complete(ts::list({DbEntry(more)}), ua);
  const std::string err = testing::internal::GetCapturedStderr();

  std::string added;
  for (const cULPart* p = netlist_end->next; p; p = p->next) added += p->unit->GetData(KEY) + " ";
  EXPECT_EQ(added, "U1.15 U1.3 U2.1 U2.3 U4.4 U5.4 ");
  EXPECT_EQ(ts::entries(ua->SearchUnit(KEY, "U1.15")),
            "KEY=U1.15;DEVKEY=U1;TYPE=Pin;RTYPE=NotHit;REFNUM=NotHit;REF=NotHit;PIN=15;MODEL=TPS7A4701RGWR;"
            "MAKER=Texas Instruments;IMP=NotHit;VALUE=NotHit;"
            "CF_PIN_STATUS=PowStatus Status stPOWLOGIC ;CF_PIN_DETAIL=KEY MODEL NAME SETUMEI IO SIG LOGIC jSIG "
            "jLOGIC jVOLT ;R_TERMS=NonConnect;NAME=IN;stDBHIT=OK;IO=In;SIG=POW;LOGIC=H;PINSETUMEI=入力電圧;");
  EXPECT_EQ(ua->SearchUnit(KEY, "U2.1")->GetData(IO), "Out");
  EXPECT_EQ(ua->SearchUnit(KEY, "U6.15")->GetData(IO), "In");  // its wired pins still get their data
  // A listed pin without its lib_ic_pin row is open all the same.
  EXPECT_EQ(ua->SearchUnit(KEY, "U1.3")->GetData(R_TERMS), NonConnect);
  EXPECT_EQ(ua->SearchUnit(KEY, "U1.3")->GetData(stDBHIT), NotHit);
  // The pin that cannot be a key is named once for its model; a row without
  // a pin number names no pin.
  EXPECT_EQ(Count(err, "Warning: [pellamy] " + more + ": lib_pin_assign lists the pin \"1,2\" of the model KEYS-1, "
                       "which holds a comma and cannot be a pin's key; no part of this model gets that pin\n"),
            1)
      << err;
}

TEST_F(UserDB, ADatabasePinThatIsAWiredPinWrittenAnotherWayIsNamedNotAddedOpen) {
  // A device whose database writes the netlist's pins otherwise, on two
  // parts. Pin 6 is open in every spelling; "ヂ5" differs from the wired "ア5"
  // only in a second byte, "a" against "A", so it is another pin and open;
  // pin 7 is listed as written and as "07".
  const std::string more = dir / "more.db";
  BuildDB(more, SampleSql() + u8R"(
    INSERT INTO lib_u2c VALUES ('SPELL-1', 'SPELL', NULL, NULL, NULL);
    INSERT INTO lib_pin_assign VALUES ('SPELL', 'a1', 'VCC', NULL), ('SPELL', ' 2', 'GND', NULL),
      ('SPELL', '04', 'OUT', NULL), ('SPELL', 'ヂ5', 'IN', NULL),
      ('SPELL', '6', 'IN', NULL), ('SPELL', '7', 'IN', NULL), ('SPELL', '07', 'IN', NULL);
    INSERT INTO lib_ic_pin VALUES ('SPELL', 'VCC', 'In', 'POW', 'H', NULL), ('SPELL', 'IN', 'In', 'SIG', NULL, NULL);
  )");
  cUnitList* ua = new cUnitList;
  for (const char* part : {"U1", "U2"}) {
    ua->Add(Part(part, "SPELL-1"));
    for (const char* n : {"A1", "2", "4", "ア5", "7"}) ua->Add(Pin(part, n, "SPELL-1"));
  }
  const cULPart* netlist_end = ua->last;
  testing::internal::CaptureStderr();
  Complete(ts::list({DbEntry(more)}), ua);
  const std::string err = testing::internal::GetCapturedStderr();

  std::set<std::string> added;
  for (const cULPart* p = netlist_end->next; p; p = p->next) added.insert(p->unit->GetData(KEY));
  EXPECT_EQ(added, (std::set<std::string>{"U1.ヂ5", "U1.6", "U2.ヂ5", "U2.6"}));
  EXPECT_EQ(ua->SearchUnit(KEY, "U1.6")->GetData(IO), "In");
  EXPECT_EQ(ua->SearchUnit(KEY, "U1.7")->GetData(IO), "In");
  EXPECT_EQ(ua->SearchUnit(KEY, "U1.A1")->GetData(IO), NotHit);
  // One line for the model, the pins in the database's order.
  EXPECT_EQ(Count(err, "\n"), 1) << err;
  EXPECT_EQ(err.rfind("Warning: [pellamy] MODEL \"SPELL-1\" (U1, U2; 2 parts): " + more +
                          " writes pins of this model otherwise than the netlist (",
                      0),
            0u)
      << err;
  for (const char* spelt : {"\"a1\" as \"A1\"", "\" 2\" as \"2\"", "\"04\" as \"4\""})
    EXPECT_NE(err.find(spelt), std::string::npos) << spelt << "\n" << err;
  EXPECT_NE(err.find("), so those pins get no data from it and are not added as open pins; write the pin numbers "
                     "as the database does\n"),
            std::string::npos)
      << err;
}

TEST_F(UserDB, EmptyTextIsStoredAndMarksTheUnit) {
  cUnit* u = Part("U", "RAWBYTES");
  Complete(ts::list({DbEntry(db)}), ts::list({u}));
  EXPECT_EQ(u->GetData("ICSETUMEI"), "");
  EXPECT_EQ(u->GetData(stDBHIT), OK);
}

TEST_F(UserDB, CommasAndLineBreaksBecomeBlanksSoTheListFileKeepsTheWholeValue) {
  cUnit* u = Part("U", "MULTILINE");
  cUnitList* ua = ts::list({u});
  Complete(ts::list({DbEntry(db)}), ua);
  EXPECT_EQ(u->GetData(MAKER), "A  B and C");
  EXPECT_EQ(u->GetData("ICSETUMEI"), "一行目 二行目 三行目");
  std::string fn = dir / "ua.txt";
  ASSERT_TRUE(cUL2File::Save(ua, fn, ""));
  cUnitList* back = cUL2File::Load(fn);
  ASSERT_EQ(back->count, 1);
  EXPECT_EQ(back->first->next->unit->GetData(MAKER), "A  B and C");
  EXPECT_EQ(back->first->next->unit->GetData("ICSETUMEI"), "一行目 二行目 三行目");
  EXPECT_EQ(back->first->next->unit->count, u->count);
}

TEST_F(UserDB, LaterDatabaseOverwritesAndFileListEntriesAreExact) {
  std::string second = dir / "second.db";
  BuildDB(second, SampleSql() + "UPDATE lib_ic SET MAKER = 'TI Japan' WHERE IMODEL = 'TPS7A47';"
                                "UPDATE lib_ic SET PINS = NULL WHERE IMODEL = 'TPS7A47';");
  cUnit* u = Part("U1", "TPS7A4701");
  cUnitList* files = ts::list({DbEntry(db), ts::unit({{FTYPE, "db"}, {FILEPATH, "nowhere.db"}}),
                               ts::unit({{FTYPE, NET}, {FILEPATH, "x.net"}}), DbEntry(second)});
  EXPECT_EQ(Complete(files, ts::list({u})), "");  // the non-DB entries are not opened
  EXPECT_EQ(u->GetData(MAKER), "TI Japan");
  EXPECT_EQ(u->GetData("PINS"), "20");
}

TEST_F(UserDB, RelativePathIsTakenInTheProjectFolder) {
  ts::WriteText(dir / "lib/keep", "");
  std::rename(db.c_str(), (dir / u8"lib/部品.db").c_str());
  cUnit* u = Part("U1", "TPS7A4701");
  // The stored path is CP932 in Windows form, like every path in the model.
  EXPECT_EQ(Complete(ts::list({DbEntry("lib\\部品.db")}), ts::list({u}), dir.path()), "");
  EXPECT_EQ(u->GetData(MAKER), "Texas Instruments");
}

TEST(UserDBFailures, DatabaseThatCannotBeOpenedEndsTheStepNamingItsPathAndWhy) {
  struct Case {
    const char* name;
    const char* text;  // null: no file at all
    std::string says;
  } cases[] = {
      {"missing", nullptr, u8")を開けません: No such file or directory"},
      {"not a database", "this is a text file that is long enough to be no database at all\n",
       ": the user device database cannot be read: file is not a database: build the database from its SQL "
       "text (tarvex_sqldb), or put back a copy that is whole"},
  };
  for (const Case& c : cases) {
    ts::TempDir dir;
    const std::string path = dir / "user.db";
    if (c.text) ts::WriteText(path, c.text);
    cUnitList* ua = ts::list({Part("U1", "A"), Part("U2", "B"), Pin("U1", "1", "A")});
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(cPellamy::Expand_FileListDB(ts::list({DbEntry(path)}), ua, "")) << c.name;
    testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("Error: [Expand_FileListDB] *** error  ", 0), 0u) << c.name << ": " << err;
    EXPECT_NE(err.find(path + c.says + "\n"), std::string::npos) << c.name << ": " << err;
    EXPECT_EQ(ts::Exists(path), c.text != nullptr) << c.name;  // never created
    EXPECT_EQ(ua->first->next->unit->count, 4) << c.name;
  }
}

TEST(UserDBFailures, UnusableDatabasesAreReportedAndChangeNothing) {
  struct Case {
    const char* name;
    const char* sql;
    int reports;
    const char* says;
  };
  const Case cases[] = {
      {"no tables", "CREATE TABLE other (x);", 2, "no such table"},
      {"missing column", "CREATE TABLE lib_u2c (UMODEL, CMODEL); CREATE TABLE lib_ic (IMODEL, MAKER);"
                         "CREATE TABLE lib_pin_assign (PAMODEL, PAPIN, PANAME);"
                         "CREATE TABLE lib_ic_pin (PMODEL, NAME, IO, SIG, LOGIC, PINSETUMEI);",
       1, "no such column: lib_ic.PINS"},
  };
  for (const Case& c : cases) {
    ts::TempDir dir;
    std::string path = dir / "bad.db";
    BuildDB(path, c.sql);
    cUnit* u = Part("U1", "A");
    cUnit* p = Pin("U1", "1", "A");
    std::string console = Complete(ts::list({DbEntry(path)}), ts::list({u, p}));
    EXPECT_EQ(Count(console, u8"エラーメッセージ: "), c.reports) << c.name << ": " << console;
    EXPECT_NE(console.find(c.says), std::string::npos) << c.name << ": " << console;
    EXPECT_EQ(u->count, 4) << c.name;
    EXPECT_EQ(p->count, 5) << c.name;
  }
}

// A database may give parts their data alone, or pins theirs alone: the
// lookup it cannot serve finds nothing, and standard error says so. One that
// serves neither gives the board nothing and stops the step.
TEST(UserDBFailures, ADatabaseLackingTheTablesOfALookupIsNamed) {
  const std::string parts =
      "CREATE TABLE lib_u2c (UMODEL, CMODEL); INSERT INTO lib_u2c VALUES ('LM317T', 'LM317');"
      "CREATE TABLE lib_ic (IMODEL, MAKER, PINS, PACKAGE, ICSETUMEI);"
      "INSERT INTO lib_ic VALUES ('LM317', 'ST', 3, 'TO-220', NULL);";
  const std::string pins =
      "CREATE TABLE lib_pin_assign (PAMODEL TEXT, PAPIN TEXT, PANAME TEXT);"
      "INSERT INTO lib_pin_assign VALUES ('LM317', '1', 'ADJ');"
      "CREATE TABLE lib_ic_pin (PMODEL TEXT, NAME TEXT, IO TEXT, SIG TEXT, LOGIC TEXT, PINSETUMEI TEXT);"
      "INSERT INTO lib_ic_pin VALUES ('LM317', 'ADJ', 'In', 'SIG', NULL, NULL);";
  struct Case {
    const char* what;
    std::string sql;
    bool read;
    const char* says;  // on standard error; "" for nothing
    const char* maker;
    const char* name;  // of pin 1
  } cases[] = {
      {"both", parts + pins, true, "", "ST", "ADJ"},
      {"part tables alone", parts, true, "no such table: lib_pin_assign: the user device database gives no pin its "
       "data", "ST", ""},
      {"pin tables alone", "CREATE TABLE lib_u2c (UMODEL, CMODEL); INSERT INTO lib_u2c VALUES ('LM317T', 'LM317');" +
       pins, true, "no such table: lib_ic: the user device database gives no part its maker", "", "ADJ"},
      {"no table at all", "", false, "holds none of the tables that give parts and pins their data", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ts::TempDir dir;
    const std::string path = dir / "parts.db";
    if (c.sql.empty())
      ts::WriteText(path, "");
    else
      BuildDB(path, c.sql);
    cUnit* u = Part("U1", "LM317T");
    cUnit* p = Pin("U1", "1", "LM317T");
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const bool read = cPellamy::Expand_FileListDB(ts::list({DbEntry(path)}), ts::list({u, p}), "");
    testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(read, c.read);
    if (*c.says) {
      EXPECT_NE(err.find(c.says), std::string::npos) << err;
    } else {
      EXPECT_EQ(err, "");
    }
    if (!c.read) continue;
    EXPECT_EQ(u->GetData(MAKER), c.maker == std::string() ? NotHit : c.maker);
    EXPECT_EQ(p->GetData(NAME), c.name == std::string() ? p->GetData(NAME) : c.name);
  }
}

// A board of 5,000 parts with ten pins each on 10,000 nets, and one database
// of 300 devices with 40 pins each, without indexes, as a user may well write
// it. A quarter of the parts use models the database does not hold.
// The scale board with its database, for the work in memory or the program.
struct LargeBoard {
  ts::TempDir dir;
  cModel m;

  explicit LargeBoard(int parts) {
    BuildDB(dir / "big.db", UserDbScaleSql());
    FillUserDbBoard(m, parts, dir.path());
  }
  int Hits() {
    int hits = 0;
    for (cULPart* p = m.UA->first->next; p; p = p->next) hits += p->unit->Is(stDBHIT, OK);
    return hits;
  }
};

// The step's work and the program (load, work, save) on boards of 625 and
// 5,000 parts: without a walk of the unit array per unit the larger takes
// about eight times the CPU time of the smaller, not sixty-four.
TEST(UserDBScale, CompletionGrowsWithTheBoardNotItsSquare) {
  int hits = 0;
  std::string last_setumei;
  auto work = [&](int parts) {
    LargeBoard b(parts);
    const double start = ts::CpuSeconds();
    EXPECT_EQ(Complete(b.m.FileList, b.m.UA, b.dir.path()), "");
    const double seconds = ts::CpuSeconds() - start;
    hits = b.Hits();
    last_setumei = b.m.UA->last->unit->GetData("PINSETUMEI");
    return seconds;
  };
  EXPECT_LT(ts::EightfoldGrowth(625, work), ts::kLinearGrowth);
  EXPECT_EQ(hits, 3800 * 11);  // DEV0 to DEV299 of every 400 parts, each with its ten pins
  EXPECT_EQ(last_setumei, "pin P10");
}

TEST(UserDBScale, ProgramGrowsWithTheBoardNotItsSquare) {
  std::string saved;
  auto program = [&](int parts) {
    LargeBoard b(parts);
    ts::WriteText(b.dir / "backup/keep", "");
    EXPECT_TRUE(cPrjCtrl::Save_AllList(b.m.UA, b.m.CA, b.m.PrjParam, b.m.FileList, b.m.ObjectList,
                                       b.m.PathList, b.m.RuleList, b.m.AllResultList, BackupFolder(b.m.PrjParam), "in"));
    const double start = ts::ChildCpuSeconds();
    ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/pellamy", {b.dir.path(), "backup/", "in", "out"});
    const double seconds = ts::ChildCpuSeconds() - start;
    EXPECT_EQ(r.code, 0) << r.err << r.out;
    saved = ts::ReadText(b.dir / "backup/out_UnitList.txt");
    return seconds;
  };
  EXPECT_LT(ts::EightfoldGrowth(625, program), ts::kLinearGrowth);
  EXPECT_EQ(Count(saved, "CAT:stDBHIT,VAL:OK,"), 3800 * 11);
}

// The real program on a project folder whose list files a test model wrote.
class Program : public testing::Test {
 protected:
  ts::TempDir dir;
  std::string program = std::string(TARVEX_BIN_DIR) + "/pellamy";
  cModel m;
  cUnit* u1 = Part("U1", "TPS7A4701");
  cUnit* blank = Part("U2", "");

  void SetUp() override {
    ts::WriteText(dir / "backup/keep", "");
    ts::WriteText(dir / "lib/keep", "");
    BuildDB(dir / "lib/user.db", SampleSql());
    m.PrjParam->SetData(PrjDrive, "");
    m.PrjParam->SetData(PrjDir, dir.path());
    m.PrjParam->SetData(BUPath, "backup\\");
    m.FileList->Add(DbEntry("lib\\user.db"));
    for (cUnit* u : {u1, Pin("U1", "1", "TPS7A4701"), Pin("U1", "3", "TPS7A4701"), blank,
                     Part("U3", "MULTILINE")})
      m.UA->Add(u);
  }
  bool Save(const std::string& prefix) {
    return cPrjCtrl::Save_AllList(m.UA, m.CA, m.PrjParam, m.FileList, m.ObjectList, m.PathList,
                                  m.RuleList, m.AllResultList, BackupFolder(m.PrjParam), prefix);
  }
  // The entries of one unit of a saved unit list, as "CAT=VAL;" texts.
  std::string Unit(const std::string& file, const std::string& key) {
    cUnitList* ul = cUL2File::Load(file);
    for (cULPart* p = ul->first->next; p; p = p->next) {
      if (p->unit->GetData(KEY) != key) continue;
      std::string out;
      for (cInfo* i = p->unit->first->next; i; i = i->next) out += i->CAT + "=" + i->VAL + ";";
      return out;
    }
    return "";
  }
};

TEST_F(Program, CompletesTheSavedModel) {
  ASSERT_TRUE(Save("in"));
  // Started elsewhere: relative database paths are the project folder's.
  ts::RunResult r = ts::Run(program, {dir.path(), "backup/", "in", "out"}, "/");
  ASSERT_EQ(r.code, 0) << r.err;
  // Both models are parts of the database's names, and nothing else is said.
  const std::string db = dir / "lib/user.db";
  EXPECT_EQ(r.err, "Warning: [pellamy] MODEL \"TPS7A4701\" (U1; 1 part): " + db +
                       " has no model of this name, but its model \"TPS7A4701RGWR\" contains it, so the part "
                       "takes that model's data and pins; write the model as the database does, or give it a "
                       "lib_u2c row of its own\n"
                       "Warning: [pellamy] MODEL \"MULTILINE\" (U3; 1 part): " + db +
                       " has no model of this name, but its model \"MULTILINE-9\" contains it, so the part "
                       "takes that model's data and pins; write the model as the database does, or give it a "
                       "lib_u2c row of its own\n");

  std::string ua = dir / "backup/out_UnitList.txt";
  EXPECT_EQ(Unit(ua, "U1"),
            "TYPE=Ref;KEY=U1;DEVKEY=U1;MODEL=TPS7A4701;ObjectType=Part;MAKER=Texas Instruments;"
            "stDBHIT=OK;PINS=20;PACKAGE=VQFN-20;ICSETUMEI=低ノイズ LDO レギュレータ;");
  EXPECT_EQ(Unit(ua, "U1.1"),
            "TYPE=Pin;KEY=U1.1;DEVKEY=U1;PIN=1;MODEL=TPS7A4701;NAME=OUT;stDBHIT=OK;IO=Out;"
            "SIG=POW;PINSETUMEI=出力電圧;");
  EXPECT_EQ(Unit(ua, "U1.3"), "TYPE=Pin;KEY=U1.3;DEVKEY=U1;PIN=3;MODEL=TPS7A4701;");
  EXPECT_EQ(Unit(ua, "U2"), "TYPE=Ref;KEY=U2;DEVKEY=U2;MODEL=NON;ObjectType=Part;");
  EXPECT_NE(Unit(ua, "U3").find("ICSETUMEI=一行目 二行目 三行目;"), std::string::npos);
  EXPECT_NE(ts::ReadText(dir / "backup/out_PrjParam.txt").find("CAT:PSD_cPellamy,VAL:PASSED,;"),
            std::string::npos);

  // Run again on its own output: the values are already there.
  r = ts::Run(program, {dir.path(), "backup/", "out", "again"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(ts::Unsealed(ts::ReadText(dir / "backup/again_UnitList.txt")), ts::Unsealed(ts::ReadText(ua)));
}

TEST_F(Program, MissingDatabaseEndsTheStepWithExit1AndSavesNothing) {
  m.FileList->Add(DbEntry("lib\\missing.db"));
  ASSERT_TRUE(Save("in"));
  ts::RunResult r = ts::Run(program, {dir.path(), "backup/", "in", "out"}, "/");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("(" + dir / "lib/missing.db)"), std::string::npos) << r.err;
  EXPECT_FALSE(ts::Exists(dir / "lib/missing.db"));
  EXPECT_FALSE(ts::Exists(dir / "backup/out_UnitList.txt"));
}

// A database that is there but cannot be read through ends the step, naming
// it and what SQLite said, and leaves it as it was; each case has a twin
// that reads the whole database. The writer holds the database while the
// step runs; where it lets go, it does so well within the wait.
TEST_F(Program, DatabaseThatCannotBeReadThroughEndsTheStepNamingItAndWhy) {
  const std::string db = dir / "lib/user.db";
  struct Case {
    const char* name;
    std::function<void()> fault;
    const char* wait;       // TARVEX_DB_WAIT_MS, null: unset
    int held_ms;            // how long a writer holds the database; -1: none, 0: to the end
    std::string says;       // "": the step passes
  };
  const Case cases[] = {
      {"damaged page", [&] { ts::DamageLastPage(db); }, nullptr, -1,
       "database disk image is malformed: the file is damaged; build it again from its SQL text"},
      {"writer holding it for longer than the wait", [] {}, "200", 0,
       "database is locked: another program held it for longer than the 0.2 seconds waited for it "
       "(TARVEX_DB_WAIT_MS sets the wait)"},
      {"writer holding it for a moment", [] {}, nullptr, 300, ""},
      {"hot journal", [&] { ts::LeaveHotJournal(db); }, nullptr, -1,
       "a hot journal (" + db + "-journal) lies beside it, left by a program that stopped while writing to it"},
      {"hot journal rolled back",
       [&] {
         ts::LeaveHotJournal(db);
         ts::RollBackHotJournal(db);
       },
       nullptr, -1, ""},
      {"wait that is no number", [] {}, "5s", -1, "TARVEX_DB_WAIT_MS is \"5s\", which is no wait"},
  };
  ASSERT_TRUE(Save("in"));
  for (const Case& c : cases) {
    BuildDB(db, SampleSql());
    c.fault();
    const std::string before = ts::ReadText(db) + (ts::Exists(db + "-journal") ? ts::ReadText(db + "-journal") : "");
    if (c.wait) setenv(kDbWaitVariable, c.wait, 1);
    const ts::RunResult r = ts::RunWhileWriting(db, c.held_ms, program, {dir.path(), "backup/", "in", "out"});
    unsetenv(kDbWaitVariable);
    const std::string out_ua = dir / "backup/out_UnitList.txt";
    if (c.says.empty()) {
      EXPECT_EQ(r.code, 0) << c.name << ": " << r.err;
      EXPECT_NE(Unit(out_ua, "U1").find("MAKER=Texas Instruments;"), std::string::npos) << c.name;
      EXPECT_NE(Unit(out_ua, "U1.1").find("NAME=OUT;"), std::string::npos) << c.name;
    } else {
      EXPECT_EQ(r.code, 1) << c.name << ": " << r.err;
      EXPECT_EQ(r.err.rfind("Error: [Expand_FileListDB] *** error  " + db +
                                ": the user device database cannot be read: " + c.says, 0),
                0u)
          << c.name << ": " << r.err;
      EXPECT_FALSE(ts::Exists(out_ua)) << c.name;
      EXPECT_FALSE(ts::Exists(dir / "backup/out_PrjParam.txt")) << c.name;
      // Read-only: a hot journal stays for its owner to roll back.
      EXPECT_EQ(ts::ReadText(db) + (ts::Exists(db + "-journal") ? ts::ReadText(db + "-journal") : ""), before)
          << c.name;
    }
    for (const char* list : {"PrjParam", "FileList", "UnitList", "ConList", "PathList", "RuleList", "AllResultList"})
      std::remove((dir / ("backup/out_" + std::string(list) + ".txt")).c_str());
    std::remove((db + "-journal").c_str());
  }
}

TEST_F(Program, MissingListFileEndsTheStepWithoutSaving) {
  ASSERT_TRUE(Save("in"));
  std::remove((dir / "backup/in_UnitList.txt").c_str());
  ts::RunResult r = ts::Run(program, {dir.path(), "backup/", "in", "out"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("in_UnitList.txt"), std::string::npos) << r.err;
  EXPECT_FALSE(ts::Exists(dir / "backup/out_PrjParam.txt"));
  EXPECT_FALSE(ts::Exists(dir / "backup/out_UnitList.txt"));
}

}  // namespace
