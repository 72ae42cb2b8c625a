// The sample board project through the runner up to the user-database step,
// with the user database built from the SQL text beside the project.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The lines the user-database step writes on standard error about models
// that match a database model by containment, on a copy of the sample whose
// bill of materials has every `from` replaced by `to` and whose database
// has the rows `sql` added.
struct ContainedRun {
  std::vector<std::string> lines;
  cUnitList* ua = nullptr;
  std::string db;
};
ContainedRun RunContained(const ts::TempDir& dir, const std::string& name, const char* from, const char* to,
                          const char* sql) {
  ContainedRun run;
  const std::string folder = dir / (name + "/");
  ts::CopySample(dir / name);
  if (from) ts::Edit(folder + "board_bom.csv", from, to);
  std::string error;
  EXPECT_TRUE(BuildSqliteDb(folder + "user_device.db", ts::ReadText(folder + "user_device.sql") + sql, error))
      << error;
  ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/tarvex",
                            {"--stop-after", "pellamy", name + "/board.prj"}, dir.path());
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  for (size_t at = 0, end; (at = r.err.find("Warning: [pellamy]", at)) != std::string::npos; at = end)
    run.lines.push_back(r.err.substr(at, (end = r.err.find('\n', at)) - at));
  run.ua = cUL2File::Load(folder + "backup/pellamy_UnitList.txt");
  run.db = folder + "user_device.db";
  return run;
}

TEST(SampleRun, APartTakingADatabaseModelsPinsByContainmentIsNamed) {
  // The sample's jack CN2 is PJ-102A in the bill of materials and in the
  // database; a second jack and a longer name of the first are added where
  // a case asks for them.
  const char kSecondJack[] = "INSERT INTO lib_u2c VALUES ('PJ-102B', 'PJ102B');"
                             "INSERT INTO lib_ic VALUES ('PJ102B', 'CUI', '3', 'DCJACK-B', '');";
  const char kLongerName[] = "INSERT INTO lib_u2c VALUES ('PJ-102A-R', 'PJ102R');"
                             "INSERT INTO lib_ic VALUES ('PJ102R', 'CUI', '3', 'DCJACK-R', '');";
  // An order number with a suffix that stands for the jack's own library model.
  const char kLongerNameOfTheSameDevice[] = "INSERT INTO lib_u2c VALUES ('PJ-102A-R', 'PJ102');";
  const std::string advice = "; write the model as the database does, or give it a lib_u2c row of its own";
  struct Case {
    const char* what;
    const char *from, *to;  // in the bill of materials
    const char* sql;
    std::string line;  // after the database's path; "" for none
    const char* jack_package;
    const char* r7_pin1;  // its NAME
  } cases[] = {
      {"the model itself", nullptr, nullptr, "", "", "DCJACK", NotHit},
      {"the model in other case", ",PJ-102A,", ",pj-102a,", "", "", "DCJACK", NotHit},
      {"a part of one model's name", ",PJ-102A,", ",PJ-102,", "",
       "MODEL \"PJ-102\" (B1.CN2; 1 part): # has no model of this name, but its model \"PJ-102A\" contains it, so "
       "the part takes that model's data and pins" + advice,
       "DCJACK", NotHit},
      {"a part of two models' names", ",PJ-102A,", ",PJ-102,", kSecondJack,
       "MODEL \"PJ-102\" (B1.CN2; 1 part): # has no model of this name, but its models \"PJ-102A\", \"PJ-102B\" "
       "contain it, so the part takes their data and pins, those of \"PJ-102B\" where they differ" + advice,
       "DCJACK-B", NotHit},
      {"the model itself and a longer name after it", nullptr, nullptr, kLongerName,
       "MODEL \"PJ-102A\" (B1.CN2; 1 part): # has this model, but also the model \"PJ-102A-R\" that contains it, "
       "and the data and pins of \"PJ-102A-R\" win where they differ; give the database's models names that tell "
       "the devices apart",
       "DCJACK-R", NotHit},
      {"the model itself and a longer name of the same device", nullptr, nullptr, kLongerNameOfTheSameDevice, "",
       "DCJACK", NotHit},
      {"a resistor given 102", "R7,1k,RK73H1ETTP1001F,", "R7,1k,102,", "",
       "MODEL \"102\" (B1.R7; 1 part): # has no model of this name, but its model \"PJ-102A\" contains it, so the "
       "part takes that model's data and pins" + advice,
       "DCJACK", "VIN"},
      // Not fitted, it is judged by nothing, whatever data it takes; only
      // the IMP "0" marks a part so, " 0" leaves it fitted as elsewhere.
      {"a resistor given 102, not fitted", "R7,1k,RK73H1ETTP1001F,KOA,1", "R7,1k,102,KOA,0", "", "", "DCJACK",
       "VIN"},
      {"a resistor given 102, its IMP \" 0\"", "R7,1k,RK73H1ETTP1001F,KOA,1", "R7,1k,102,KOA, 0", "",
       "MODEL \"102\" (B1.R7; 1 part): # has no model of this name, but its model \"PJ-102A\" contains it, so the "
       "part takes that model's data and pins" + advice,
       "DCJACK", "VIN"},
      {"nine resistors given 102", "RK73H1ETTP1002F", "102", "",
       "MODEL \"102\" (B1.R11, B1.R1, B1.R2 and 6 more; 9 parts): # has no model of this name, but its model "
       "\"PJ-102A\" contains it, so the part takes that model's data and pins" + advice,
       "DCJACK", NotHit},
  };
  ts::TempDir dir;
  int n = 0;
  for (const Case& c : cases) {
    ContainedRun run = RunContained(dir, "s" + std::to_string(++n), c.from, c.to, c.sql);
    std::vector<std::string> want;
    if (!c.line.empty()) {
      std::string line = "Warning: [pellamy] " + c.line;
      line.replace(line.find('#'), 1, run.db);
      want.push_back(line);
    }
    EXPECT_EQ(run.lines, want) << c.what;
    // The line tells whose values the part got. A part that matches by
    // containment alone takes the other device's data but none of its
    // pins: the resistor keeps its two.
    EXPECT_EQ(run.ua->SearchUnit(KEY, "B1.CN2")->GetData(PACKAGE), c.jack_package) << c.what;
    EXPECT_EQ(run.ua->SearchUnit(KEY, "B1.CN2.1")->GetData(NAME), "VIN") << c.what;
    EXPECT_EQ(run.ua->SearchUnit(KEY, "B1.R7.1")->GetData(NAME), c.r7_pin1) << c.what;
    EXPECT_TRUE(IsPlaceholder(run.ua->SearchUnit(KEY, "B1.R7.3"))) << c.what;
  }
}

}  // namespace
