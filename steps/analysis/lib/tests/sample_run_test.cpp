// The sample board project through the runner up to the power-input
// evaluation: the regulators' outputs carry their voltages along the power
// paths to the FPGA supply pins.
#include <gtest/gtest.h>

#include "core/keys.h"
#include "core/list_files.h"
#include "steps/analysis/lib/tests/board_builder.h"
#include "tests/support/testsupport.h"

namespace {

// Runs the program on a copy of the sample project, stops it after vintrel and judges the run by
// the files it leaves in the backup folder. The unit list shows the judged values and the verdicts
// on the pins, the path list the route that carried them, and the parameter file that the steps
// passed.
TEST(SampleRun, PowerPathsJudgeTheSupplyPinsOfTheSampleBoard) {
  ts::TempDir dir;
  ts::CopySample(dir / "sample");
  ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/tarvex",
                            {"--stop-after", "vintrel", "sample/board.prj"}, dir.path());
  // Fatal, because everything below reads files that this run has to write.
  ASSERT_EQ(r.code, 0) << r.out << r.err;

  cUnitList* ua = cUL2File::Load(dir / "sample/backup/vintrel_UnitList.txt");
  struct Want {
    const char *key, *cat, *val;
  } wants[] = {
      {"B1.IC1.5", jVOLT, "3.3V"},   {"B1.IC2.5", jVOLT, "1.2V"},  {"B1.IC3.5", jVOLT, "2.5V"},
      {"B1.IC1.5", SearchStatus, End},
      {"B1.+3V3", jSIG, POW},       {"B1.+1V2", jVOLT, "1.2V"},  {"B1.+2V5", jLOGIC, "H"},
      {"B1.IC4.5", stPOWLOGIC, "[LOGIC]:OK [VOLT]:OK (C:1.2V/J:1.2V)"},
      {"B1.IC4.35", stPOWLOGIC, "[LOGIC]:OK [VOLT]:OK (C:2.5V/J:2.5V)"},
      {"B1.IC4.5", stPOW, OK},
  };
  for (const auto& w : wants)
    EXPECT_EQ(ua->SearchUnit(KEY, w.key)->GetData(w.cat), w.val) << w.key << " " << w.cat;

  const std::string paths = board::PathFileKeys(ts::ReadText(dir / "sample/backup/fennick_PathList.txt"));
  // The blank at the end closes the net's key, so a longer key that merely begins with B1.+3V3
  // does not match.
  EXPECT_NE(paths.find("B1.IC1 B1.IC1.5 B1.+3V3 "), std::string::npos);
  const std::string prm = ts::ReadText(dir / "sample/backup/vintrel_PrjParam.txt");
  // The comma after PASSED likewise makes the whole value count.
  for (const char* word : {"Hestrin", "cFennick", "cGrallow", "cVintrel"})
    EXPECT_NE(prm.find(std::string("CAT:PSD_") + word + ",VAL:PASSED,"), std::string::npos) << word;
}

}  // namespace
