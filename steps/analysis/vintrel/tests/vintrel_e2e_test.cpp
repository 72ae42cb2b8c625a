// The vintrel program run on a board after both path searches.
#include <gtest/gtest.h>

#include "steps/analysis/lib/tests/board_builder.h"
#include "steps/setup/fixtures/board.h"

namespace {

// Runs the built program on a saved board and reads the verdicts from the files it writes. The
// fixture saves the board as the input folder before each test, and the step's output folder then
// serves as input for a second run.
const std::string kProgram = std::string(TARVEX_BIN_DIR) + "/vintrel";

class VintrelRun : public board::SavedBoardRun {
 protected:
  void SetUp() override {
    board::Board b;
    board::PowerBoard(b);
    // As the path searches leave them: U2's supply reached, U1's input not.
    b.U("U2.1")->SetData(jLOGIC, "H");
    b.U("U2.1")->SetData(jVOLT, "3.3V");
    b.U("U2.2")->SetData(jLOGIC, "L");
    // A fatal failure here keeps the test body from running without its input.
    ASSERT_TRUE(board::SaveBoard(b, dir.path(), "in"));
  }
};

TEST_F(VintrelRun, WritesPowerInputTextsAndPartWords) {
  ts::RunResult r = Step(kProgram, "in", "out");
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string units = File("out", FN_UNITLIST);
  // The closing semicolon makes the whole value count, not just its beginning.
  EXPECT_NE(fixture::UnitEntries(units, "U2.1").find("stPOWLOGIC=[LOGIC]:OK [VOLT]:OK (C:3.3V/J:3.3V);"),
            std::string::npos);
  EXPECT_NE(fixture::UnitEntries(units, "U2").find("stPOWLOGIC=OK;"), std::string::npos);
  // The voltage passes although no supply reached the pin, because the catalogue gives none
  // either.
  EXPECT_NE(fixture::UnitEntries(units, "U1.1").find("stPOWLOGIC=[LOGIC]:x [VOLT]:OK (C:NotHit/J:NotHit);"),
            std::string::npos);
  EXPECT_NE(fixture::UnitEntries(units, "U1").find("stPOWLOGIC=NG;"), std::string::npos);
  EXPECT_NE(fixture::UnitEntries(units, "R1").find("stPOWLOGIC=NON;"), std::string::npos);
  // VCC3 is a net, and nets get no entry at all.
  EXPECT_EQ(fixture::UnitEntries(units, "VCC3").find("stPOWLOGIC"), std::string::npos);
  EXPECT_NE(File("out", FN_PRJPARAM).find("CAT:PSD_cVintrel,VAL:PASSED,"), std::string::npos);

  // Evaluating the step's own output must replace each verdict with an equal one.
  r = Step(kProgram, "out", "again");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(File("again", FN_UNITLIST), File("out", FN_UNITLIST));
}

TEST_F(VintrelRun, MissingUnitListEndsTheStepWithoutSaving) {
  fixture::ExpectMissingListFileStops(kProgram, dir.path(), FN_UNITLIST);
}

}  // namespace
