// The grallow program run on a board after the power path search.
#include <gtest/gtest.h>

#include "steps/analysis/lib/tests/board_builder.h"
#include "steps/setup/fixtures/board.h"

namespace {

const std::string kProgram = std::string(TARVEX_BIN_DIR) + "/grallow";
const std::string kPowerSearch = std::string(TARVEX_BIN_DIR) + "/fennick";

class GrallowRun : public board::SavedBoardRun {
 protected:
  void SetUp() override {
    board::Board b;
    board::PowerBoard(b);
    ASSERT_TRUE(board::SaveBoard(b, dir.path(), "pre"));
    ASSERT_EQ(Step(kPowerSearch, "pre", "in").code, 0);
  }
  int Run(const std::string& in, const std::string& out) { return QuietStep(kProgram, in, out); }
};

TEST_F(GrallowRun, AppendsSignalPathsAfterThePowerPaths) {
  ASSERT_EQ(Run("in", "out"), 0);
  const std::string before = board::PathFileKeys(File("in", FN_PATHLIST));
  const std::string after = board::PathFileKeys(File("out", FN_PATHLIST));
  ASSERT_EQ(after.compare(0, before.size(), before), 0);
  EXPECT_EQ(after.substr(before.size()),
            "U1 U1.1 VIN\n"
            "U1 U1.2 GND\n"
            "U2 U2.1 VCC3\n"
            "U2 U2.2 GND\n"
            "U2 U2.3 RST R1.2 R1 R1.1 VCC3\n"
            "U2 U2.4 SO R2.1 R2 R2.2 SO2\n");
  EXPECT_NE(fixture::UnitEntries(File("out", FN_UNITLIST), "SO2").find("PATHEND_TYPE=ET_NonConnect;"),
            std::string::npos);
  EXPECT_NE(File("out", FN_PRJPARAM).find("CAT:PSD_cGrallow,VAL:PASSED,"), std::string::npos);

  ASSERT_EQ(Run("in", "twice"), 0);
  EXPECT_EQ(File("twice", FN_PATHLIST), File("out", FN_PATHLIST));
  ASSERT_EQ(Run("out", "again"), 0);
  EXPECT_EQ(File("again", FN_PATHLIST), File("out", FN_PATHLIST));
}

TEST_F(GrallowRun, RunningOutOfMemoryEndsTheStepWithOneLineAndSavesNothing) {
  // One net joining a thousand one-pin ICs of no known device: the search
  // stores a path for every ordered pair of their pins, about a million
  // paths and half a gigabyte, four times what the step is allowed here.
  board::Board b;
  cUnit* net = b.Net("N", {});
  for (int i = 1; i <= 1000; ++i) {
    cUnit* pin = b.Pin(b.Part("U" + std::to_string(i), RT_IC, {{PinCount, "1"}}), "1");
    b.Connect(net, pin);
    b.Alone(pin);
  }
  b.Finish();
  ASSERT_TRUE(board::SaveBoard(b, dir.path(), "wide"));
  ts::RunResult r =
      ts::RunWithMemoryLimit(kProgram, {dir.path(), "backup/", "wide", "wideout"}, dir.path(), 128ull << 20);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "Error: grallow: out of memory\n");
  for (const char* list : {FN_PRJPARAM, FN_UNITLIST, FN_PATHLIST})
    EXPECT_FALSE(ts::Exists(dir / ("backup/wideout" + std::string(list)))) << list;
}

TEST_F(GrallowRun, MissingUnitListEndsTheStepWithoutSaving) {
  fixture::ExpectMissingListFileStops(kProgram, dir.path(), FN_UNITLIST);
}

}  // namespace
