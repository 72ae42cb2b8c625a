// The power-input evaluation on in-memory parts.
#include <gtest/gtest.h>

#include "steps/analysis/lib/tests/board_builder.h"
#include "steps/analysis/vintrel/power_input_eval.h"

namespace {

using board::Board;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Each case builds one part in memory and calls the evaluation directly. No path search runs, so
// the judged values are set by hand next to the catalogue values. The evaluation writes a text on
// each power input and one word on the part, and the test compares both.
TEST(PowerInputs, PinTextsAndPartWords) {
  struct Case {
    const char* what;
    std::vector<Pairs> inputs;  // the part's power input pins
    // One text for each entry of inputs, in the same order, since the check below indexes both by
    // pin.
    std::vector<const char*> texts;
    // Follows the logic results alone: a pin with [VOLT]:x still leaves the part OK, while a
    // single [LOGIC]:x makes it NG.
    const char* word;
  } cases[] = {
      {"all agree",
       {{{LOGIC, "H"}, {jLOGIC, "H"}, {VOLT, "3.3V"}, {jVOLT, "3.3V"}}},
       {"[LOGIC]:OK [VOLT]:OK (C:3.3V/J:3.3V)"},
       OK},
      {"not reached by power",
       {{{LOGIC, "H"}, {VOLT, "1.2V"}}},
       {"[LOGIC]:x [VOLT]:x (C:1.2V/J:NotHit)"},
       NG},
      {"no values on either side", {{}}, {"[LOGIC]:OK [VOLT]:OK (C:NotHit/J:NotHit)"}, OK},
      {"only the voltage differs",
       {{{LOGIC, "H"}, {jLOGIC, "H"}, {VOLT, "3.3V"}, {jVOLT, "2.5V"}},
        {{LOGIC, "L"}, {jLOGIC, "L"}}},
       {"[LOGIC]:OK [VOLT]:x (C:3.3V/J:2.5V)", "[LOGIC]:OK [VOLT]:OK (C:NotHit/J:NotHit)"},
       OK},
      {"one voltage written two ways, and another voltage",
       {{{LOGIC, "H"}, {jLOGIC, "H"}, {VOLT, "3.3V"}, {jVOLT, "3V3"}},
        {{LOGIC, "H"}, {jLOGIC, "H"}, {VOLT, "1.2V"}, {jVOLT, "1V8"}}},
       {"[LOGIC]:OK [VOLT]:OK (C:3.3V/J:3V3)", "[LOGIC]:OK [VOLT]:x (C:1.2V/J:1V8)"},
       OK},
      {"one of two inputs wrong",
       {{{LOGIC, "H"}, {jLOGIC, "H"}}, {{LOGIC, "H"}, {jLOGIC, "L"}}},
       {"[LOGIC]:OK [VOLT]:OK (C:NotHit/J:NotHit)", "[LOGIC]:x [VOLT]:OK (C:NotHit/J:NotHit)"},
       NG},
      {"no power input", {}, {}, NON},
  };
  for (const Case& c : cases) {
    Board b;
    cUnit* u = b.Part("U1", RT_IC);
    std::vector<cUnit*> pins;
    int k = 0;
    for (const Pairs& entries : c.inputs) {
      cUnit* p = b.Pin(u, std::to_string(++k));
      for (const auto& e : entries) p->SetData(e.first, e.second);
      // Set after the case's own entries, so every listed pin counts as a power input whatever the
      // case says.
      p->SetData(IO, In);
      p->SetData(SIG, POW);
      pins.push_back(p);
    }
    cUnit* other = b.Pin(u, "9", {{IO, Out}, {SIG, POW}});  // an output is no power input
    b.Finish();
    // The result is false for parts and nets alike, so the verdict has to be read from the units.
    EXPECT_FALSE(_Evaluate_PowObjects(b.Object("U1")));
    for (size_t i = 0; i < pins.size(); ++i) EXPECT_EQ(pins[i]->GetData(stPOWLOGIC), c.texts[i]) << c.what;
    EXPECT_EQ(other->GetData(stPOWLOGIC), NotHit) << c.what;
    EXPECT_EQ(u->GetData(stPOWLOGIC), c.word) << c.what;
  }
}

TEST(PowerInputs, NetsAreLeftAloneAndASecondRunChangesNothing) {
  Board b;
  cUnit* u = b.Part("U1", RT_IC);
  b.Pin(u, "1", {{IO, In}, {SIG, POW}, {LOGIC, "H"}});
  cUnit* n = b.Net("N", {b.U("U1.1")});
  b.Finish();
  EXPECT_EQ(VintrelWork(b.m), 0);
  EXPECT_EQ(n->GetData(stPOWLOGIC), NotHit);
  const std::string text = b.U("U1.1")->GetData(stPOWLOGIC);
  // The evaluation never reads stPOWLOGIC, the only entry it writes, so the second run works from
  // the same values.
  VintrelWork(b.m);
  EXPECT_EQ(b.U("U1.1")->GetData(stPOWLOGIC), text);
  // The catalogue's H meets a missing jLOGIC, which reads NotHit, so the logic differs.
  EXPECT_EQ(u->GetData(stPOWLOGIC), NG);
}

}  // namespace
