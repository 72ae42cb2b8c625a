// The regulator analysis on in-memory regulator parts.
#include <gtest/gtest.h>

#include "steps/analysis/hestrin/regulator_analysis.h"
#include "steps/analysis/lib/tests/board_builder.h"

namespace {

using board::Board;

// The tables cover plain digits, the letter codes and models that end too early. "XCL101A1B1BR"
// reads "1" and "B" for 1.15 V, while "XC6202PC52MR" reads "C" and "5" for 12.5 V: the letter
// counts in second place for modules and in first place for linear regulators.
TEST(RegulatorVoltage, ReadFromTheModelCode) {
  const std::pair<const char*, const char*> modules[] = {
      {"XCL101A181BR", "1.8V"}, {"XCL101A1B1BR", "1.15V"}, {"XCL101A331BR", "3.3V"},
      {"XCL101A3M1BR", "3.95V"}, {"XCL101A3", "3.V"},  // no second code character
      {"XCL101", ""},  // too short: reported, empty
  };
  for (const auto& m : modules) EXPECT_EQ(RegVoltFromXclCode(m.first), m.second) << m.first;
  const std::pair<const char*, const char*> linears[] = {
      {"XC6220B331MR", "3.3V"}, {"XC6201P502MR", "5.0V"}, {"XC6202PC52MR", "12.5V"},
      {"XC6202PJ52MR", "18.5V"}, {"XC62", ""}};
  for (const auto& m : linears) EXPECT_EQ(RegVoltFromXc62Code(m.first), m.second) << m.first;
}

// A regulator part with the given MODEL and pins (keyed by number or name),
// analysed alone; returns the connections it added as "A-B " texts.
struct Analysed {
  Board b;
  std::string added;
  Analysed(const std::string& model, std::initializer_list<const char*> pins,
           std::initializer_list<const char*> vout_pins = {}, board::Entries extra = {}) {
    // The part key itself contains a dot, so the tests also show that pin keys are built from the
    // whole DEVKEY.
    cUnit* u = b.Part("B1.U1", RT_U, extra);
    u->SetData(MODEL, model);
    for (const char* p : pins) b.Pin(u, p);
    for (const char* p : vout_pins) b.Pin(u, p, {{NAME, "VOUT"}});
    b.Finish();
    // The count is taken after Finish and before the analysis, so connections that belong to the
    // board do not show up in `added`.
    const int before = b.m.CA->count;
    _Analysis_RegulatorList(b.m.ObjectList, b.m.CA);
    int i = 0;
    for (cCon* c = b.m.CA->first->next; c; c = c->next)
      if (i++ >= before) added += c->keyA + "-" + c->keyB + " ";
  }
  // The values come in plain and judged pairs, in the order the analysis writes them. An entry
  // that was never written reads as NotHit.
  std::string Marks(const std::string& key) {
    std::string s;
    cUnit* u = b.U(key);
    for (const char* k : {IO, jIO, LOGIC, jLOGIC, SIG, jSIG, VOLT, jVOLT}) s += u->GetData(k) + " ";
    return s;
  }
};

// What Marks returns for a pin the analysis did not touch: eight missing entries.
const char kUnmarked[] = "NotHit NotHit NotHit NotHit NotHit NotHit NotHit NotHit ";

TEST(RegulatorAnalysis, ModulesJoinTheirInductorPinsAndMarkTheOutput) {
  {
    Analysed a("XCL101A331BR", {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    EXPECT_EQ(a.added, "B1.U1.7-B1.U1.8 ");
    EXPECT_EQ(a.Marks("B1.U1.1"), "Out Out H H POW POW 3.3V 3.3V ");
    EXPECT_EQ(a.b.m.CA->last->A, nullptr);  // linked by the next load
    EXPECT_FALSE(a.b.m.CA->last->again);
    // The entries are written in this order after the pin's own.
    std::string order;
    for (cInfo* i = a.b.U("B1.U1.1")->first->next; i; i = i->next) order += i->CAT + " ";
    EXPECT_EQ(order, "TYPE KEY DEVKEY PIN RTYPE IO jIO LOGIC jLOGIC SIG jSIG VOLT jVOLT ");
  }
  {
    // The inductor pins are joined even though the output pin is absent, and the marks do not fall
    // on another pin instead.
    Analysed a("XCL101A331BR", {"2", "7", "8"});  // no pin 1
    EXPECT_EQ(a.added, "B1.U1.7-B1.U1.8 ");
    EXPECT_EQ(a.Marks("B1.U1.2"), kUnmarked);
  }
  {
    // This package joins 9 with 10 and has its output on pin 2. The code characters "1" and "2"
    // give 1.2 V.
    Analysed a("XCL208A121DR", {"1", "2", "9", "10"});
    EXPECT_EQ(a.added, "B1.U1.9-B1.U1.10 ");
    EXPECT_EQ(a.Marks("B1.U1.2"), "Out Out H H POW POW 1.2V 1.2V ");
  }
  {
    // With both pairs present, L1 and L2 win: 8 and 9 are not joined as well, and pin 3 stays
    // unmarked.
    Analysed a("XCL213A181DR", {"3", "L1", "L2", "8", "9"});
    EXPECT_EQ(a.added, "B1.U1.L1-B1.U1.L2 ");
    EXPECT_EQ(a.Marks("B1.U1.3"), kUnmarked);
  }
  {
    Analysed a("XCL213A181DR", {"3", "8", "9"});
    EXPECT_EQ(a.added, "B1.U1.8-B1.U1.9 ");
    EXPECT_EQ(a.Marks("B1.U1.3"), "Out Out H H POW POW 1.8V 1.8V ");
  }
  {
    // One pin of each pair is not enough, so nothing is joined or marked.
    Analysed a("XCL213A181DR", {"3", "L1", "9"});
    EXPECT_EQ(a.added, "");
    EXPECT_EQ(a.Marks("B1.U1.3"), kUnmarked);
  }
}

TEST(RegulatorAnalysis, LinearRegulatorsMarkTheirFirstVoutPin) {
  {
    // Two pins are named VOUT, and only the first in the part's list is marked.
    Analysed a("XC6220B331MR", {"1"}, {"5", "6"}, {{IMP, "0"}});
    EXPECT_EQ(a.added, "");
    EXPECT_EQ(a.Marks("B1.U1.5"), "Out Out H H POW POW 3.3V 3.3V ");
    EXPECT_EQ(a.Marks("B1.U1.6"), kUnmarked);
  }
  {
    Analysed a("XC6220B331MR", {"1", "5"});  // never named
    EXPECT_EQ(a.Marks("B1.U1.5"), kUnmarked);
  }
  {
    // The active output is marked as a signal without a voltage, although the model contains
    // digits like those of the powered types.
    Analysed a("XC6120A331HR", {"1"}, {"4"});
    EXPECT_EQ(a.Marks("B1.U1.4"), "Out Out H H SIG SIG NotHit NotHit ");
  }
  {
    // A model that is not in the table changes nothing, even when a pin is named VOUT.
    Analysed a("LM1117-3.3", {"1"}, {"2"});
    EXPECT_EQ(a.added, "");
    EXPECT_EQ(a.Marks("B1.U1.2"), kUnmarked);
  }
}

}  // namespace
