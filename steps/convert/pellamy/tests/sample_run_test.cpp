// The sample board project through the runner up to the user-database step,
// with the user database built from the SQL text beside the project.
#include <gtest/gtest.h>

#include "core/keys.h"
#include "core/list_files.h"
#include "tests/support/testsupport.h"
#include "tools/sqldb/sql_build.h"

namespace {

TEST(SampleRun, UserDatabaseCompletesTheSampleProject) {
  ts::TempDir dir;
  ts::CopySample(dir / "sample");
  ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/tarvex",
                            {"--stop-after", "pellamy", "sample/board.prj"}, dir.path());
  ASSERT_EQ(r.code, 0) << r.out << r.err;

  cUnitList* ua = cUL2File::Load(dir / "sample/backup/pellamy_UnitList.txt");
  cUnit* jack = ua->SearchUnit(KEY, "B1.CN2");
  EXPECT_EQ(jack->GetData(stDBHIT), OK);
  EXPECT_EQ(jack->GetData(MAKER), "CUI");
  EXPECT_EQ(jack->GetData(PACKAGE), "DCJACK");
  cUnit* vin = ua->SearchUnit(KEY, "B1.CN2.1");
  EXPECT_EQ(vin->GetData(NAME), "VIN");
  EXPECT_EQ(vin->GetData(IO), Out);
  EXPECT_EQ(vin->GetData("PINSETUMEI"), ts::Cp932(u8"入力電源 5V"));
  // Parts the database does not know keep what the design gave them.
  EXPECT_EQ(ua->SearchUnit(KEY, "B1.C1")->GetData(stDBHIT), NotHit);
  EXPECT_NE(ts::ReadText(dir / "sample/backup/pellamy_PrjParam.txt").find("CAT:PSD_cPellamy,VAL:PASSED,;"),
            std::string::npos);
}

TEST(SampleRun, DescriptionWithCommaAndTagWordSurvivesTheNextLoad) {
  ts::TempDir dir;
  ts::CopySample(dir / "sample");
  std::string error;
  ASSERT_TRUE(BuildSqliteDb(dir / "sample/user_device.db",
                            ts::ReadText(std::string(TARVEX_SOURCE_DIR) + "/examples/user_device.sql") +
                                "UPDATE lib_ic_pin SET PINSETUMEI = 'in, 5V;x:CAT:HACKED' "
                                "WHERE PMODEL = 'PJ102' AND NAME = 'VIN';",
                            error))
      << error;
  // Up to the step after: its load reads what this step saved.
  ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/tarvex",
                            {"--stop-after", "mabrick", "sample/board.prj"}, dir.path());
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  cUnitList* ua = cUL2File::Load(dir / "sample/backup/mabrick_UnitList.txt");
  cUnit* vin = ua->SearchUnit(KEY, "B1.CN2.1");
  EXPECT_EQ(vin->GetData("PINSETUMEI"), "in  5V;x:CAT HACKED");
  EXPECT_EQ(vin->GetData("HACKED"), NotHit);
  EXPECT_EQ(vin->GetData(NAME), "VIN");
}

}  // namespace
