// The path search engine and its path-end rules on small boards.
#include <gtest/gtest.h>

#include "steps/analysis/lib/path_search.h"
#include "steps/analysis/lib/tests/board_builder.h"
#include "tests/support/testsupport.h"

namespace {

using board::Board;
using board::Entries;
using board::PathKeys;

const char kPowTypes[] = "X Q IC CN Z D U C ";

// One search from `pin` of `part` as the drivers make it.
std::string Search(Board& b, cUnit* part, cUnit* pin, Entries cond) {
  cConSAIKI engine;
  engine.conList = b.m.CA;
  for (const auto& e : cond) engine.cond->SetData(e.first, e.second);
  engine.start = part;
  b.m.CA->InitAgain(Passed, False);
  part->SetData(Passed, True);
  engine.PathSearch(pin);
  return PathKeys(engine.paths);
}

TEST(PathSearch, PinOnlyOnItsOwnPartStoresNothingButMarksThePart) {
  Board b;
  cUnit* s = b.Part("S", RT_IC);
  cUnit* s1 = b.Pin(s, "1");
  b.Alone(s1);
  b.Finish();
  EXPECT_EQ(Search(b, s, s1, {{RTYPE, kPowTypes}}), "");
  EXPECT_EQ(s->GetData(PATHEND_TYPE), ET_RType);
}

TEST(PathSearch, SecondPinOfTheSamePartEndsAtThePartAndIsStored) {
  Board b;
  cUnit* s = b.Part("S", RT_IC);
  cUnit* s1 = b.Pin(s, "1");
  cUnit* s2 = b.Pin(s, "2");
  b.Net("N", {s1, s2});
  b.Finish();
  EXPECT_EQ(Search(b, s, s1, {{RTYPE, kPowTypes}}), "S S.1 N S.2 S\n");
  // A second search from the other pin crosses the same connections again.
  EXPECT_EQ(Search(b, s, s2, {{RTYPE, kPowTypes}}), "S S.2 N S.1 S\n");
}

TEST(PathSearch, RegulatorOutputFeedsResistorChainAndICsInConnectionOrder) {
  Board b;
  cUnit* reg = b.Part("U1", RT_U);
  cUnit* out = b.Pin(reg, "3");
  cUnit* r1 = b.TwoPin("R1", RT_R, {{VALUE, "10"}});
  cUnit* ic = b.Part("U2", RT_IC);
  cUnit* ic2 = b.Part("U3", RT_IC);
  b.Net("VCC", {out, b.U("R1.1"), b.Pin(ic, "1")});
  b.Net("N2", {b.U("R1.2"), b.Pin(ic2, "1")});
  b.Finish();
  EXPECT_EQ(Search(b, reg, out, {{RTYPE, kPowTypes}, {SIG, "POW "}, {VALUE, "U100"}}),
            "U1 U1.3 VCC R1.1 R1 R1.2 N2 U3.1 U3\n"
            "U1 U1.3 VCC U2.1 U2\n");
  // A resistor of 100 ohm and more stops the power path.
  r1->SetData(VALUE, "330");
  EXPECT_EQ(Search(b, reg, out, {{RTYPE, kPowTypes}, {SIG, "POW "}, {VALUE, "U100"}}),
            "U1 U1.3 VCC R1.1 R1\n"
            "U1 U1.3 VCC U2.1 U2\n");
  EXPECT_EQ(r1->GetData(PATHEND_TYPE), ET_RegUpOverVal);
}

// A chain S.1 - N - X.1 - X - X.2 (X.2 on nothing else): which rule ends
// where, and what is stored.
struct EndCase {
  const char* what;
  Entries cond;
  Entries x;       // the part at the far end
  Entries x_pin;   // the pin through which it is entered
  Entries net;
  const char* end_unit;
  const char* end_kind;  // PATHEND_TYPE of end_unit afterwards
  const char* paths;
};

const Entries kPow = {{RTYPE, kPowTypes}, {SIG, "POW "}, {VALUE, "U100"}};

TEST(PathEndRules, EachRuleEndsWhereItShould) {
  const EndCase cases[] = {
      {"IC by reference type", kPow, {{RTYPE, RT_IC}}, {}, {}, "X", ET_RType, "S S.1 N X.1 X\n"},
      {"R not in the list walks on", {{RTYPE, kPowTypes}}, {{RTYPE, RT_R}, {PinCount, "2"}}, {}, {}, "X",
       NotHit, ""},
      {"list without trailing blank has only X", {{RTYPE, "X Q"}}, {{RTYPE, RT_Q}}, {}, {}, "X", NotHit, ""},
      {"list without trailing blank, X", {{RTYPE, "X Q"}}, {{RTYPE, RT_X}}, {}, {}, "X", ET_RType,
       "S S.1 N X.1 X\n"},
      {"impedance open", kPow, {{RTYPE, RT_R}, {IMP, "0"}, {VALUE, "10"}}, {}, {}, "X", ET_ImpOpen,
       "S S.1 N X.1 X\n"},
      {"more than two pins after the type rule", kPow, {{RTYPE, RT_IC}, {PinCount, "4"}}, {}, {}, "X",
       ET_Pins2Over, "S S.1 N X.1 X\n"},
      {"resistor at the limit", kPow, {{RTYPE, RT_R}, {VALUE, "100"}}, {}, {}, "X", ET_RegUpOverVal,
       "S S.1 N X.1 X\n"},
      {"resistor above the limit", kPow, {{RTYPE, RT_R}, {VALUE, "4.7K"}}, {}, {}, "X", ET_RegUpOverVal,
       "S S.1 N X.1 X\n"},
      {"1M above the limit", kPow, {{RTYPE, RT_R}, {VALUE, "1M"}}, {}, {}, "X", ET_RegUpOverVal,
       "S S.1 N X.1 X\n"},
      {"resistor below the limit walks on", kPow, {{RTYPE, RT_R}, {VALUE, "99"}}, {}, {}, "X", NotHit, ""},
      {"value rule after impedance rule", kPow, {{RTYPE, RT_R}, {IMP, "0"}, {VALUE, "10K"}}, {}, {}, "X",
       ET_RegUpOverVal, "S S.1 N X.1 X\n"},
      {"lower limit, below", {{VALUE, "L10"}}, {{RTYPE, RT_R}, {VALUE, "4.7"}}, {}, {}, "X",
       ET_RegDownUnderVal, "S S.1 N X.1 X\n"},
      {"lower limit, equal walks on", {{VALUE, "L10"}}, {{RTYPE, RT_R}, {VALUE, "10"}}, {}, {}, "X", NotHit,
       ""},
      {"entered through an output under an IO list", {{IO, "Out IO "}}, {{RTYPE, RT_IC}}, {{IO, Out}}, {},
       "X", ET_IOType, "S S.1 N X.1 X\n"},
      {"no IO list", {{RTYPE, ""}}, {{RTYPE, RT_IC}}, {{IO, Out}}, {}, "X", NotHit, ""},
      {"NotTerm ends without storing", kPow, {{RTYPE, RT_IC}, {TermEach, NotTerm}}, {}, {}, "X", ET_RType,
       ""},
      {"NotTerm alone walks on", kPow, {{RTYPE, RT_R}, {VALUE, "10"}, {TermEach, NotTerm}}, {}, {}, "X",
       NotHit, ""},
      {"net judged POW", kPow, {{RTYPE, RT_IC}}, {}, {{jSIG, POW}}, "N", ET_SigType, "S S.1 N\n"},
      {"blank SIG list matches no net", {{SIG, " "}}, {{RTYPE, RT_R}}, {}, {{jSIG, POW}}, "N", NotHit, ""},
      {"not connected net", kPow, {{RTYPE, RT_IC}}, {}, {{R_TERMS, NonConnect}}, "N", ET_NonConnect,
       "S S.1 N\n"},
      {"pins never end a path", kPow, {{RTYPE, RT_R}, {VALUE, "10"}},
       {{RTYPE, RT_IC}, {jSIG, POW}, {R_TERMS, NonConnect}, {IMP, "0"}}, {}, "X.1", NotHit, ""},
  };
  for (const EndCase& c : cases) {
    Board b;
    cUnit* s = b.Part("S", RT_IC);
    cUnit* s1 = b.Pin(s, "1");
    cUnit* x = b.Part("X", "");
    for (const auto& e : c.x) x->SetData(e.first, e.second);
    cUnit* x1 = b.Pin(x, "1", c.x_pin);
    cUnit* x2 = b.Pin(x, "2");
    b.Net("N", {s1, x1}, c.net);
    b.Alone(x2);
    b.Finish();
    EXPECT_EQ(Search(b, s, s1, c.cond), c.paths) << c.what;
    EXPECT_EQ(b.U(c.end_unit)->GetData(PATHEND_TYPE), c.end_kind) << c.what;
  }
}

// The end kind of a resistor R of the value between two nets, reached from
// an IC pin, under the limit.
std::string ResistorEnd(const std::string& value, const std::string& limit) {
  Board b;
  cUnit* s = b.Part("S", RT_IC);
  cUnit* s1 = b.Pin(s, "1");
  cUnit* r = b.TwoPin("R", RT_R, {{VALUE, value}});
  b.Net("N", {s1, b.U("R.1")});
  b.Alone(b.U("R.2"));
  b.Finish();
  Search(b, s, s1, {{RTYPE, kPowTypes}, {VALUE, limit}});
  return r->GetData(PATHEND_TYPE);
}

TEST(PathEndRules, ResistorValuesAreReadAsDesignersWriteThem) {
  // A letter in place of the decimal point, a unit word or a tolerance after
  // the value; a value that cannot be read stops at every upper limit and
  // never at a lower one.
  struct Case {
    const char* value;
    double ohms;  // < 0: no number can be read
    const char* under_u1k;
    const char* under_l1k;
  } cases[] = {
      {"4K7", 4700, ET_RegUpOverVal, NotHit},      {"4k7", 4700, ET_RegUpOverVal, NotHit},
      {"1R0", 1, NotHit, ET_RegDownUnderVal},      {"0R47", 0.47, NotHit, ET_RegDownUnderVal},
      {"R47", 0.47, NotHit, ET_RegDownUnderVal},   {"2M2", 2.2e6, ET_RegUpOverVal, NotHit},
      {"10kOhm", 1e4, ET_RegUpOverVal, NotHit},    {"10K 1%", 1e4, ET_RegUpOverVal, NotHit},
      {"10K/0.1W", 1e4, ET_RegUpOverVal, NotHit},  {"4.7Kohm", 4700, ET_RegUpOverVal, NotHit},
      {"10K", 1e4, ET_RegUpOverVal, NotHit},       {"999", 999, NotHit, ET_RegDownUnderVal},
      {"1K", 1000, ET_RegUpOverVal, NotHit},       {"1k0", 1000, ET_RegUpOverVal, NotHit},
      {"0.999K", 999, NotHit, ET_RegDownUnderVal}, {"100R", 100, NotHit, ET_RegDownUnderVal},
      {"1e+006", 1e6, ET_RegUpOverVal, NotHit},    {NotHit, -1, ET_RegUpOverVal, NotHit},  // no VALUE
      {"", -1, ET_RegUpOverVal, NotHit},           {"abc", -1, ET_RegUpOverVal, NotHit},
      {"open", -1, ET_RegUpOverVal, NotHit},       {"K", -1, ET_RegUpOverVal, NotHit},
  };
  for (const Case& c : cases) {
    double ohms = -1;
    const bool read = ReadResistorValue(c.value, &ohms);
    EXPECT_EQ(read, c.ohms >= 0) << c.value;
    if (read) {
      EXPECT_NEAR(ohms, c.ohms, c.ohms * 1e-12) << c.value;
    }
    EXPECT_EQ(ResistorEnd(c.value, "U1K"), c.under_u1k) << c.value;
    EXPECT_EQ(ResistorEnd(c.value, "L1K"), c.under_l1k) << c.value;
  }
}

TEST(PathEndRules, ANetReachedAgainEndsAsPassedAndPassedPartsKeepTheirKind) {
  // Two resistors in parallel between N1 and N2: the walk goes on from the
  // first route only; the second route ends at N1, which it has left.
  Board b;
  cUnit* s = b.Part("S", RT_IC);
  cUnit* s1 = b.Pin(s, "1");
  b.TwoPin("R1", RT_R, {{VALUE, "10"}});
  b.TwoPin("R2", RT_R, {{VALUE, "10"}});
  b.Net("N1", {s1, b.U("R1.1"), b.U("R2.1")});
  b.Net("N2", {b.U("R1.2"), b.U("R2.2")});
  b.Finish();
  EXPECT_EQ(Search(b, s, s1, kPow), "S S.1 N1 R1.1 R1 R1.2 N2 R2.2 R2 R2.1 N1\n");
  EXPECT_EQ(b.U("N1")->GetData(PATHEND_TYPE), ET_Passed);
  // The return step to the searched part writes its kind but is not stored.
  EXPECT_EQ(s->GetData(PATHEND_TYPE), ET_RType);

  // A part that ends a path only because the walk has left it keeps the
  // kind written before, and the path is stored.
  cConSAIKI engine;
  engine.cond->SetData(RTYPE, kPowTypes);
  cUnit* r1 = b.U("R1");
  r1->SetData(PATHEND_TYPE, ET_Pins2Over);
  r1->SetData(Passed, True);
  cUnitList* path = ts::list({s, s1, b.U("N1"), b.U("R1.1"), r1});
  EXPECT_TRUE(engine.TermCheck(path));
  EXPECT_EQ(r1->GetData(PATHEND_TYPE), ET_Pins2Over);
  EXPECT_EQ(PathKeys(engine.paths), "S S.1 N1 R1.1 R1\n");
}

TEST(PathSearch, ConnectionToAMissingUnitIsADeadEnd) {
  Board b;
  cUnit* s = b.Part("S", RT_IC);
  cUnit* s1 = b.Pin(s, "1");
  cUnit* n = b.Net("N", {s1});
  b.m.CA->Add(nullptr, nullptr, "N", "GHOST");
  b.Finish();
  EXPECT_EQ(Search(b, s, s1, kPow), "");
  EXPECT_EQ(n->GetData(PATHEND_TYPE), NotHit);
}

TEST(PathSearch, AChainOfManyPassivePartsDoesNotExhaustTheStack) {
  // 20,000 resistors in series: a path of 80,000 units, far deeper than
  // a call per step could nest.
  Board b;
  cUnit* s = b.Part("S", RT_IC);
  cUnit* prev = b.Pin(s, "1");
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    cUnit* r = b.Part("R" + std::to_string(i), RT_R, {{VALUE, "10"}, {PinCount, "2"}});
    cUnit* r1 = b.Pin(r, "1");
    cUnit* r2 = b.Pin(r, "2");
    b.Net("N" + std::to_string(i), {prev, r1});
    prev = r2;
  }
  cUnit* ic = b.Part("E", RT_IC);
  b.Net("NE", {prev, b.Pin(ic, "1")});
  b.Finish();
  cConSAIKI engine;
  engine.conList = b.m.CA;
  engine.cond->SetData(RTYPE, kPowTypes);
  engine.start = s;
  engine.PathSearch(b.U("S.1"));
  ASSERT_EQ(engine.paths->count, 1);
  EXPECT_EQ(engine.paths->last->count, 2 + 4 * n + 3);
  EXPECT_EQ(engine.paths->last->last->unit, ic);
}

}  // namespace
