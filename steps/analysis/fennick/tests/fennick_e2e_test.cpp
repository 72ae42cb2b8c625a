// The fennick program run on a saved board.
#include <gtest/gtest.h>

#include "steps/analysis/lib/tests/board_builder.h"
#include "steps/setup/fixtures/board.h"

namespace {

const std::string kProgram = std::string(TARVEX_BIN_DIR) + "/fennick";

class FennickRun : public board::SavedBoardRun {
 protected:
  void SetUp() override {
    board::Board b;
    board::PowerBoard(b);
    ASSERT_TRUE(board::SaveBoard(b, dir.path(), "in"));
  }
  int Run(const std::string& in, const std::string& out) { return QuietStep(kProgram, in, out); }
};

TEST_F(FennickRun, TracesPowerPathsJudgesUnitsAndRecordsCompletion) {
  ASSERT_EQ(Run("in", "out"), 0);
  EXPECT_EQ(board::PathFileKeys(File("out", FN_PATHLIST)),
            "J1 J1.2 GND U1.2 U1\n"
            "J1 J1.2 GND U2.2 U2\n"
            "J1 J1.2 GND C1.2 C1\n"
            "J1 J1.1 VIN U1.1 U1\n"
            "U1 U1.3 VCC3 U2.1 U2\n"
            "U1 U1.3 VCC3 R1.1 R1\n"
            "U1 U1.3 VCC3 C1.1 C1\n");
  const std::string units = File("out", FN_UNITLIST);
  EXPECT_NE(fixture::UnitEntries(units, "VCC3").find("jSIG=POW;jLOGIC=H;jVOLT=3.3V;"), std::string::npos);
  EXPECT_NE(fixture::UnitEntries(units, "R1").find("PATHEND_TYPE=ET_RegUpOverVal;"), std::string::npos);
  EXPECT_NE(fixture::UnitEntries(units, "U1.3").find("SearchStatus=End;"), std::string::npos);
  EXPECT_NE(fixture::UnitEntries(units, "U2").find("Status=OK;"), std::string::npos);
  EXPECT_NE(File("out", FN_PRJPARAM).find("CAT:PSD_cFennick,VAL:PASSED,"), std::string::npos);

  // The same input gives the same paths; the program's own output gives no
  // new ones, because every start pin is marked.
  ASSERT_EQ(Run("in", "twice"), 0);
  EXPECT_EQ(File("twice", FN_PATHLIST), File("out", FN_PATHLIST));
  EXPECT_EQ(File("twice", FN_UNITLIST), File("out", FN_UNITLIST));
  ASSERT_EQ(Run("out", "again"), 0);
  EXPECT_EQ(File("again", FN_PATHLIST), File("out", FN_PATHLIST));
}

TEST_F(FennickRun, MissingConnectionListEndsTheStepWithoutSaving) {
  fixture::ExpectMissingListFileStops(kProgram, dir.path(), FN_CONLIST);
}

}  // namespace
