// The fennick program run on a saved board.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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

TEST_F(FennickRun, PowerStopsAtResistorsOfAHundredOhmsAsDesignersWriteThem) {
  // A regulator output feeds one net per resistor, each on to an IC. Only
  // the net behind the small resistor is powered; behind the written 100 ohm
  // and more, and behind a resistor without a value, the nets are not.
  board::Board b;
  cUnit* u1 = b.Part("U1", RT_U, {{PinCount, "3"}});
  cUnit* out = b.Pin(u1, "3", {{IO, Out}, {SIG, POW}, {LOGIC, "H"}, {jIO, Out}, {jSIG, POW}, {jLOGIC, "H"},
                               {jVOLT, "3.3V"}});
  const std::vector<std::pair<std::string, std::string>> resistors = {
      {"FAR1", "4K7"}, {"FAR2", "10kOhm"}, {"FAR3", "1k0"}, {"FAR4", "10K 1%"}, {"FAR5", ""}, {"FAR6", "100R"},
      {"NEAR", "47"}};
  cUnit* ic = b.Part("U2", RT_IC, {{PinCount, std::to_string(resistors.size())}});
  for (size_t i = 0; i < resistors.size(); ++i) {
    const std::string r = "R" + std::to_string(i + 1);
    cUnit* part = b.TwoPin(r, RT_R);
    if (!resistors[i].second.empty()) part->SetData(VALUE, resistors[i].second);
    b.Net(resistors[i].first, {b.U(r + ".2"), b.Pin(ic, std::to_string(i + 1), {{IO, In}, {SIG, "SIG"}})});
  }
  b.Net("VCC3", {out, b.U("R1.1"), b.U("R2.1"), b.U("R3.1"), b.U("R4.1"), b.U("R5.1"), b.U("R6.1"), b.U("R7.1")});
  b.Finish();
  ASSERT_TRUE(board::SaveBoard(b, dir.path(), "values"));
  ASSERT_EQ(Run("values", "valout"), 0);
  const std::string units = File("valout", FN_UNITLIST);
  for (const auto& r : resistors) {
    const bool powered = fixture::UnitEntries(units, r.first).find("jSIG=POW;") != std::string::npos;
    EXPECT_EQ(powered, r.first == "NEAR") << r.first << " behind " << r.second;
  }
}

TEST_F(FennickRun, NamesEachTypeOfTwoPinPartsItPassesAsWires) {
  // Four two-pin headers J11 to J14 between the 5 V input and ground, and a
  // two-pin jumper RST: a house that names connectors J.
  board::Board b;
  board::PowerBoard(b);
  for (const char* key : {"J11", "J12", "J13", "J14"}) {
    b.TwoPin(key, "J");
    b.Connect(b.U("VIN"), b.U(std::string(key) + ".1"));
    b.Connect(b.U("GND"), b.U(std::string(key) + ".2"));
  }
  b.TwoPin("RST", "RST");
  ASSERT_TRUE(board::SaveBoard(b, dir.path(), "houses"));
  ts::RunResult r = Step(kProgram, "houses", "housesout");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err,
            "Warning: [fennick] two-pin parts of type \"J\" (J11, J12, J13 and 1 more) are passed as wires by the "
            "power and signal searches: they end at a connector named CN or a switch named SW, and R, L, C, FB, F "
            "and JP are the series parts they know\n"
            "Warning: [fennick] two-pin parts of type \"RST\" (RST) are passed as wires by the power and signal "
            "searches: they end at a connector named CN or a switch named SW, and R, L, C, FB, F and JP are the "
            "series parts they know\n");
}

TEST_F(FennickRun, MissingConnectionListEndsTheStepWithoutSaving) {
  fixture::ExpectMissingListFileStops(kProgram, dir.path(), FN_CONLIST);
}

}  // namespace
