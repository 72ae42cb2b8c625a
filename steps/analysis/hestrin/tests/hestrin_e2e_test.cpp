// The hestrin program run on a saved board, and the power path search after
// it walking through the module connection it adds.
#include <gtest/gtest.h>

#include "steps/analysis/lib/tests/board_builder.h"
#include "steps/setup/fixtures/board.h"

namespace {

const std::string kProgram = std::string(TARVEX_BIN_DIR) + "/hestrin";
const std::string kPowerSearch = std::string(TARVEX_BIN_DIR) + "/fennick";

class HestrinRun : public board::SavedBoardRun {
 protected:
  // A linear regulator U1 (3.3 V) and a module U2 (1.8 V) whose inductor
  // pins 7 and 8 carry the nets LX and L8; an IC on L8.
  void SetUp() override {
    board::Board b;
    cUnit* u1 = b.Part("U1", RT_U, {{MODEL, "XC6220B331MR"}});
    b.Pin(u1, "1", {{NAME, "VIN"}});
    b.Pin(u1, "5", {{NAME, "VOUT"}});
    cUnit* u2 = b.Part("U2", RT_U, {{MODEL, "XCL101A181BR"}});
    for (const char* p : {"1", "7", "8"}) b.Pin(u2, p);
    cUnit* ic = b.Part("U3", RT_IC);
    b.Pin(ic, "1");
    b.Net("V33", {b.U("U1.5")});
    b.Net("LX", {b.U("U2.1"), b.U("U2.7")});
    b.Net("L8", {b.U("U2.8"), b.U("U3.1")});
    ASSERT_TRUE(board::SaveBoard(b, dir.path(), "in"));
  }
};

TEST_F(HestrinRun, MarksOutputsAndAddsTheModuleConnection) {
  ts::RunResult r = Step(kProgram, "in", "out");
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string units = File("out", FN_UNITLIST);
  EXPECT_NE(fixture::UnitEntries(units, "U1.5").find("IO=Out;jIO=Out;LOGIC=H;jLOGIC=H;SIG=POW;jSIG=POW;VOLT=3.3V;jVOLT=3.3V;"),
            std::string::npos);
  EXPECT_NE(fixture::UnitEntries(units, "U2.1").find("VOLT=1.8V;jVOLT=1.8V;"), std::string::npos);
  const std::string cons = File("out", FN_CONLIST);
  EXPECT_NE(cons.find("KEY_A:U2.7,KEY_B:U2.8,"), std::string::npos) << cons;
  EXPECT_NE(File("out", FN_PRJPARAM).find("CAT:PSD_Hestrin,VAL:PASSED,"), std::string::npos);

  // The next step links the new connection: the module's power path runs
  // from its output through the inductor pins to the IC.
  r = Step(kPowerSearch, "out", "pow");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(board::PathFileKeys(File("pow", FN_PATHLIST)).find("U2 U2.1 LX U2.7 U2.8 L8 U3.1 U3\n"),
            std::string::npos)
      << File("pow", FN_PATHLIST);
}

TEST_F(HestrinRun, MissingUnitListEndsTheStepWithoutSaving) {
  fixture::ExpectMissingListFileStops(kProgram, dir.path(), FN_UNITLIST);
}

}  // namespace
