// The real pin assignment program on project folders whose list files a test
// model wrote, with the device databases the build put beside it (or none),
// and the step's work on a large generated board.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include "core/keys.h"
#include "core/list_files.h"
#include "core/project.h"
#include "devices/spi_flash_tables.h"
#include "steps/pindata/dastrel/pin_assign.h"
#include "steps/pindata/dastrel/tests/dastrel_fixtures.h"
#include "tests/support/db_faults.h"
#include "tests/support/testsupport.h"
#include "tools/modelgen/scale_boards.h"

namespace {

using dastrel_test::Board;
using dastrel_test::Count;

const std::string kProgram = std::string(TARVEX_BIN_DIR) + "/dastrel";

bool SaveModel(cModel& m, const std::string& prefix) {
  return cPrjCtrl::Save_AllList(m.UA, m.CA, m.PrjParam, m.FileList, m.ObjectList, m.PathList,
                                m.RuleList, m.AllResultList, BackupFolder(m.PrjParam), prefix);
}

class Program : public testing::Test {
 protected:
  ts::TempDir dir;
  Board b;
  void SetUp() override {
    ts::WriteText(dir / "backup/keep", "");
    b.m.PrjParam->SetData(PrjDrive, "");
    b.m.PrjParam->SetData(PrjDir, dir.path());
    b.m.PrjParam->SetData(BUPath, "backup\\");
    b.Part("U4", "EP3C10E144C8N");
    b.Pin("U4", "6");
    b.Pin("U4", "13");
    b.Part("U6", "XC6SLX9-2TQG144C");
    b.Pin("U6", "70");
    b.Part("U7", "PC28F256P30BFE");
    b.Pin("U7", "29");
    b.Part("U5", "M25P16-VMN6TP");
    for (int n = 1; n <= 8; ++n) b.Pin("U5", std::to_string(n));
    b.Part("J1", "HDR-EC26LFDT-SL")->SetData(CLTYPE, "TX_BASE");
    b.Pin("J1", "2");
    ASSERT_TRUE(SaveModel(b.m, "in"));
  }
  cUnitList* Saved(const std::string& prefix) {
    return cUL2File::Load(dir / ("backup/" + prefix + "_UnitList.txt"));
  }
  static std::string Unit(cUnitList* ul, const std::string& key) {
    cUnit* u = ul->SearchUnit(KEY, key);
    return IsPlaceholder(u) ? "" : ts::entries(u);
  }
};

TEST_F(Program, AssignsTheSavedModelFromTheDatabasesBesideTheProgram) {
  // Started elsewhere: the databases are found beside the program.
  ts::RunResult r = ts::Run(kProgram, {dir.path(), "backup/", "in", "out"}, "/");
  ASSERT_EQ(r.code, 0) << r.err << r.out;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");

  cUnitList* ua = Saved("out");
  EXPECT_EQ(Unit(ua, "U4.6"),
            "TYPE=Pin;KEY=U4.6;DEVKEY=U4;PIN=6;MODEL=EP3C10E144C8N;stDBHIT=OK;BANK=B1;"
            "NAME=DATA1[COMMA] ASDO;OP_FUNC=DIFFIO_L1n;CFG_FUNC=DATA1[COMMA] ASDO;IO=Out;SIG=SIG;");
  EXPECT_EQ(ua->SearchUnit(KEY, "U4.20")->GetData(R_TERMS), NonConnect);
  EXPECT_EQ(ua->SearchUnit(KEY, "U6.70")->GetData(NAME), "IO_L1P_CCLK_2");
  EXPECT_EQ(ua->SearchUnit(KEY, "U6.109")->GetData(NAME), "TCK");
  EXPECT_EQ(ua->SearchUnit(KEY, "U7.29")->GetData(SETUMEI), "チップイネーブル");
  EXPECT_EQ(ua->SearchUnit(KEY, "U5")->GetData(PACKAGE), MEM::PKG_M25_M95_BR25_SO8);
  EXPECT_EQ(ua->SearchUnit(KEY, "U5.1")->GetData(NAME), "nCS");
  EXPECT_EQ(ua->SearchUnit(KEY, "J1.2")->GetData(NAME), "X0-");
  EXPECT_EQ(ua->count, b.m.UA->count + 142 + 143 + 18 + 25);
  EXPECT_NE(ts::ReadText(dir / "backup/out_PrjParam.txt").find("CAT:PSD_cHyokaACycIII,VAL:PASSED,;"),
            std::string::npos);

  // On its own output the added pins are the parts' own: nothing is added again.
  r = ts::Run(kProgram, {dir.path(), "backup/", "out", "again"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Saved("again")->count, ua->count);
}

TEST_F(Program, MissingDatabasesAreReportedOnceEachAndTheStepStillSaves) {
  const std::string app = dir / "app/";
  std::filesystem::create_directories(app);
  std::filesystem::copy_file(kProgram, app + "dastrel");
  ts::RunResult r = ts::Run(app + "dastrel", {dir.path(), "backup/", "in", "out"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Count(r.out, u8"エラーメッセージ: "), 3) << r.out;
  for (const char* db : {"ACycIII.db", "XSprtnVI.db", "ACycIIIConfig.db"}) {
    EXPECT_EQ(Count(r.out, app + db), 1) << db << "\n" << r.out;
    EXPECT_FALSE(ts::Exists(app + db)) << db;
    // Standard error says it too, where a user looks for why pins have no names.
    EXPECT_EQ(Count(r.err, "Warning: [dastrel] the device database " + app + db + " is missing"), 1)
        << db << "\n" << r.err;
  }
  cUnitList* ua = Saved("out");
  EXPECT_EQ(ua->SearchUnit(KEY, "U4.6")->GetData(stDBHIT), OK);
  EXPECT_EQ(ua->SearchUnit(KEY, "U4.6")->GetData(NAME), NotHit);
  EXPECT_EQ(ua->SearchUnit(KEY, "U5.1")->GetData(NAME), "nCS");  // the built-in lists still work
  EXPECT_EQ(ua->count, b.m.UA->count + 25);
}

// A device database beside the program that is there but cannot be read
// through, or lacks a table or column of its query (an empty file has
// none), ends the step, naming it and what SQLite said, where a missing one
// is skipped: the pins it would name are judged by it. Each of the three
// databases meets one fault, with a twin that reads it whole. The writer
// holds the database while the step runs; where it lets go, it does so well
// within the wait.
TEST_F(Program, DeviceDatabaseThatCannotBeReadThroughEndsTheStepNamingItAndWhy) {
  const std::string app = dir / "app/";
  std::filesystem::create_directories(app);
  std::filesystem::copy_file(kProgram, app + "dastrel");
  struct Case {
    const char* db;
    const char* fault;
    const char* wait;  // TARVEX_DB_WAIT_MS, null: unset
    int held_ms;       // how long a writer holds the database; -1: none, 0: to the end
    std::string says;  // "": the step passes
  };
  const Case cases[] = {
      {"ACycIII.db", "damaged page", nullptr, -1,
       "database disk image is malformed: the file is damaged; build it again from its SQL text"},
      {"ACycIII.db", "folder in its place", nullptr, -1, "not a regular file"},
      {"ACycIII.db", "column renamed", nullptr, -1,
       "no such column: lib_ic_pin.VOLT: the database lacks a table or column that the pin assignment reads"},
      {"XSprtnVI.db", "empty file in its place", nullptr, -1,
       "no such table: lib_ic_pin: the database lacks a table or column that the pin assignment reads"},
      {"XSprtnVI.db", "hot journal", nullptr, -1,
       "a hot journal (" + app + "XSprtnVI.db-journal) lies beside it, left by a program that stopped while "
                                 "writing to it"},
      {"XSprtnVI.db", "hot journal rolled back", nullptr, -1, ""},
      {"ACycIIIConfig.db", "writer holding it for longer than the wait", "200", 0,
       "database is locked: another program held it for longer than the 0.2 seconds waited for it"},
      {"ACycIIIConfig.db", "writer holding it for a moment", nullptr, 300, ""},
  };
  for (const Case& c : cases) {
    const std::string name = std::string(c.db) + ", " + c.fault;
    const std::string fault = c.fault;
    dastrel_test::BuildDeviceDBs(app, fault == "column renamed" ? "ALTER TABLE lib_ic_pin RENAME COLUMN VOLT TO V;" : "");
    const std::string db = app + c.db;
    if (fault == "empty file in its place") ts::WriteText(db, "");
    if (fault == "damaged page") ts::DamageLastPage(db);
    if (fault == "folder in its place") {
      std::remove(db.c_str());
      mkdir(db.c_str(), 0700);
    }
    if (fault.rfind("hot journal", 0) == 0) ts::LeaveHotJournal(db);
    if (fault == "hot journal rolled back") ts::RollBackHotJournal(db);
    if (c.wait) setenv(kDbWaitVariable, c.wait, 1);
    const ts::RunResult r = ts::RunWhileWriting(db, c.held_ms, app + "dastrel", {dir.path(), "backup/", "in", "out"});
    unsetenv(kDbWaitVariable);
    if (c.says.empty()) {
      EXPECT_EQ(r.code, 0) << name << ": " << r.err;
      cUnitList* ua = Saved("out");
      EXPECT_EQ(ua->SearchUnit(KEY, "U4.6")->GetData(NAME), "DATA1[COMMA] ASDO") << name;
      EXPECT_EQ(ua->SearchUnit(KEY, "U6.70")->GetData(NAME), "IO_L1P_CCLK_2") << name;
      EXPECT_EQ(ua->SearchUnit(KEY, "U7.29")->GetData(SETUMEI), "チップイネーブル") << name;
      EXPECT_EQ(ua->count, b.m.UA->count + 142 + 143 + 18 + 25) << name;
    } else {
      EXPECT_EQ(r.code, 1) << name << ": " << r.err;
      EXPECT_NE(r.err.find("Error: [dastrel] *** error  " + db + ": the device database cannot be read: " + c.says),
                std::string::npos)
          << name << ": " << r.err;
      EXPECT_FALSE(ts::Exists(dir / "backup/out_UnitList.txt")) << name;
      EXPECT_FALSE(ts::Exists(dir / "backup/out_PrjParam.txt")) << name;
    }
    if (fault.rfind("hot journal", 0) == 0) {
      EXPECT_EQ(ts::Exists(db + "-journal"), !c.says.empty()) << name;  // left for its owner to roll back
    }
    for (const char* list : {"PrjParam", "FileList", "UnitList", "ConList", "PathList", "RuleList", "AllResultList"})
      std::remove((dir / ("backup/out_" + std::string(list) + ".txt")).c_str());
    std::remove((db + "-journal").c_str());
    std::filesystem::remove_all(db);
  }
}

TEST_F(Program, MissingListFileEndsTheStepWithoutSaving) {
  std::remove((dir / "backup/in_UnitList.txt").c_str());
  ts::RunResult r = ts::Run(kProgram, {dir.path(), "backup/", "in", "out"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("in_UnitList.txt"), std::string::npos) << r.err;
  EXPECT_FALSE(ts::Exists(dir / "backup/out_PrjParam.txt"));
  EXPECT_FALSE(ts::Exists(dir / "backup/out_UnitList.txt"));
}

// The generated board with every tenth part of each of the seven families
// (pins 1 to 10 each): at 5,000 parts and 50,000 pins, about 173,000 pins
// to add. Without a walk of the unit array per pin, it takes about eight times
// the CPU time of a board of 625 parts, not sixty-four.
TEST(Scale, LargeBoardIsAssignedWithoutAWalkPerPin) {
  ts::TempDir dir;
  dastrel_test::BuildDeviceDBs(dir.path(), "");
  int added = 0;
  auto work = [&](int parts) {
    cModel m;
    GeneratePinAssignmentBoard(m, parts, dir.path());
    const int before = m.UA->count;
    const double start = ts::CpuSeconds();
    m.ObjectList = cPrjCtrl::Make_ObjectList(m.UA, m.CA);
    cDeviceDBs dbs(dir.path());
    AssignPins(m.ObjectList, m.UA, dbs);
    const double seconds = ts::CpuSeconds() - start;
    added = m.UA->count - before;
    return seconds;
  };
  EXPECT_LT(ts::EightfoldGrowth(625, work), ts::kLinearGrowth);
  EXPECT_EQ(added, 500 * (134 + 134 + 0 + 0 + 46 + 16 + 16));
}

}  // namespace
