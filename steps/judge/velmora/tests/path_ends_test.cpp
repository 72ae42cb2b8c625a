// End words of single paths, and how the words of a pin's paths gather in
// its R_TERMS.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/keys.h"
#include "steps/judge/velmora/path_ends.h"
#include "steps/judge/velmora/tests/judge_board.h"

namespace {

using jb::Board;

struct PathCase {
  const char* what;
  // Builds the board and returns the analysed pin; the last stored path is
  // the one classified.
  std::function<cUnit*(Board&)> build;
  std::string word;
};

cUnitList* LastPath(Board& b) { return b.m.PathList->last; }

TEST(ClassifyPath, EndWordsOfThePartsOwnExamples) {
  const PathCase cases[] = {
      {"resistor to a high net", [](Board& b) {
         cUnit* p = b.Pin("U1", "1");
         b.Through(p, "R1", b.High("VCC"));
         return p;
       }, "PU"},
      {"resistor to a low net", [](Board& b) {
         cUnit* p = b.Pin("U1", "1");
         b.Through(p, "R1", b.Low("GND"));
         return p;
       }, "PD"},
      {"capacitor to a low net", [](Board& b) {
         cUnit* p = b.Pin("U1", "1");
         b.Through(p, "C1", b.Low("GND"));
         return p;
       }, "PATHCAP"},
      {"capacitor to a high net", [](Board& b) {
         cUnit* p = b.Pin("U1", "1");
         b.Through(p, "C1", b.High("VCC"));
         return p;
       }, "NM"},
      {"inductor alone to a high net", [](Board& b) {
         cUnit* p = b.Pin("U1", "1");
         b.Through(p, "L1", b.High("VCC"));
         return p;
       }, "NM"},
      {"resistor and inductor to a high net", [](Board& b) {
         cUnit *u = b.Part("U1"), *p = b.Pin("U1", "1"), *l = b.Part("L1"), *r = b.Part("R1");
         b.Path({u, p, b.Net("N1"), b.Pin("L1", "1"), l, b.Pin("L1", "2"), b.Net("N2"), b.Pin("R1", "1"), r,
                 b.Pin("R1", "2"), b.High("VCC")});
         return p;
       }, "PU"},
      {"resistor and inductor to a low net", [](Board& b) {
         cUnit *u = b.Part("U1"), *p = b.Pin("U1", "1"), *l = b.Part("L1"), *r = b.Part("R1");
         b.Path({u, p, b.Net("N1"), b.Pin("L1", "1"), l, b.Pin("L1", "2"), b.Net("N2"), b.Pin("R1", "1"), r,
                 b.Pin("R1", "2"), b.Low("GND")});
         return p;
       }, "NM"},
      {"straight onto a high net", [](Board& b) {
         cUnit* p = b.Pin("U1", "1");
         b.Path({b.Unit("U1"), p, b.High("VCC")});
         return p;
       }, "DirectH"},
      {"straight onto a net without a level", [](Board& b) {
         cUnit* p = b.Pin("U1", "1");
         b.Path({b.Unit("U1"), p, b.Net("V", {{jSIG, POW}})});
         return p;
       }, "DirectL"},
      {"IC input through a capacitor and a resistor", [](Board& b) {
         cUnit *u = b.Part("U1"), *p = b.Pin("U1", "1"), *c = b.Part("C1"), *r = b.Part("R1"), *u9 = b.Part("U9");
         b.Path({u, p, b.Net("N1"), b.Pin("C1", "1"), c, b.Pin("C1", "2"), b.Net("N2"), b.Pin("R1", "1"), r,
                 b.Pin("R1", "2"), b.Net("N3"), b.Pin("U9", "3", "A0", {{IO, In}}), u9});
         return p;
       }, "_CR_i-IC|U9.3[A0]"},
      {"IO pin of an IC through one resistor", [](Board& b) {
         cUnit *u = b.Part("U1"), *p = b.Pin("U1", "1"), *r = b.Part("R1"), *u7 = b.Part("U7");
         b.Path({u, p, b.Net("N1"), b.Pin("R1", "1"), r, b.Pin("R1", "2"), b.Net("N2"),
                 b.Pin("U7", "3", "SDA", {{IO, IO}}), u7});
         return p;
       }, "_R_io-IC|U7.3[SDA]"},
      {"output pin of an IC, directly", [](Board& b) {
         cUnit* p = b.Pin("U1", "1");
         b.Direct(p, b.Net("N1"), b.Pin("U2", "4", "Q", {{IO, Out}}));
         return p;
       }, "o-IC|U2.4[Q]"},
      {"connector pin ending the path", [](Board& b) {
         cUnit *p = b.Pin("U1", "1");
         b.Direct(p, b.Net("N1"), b.Pin("J1", "2", "X0+", {{IO, IO}}));
         return p;
       }, "io-CN|J1.2[X0+]"},
      {"far pin without IO", [](Board& b) {
         cUnit *p = b.Pin("U1", "1");
         b.Direct(p, b.Net("N1"), b.Pin("Y1", "1"));
         return p;
       }, "NM"},  // RTYPE Y is no end kind: the walk runs out
      {"crystal at the far end", [](Board& b) {
         cUnit *p = b.Pin("U1", "1");
         b.Direct(p, b.Net("N1"), b.Pin("X1", "1", "XIN"));
         return p;
       }, "?-X|X1.1[XIN]"},
      {"switch at the far end", [](Board& b) {
         cUnit *p = b.Pin("U1", "1");
         b.Direct(p, b.Net("N1"), b.Pin("SW1", "1"));
         return p;
       }, "NM"},
      {"unfitted switch at the far end", [](Board& b) {
         cUnit *p = b.Pin("U1", "1");
         b.Part("SW1", {{IMP, "0"}});
         b.Direct(p, b.Net("N1"), b.Pin("SW1", "1"));
         return p;
       }, "OPEN"},
      {"unfitted IC at the far end", [](Board& b) {
         cUnit *p = b.Pin("U1", "1");
         b.Part("U2", {{IMP, "0"}});
         b.Direct(p, b.Net("N1"), b.Pin("U2", "1", "A", {{IO, In}}));
         return p;
       }, "i-IC|U2.1[A]"},
      {"unfitted resistor in the middle", [](Board& b) {
         cUnit* p = b.Pin("U1", "1");
         b.Part("R1", {{IMP, "0"}});
         b.Through(p, "R1", b.High("VCC"));
         return p;
       }, "OPEN"},
      {"IC part without a device pin before it", [](Board& b) {
         cUnit* p = b.Pin("U1", "1");
         b.Path({b.Unit("U1"), p, b.Net("N1"), b.Part("U2")});
         return p;
       }, ""},
      {"one unit", [](Board& b) {
         cUnit* p = b.Pin("U1", "1");
         b.Path({p});
         return p;
       }, "PATH_NOTMATCH"},
      {"pin in the middle", [](Board& b) {
         cUnit* p = b.Pin("U1", "1");
         b.Path({b.Net("N0"), b.Net("N1"), p, b.Net("N2"), b.Net("N3")});
         return p;
       }, "PATH_NOTMATCH"},
      {"pin second to last: walked backwards", [](Board& b) {
         cUnit* p = b.Pin("U1", "1");
         b.Path({b.High("VCC"), b.Pin("R1", "2"), b.Unit("R1"), b.Pin("R1", "1"), b.Net("N1"), p, b.Unit("U1")});
         return p;
       }, "PU"},
  };
  for (const PathCase& c : cases) {
    Board b;
    cUnit* pin = c.build(b);
    EXPECT_EQ(ClassifyPath(pin, LastPath(b)), c.word) << c.what;
  }
}

TEST(PathSignature, SeriesLettersAlwaysInTheOrderLCR) {
  Board b;
  cUnit* far = b.Pin("U3", "7", "D0", {{IO, Out}});
  EXPECT_EQ(PathSignature(far, 0, 0, 0), "o-IC|U3.7[D0]");
  EXPECT_EQ(PathSignature(far, 1, 1, 1), "_LCR_o-IC|U3.7[D0]");
  EXPECT_EQ(PathSignature(far, 2, 0, 3), "_LR_o-IC|U3.7[D0]");
  EXPECT_EQ(PathSignature(far, 0, 1, 0), "_C_o-IC|U3.7[D0]");
}

TEST(AnalysePinPaths, WithoutPathsTheTermsStayAndTheIconsAreRebuilt) {
  Board b;
  cUnit* p = b.Pin("U1", "1");
  AnalysePinPaths(p, b.Index());
  EXPECT_EQ(p->GetData(R_TERMS), NotHit);
  EXPECT_EQ(p->GetData(PATH_TERMS), "NotHit ");
}

TEST(AnalysePinPaths, WordsGatherAfterWhatTheTermsHeld) {
  struct Case {
    const char* what;
    std::string before;
    int high_paths;
    std::string after;
  } cases[] = {
      {"a direct tie shows once", "", 3, "DirectH"},
      {"an earlier word stays in front", "NonConnect", 1, "NonConnect DirectH"},
      {"a repeated word after another stays twice", "PU", 1, "PU DirectH"},
      {"IC_NM from the input keeps its words", "IC_NM", 2, "IC_NM"},
  };
  for (const Case& c : cases) {
    Board b;
    cUnit* p = b.Pin("U1", "1");
    if (!c.before.empty()) p->SetData(R_TERMS, c.before);
    // Distinct power nets, so no path lies inside another.
    for (int i = 0; i < c.high_paths; ++i) b.Path({b.Unit("U1"), p, b.High("VCC" + std::to_string(i))});
    AnalysePinPaths(p, b.Index());
    EXPECT_EQ(p->GetData(R_TERMS), c.after) << c.what;
    EXPECT_NE(p->GetData(PATH_TERMS), NotHit) << c.what;
  }
}

TEST(AnalysePinPaths, EachPathCountsOnceThoughBothCollectionsFindIt) {
  Board b;
  cUnit* p = b.Pin("U1", "1");
  b.Through(p, "R1", b.High("VCC"));
  b.Through(p, "R2", b.High("VDD"));
  AnalysePinPaths(p, b.Index());
  EXPECT_EQ(p->GetData(R_TERMS), "PU PU");
  // A second analysis in one run appends the words again.
  AnalysePinPaths(p, b.Index());
  EXPECT_EQ(p->GetData(R_TERMS), "PU PU PU PU");
}

TEST(AnalysePinPaths, APathThroughASeriesResistorIsSeenFromEachOfItsPins) {
  Board b;
  cUnit *u1 = b.Part("U1"), *a = b.Pin("U1", "1", "OUT", {{IO, Out}}), *r = b.Part("R1"), *r1 = b.Pin("R1", "1"),
        *r2 = b.Pin("R1", "2"), *u2 = b.Part("U2"), *z = b.Pin("U2", "5", "IN", {{IO, In}});
  b.Path({u1, a, b.Net("N1"), r1, r, r2, b.Net("N2"), z, u2});
  cPathIndex index = b.Index();
  for (cUnit* p : {a, r1, r2, z}) AnalysePinPaths(p, index);
  EXPECT_EQ(a->GetData(R_TERMS), "_R_i-IC|U2.5[IN]");
  EXPECT_EQ(r1->GetData(R_TERMS), "o-IC|U1.1[OUT]");
  EXPECT_EQ(r2->GetData(R_TERMS), "i-IC|U2.5[IN]");
  EXPECT_EQ(z->GetData(R_TERMS), "_R_o-IC|U1.1[OUT]");
}

TEST(AnalysePinPaths, AnEndOnAPartNotFittedCountsWithNoDirection) {
  // U1.1 reaches the far pin straight or through R1. The far part's pin
  // carries its direction whether the part is fitted or not, as the user
  // database gives it; the pages show it either way.
  struct Case {
    const char* far_part;
    const char* imp;
    const char* io;
    bool through_resistor;
    std::string shown;
    std::string counted;
  } cases[] = {
      {"U9", "1", In, false, "i-IC|U9.3[A0]", "i-IC"},
      {"U9", "0", In, false, "i-IC|U9.3[A0]", "?-IC"},
      {"U9", "0", IO, true, "_R_io-IC|U9.3[A0]", "_R_?-IC"},
      {"J9", "1", IO, false, "io-CN|J9.3[A0]", "io-CN"},
      {"J9", "0", IO, false, "io-CN|J9.3[A0]", "?-CN"},
  };
  for (const Case& c : cases) {
    Board b;
    cUnit* p = b.Pin("U1", "1");
    b.Part(c.far_part, {{IMP, c.imp}});
    cUnit* far = b.Pin(c.far_part, "3", "A0", {{IO, c.io}});
    if (c.through_resistor) {
      cUnit* r = b.Part("R1");
      b.Path({b.Unit("U1"), p, b.Net("N1"), b.Pin("R1", "1"), r, b.Pin("R1", "2"), b.Net("N2"), far,
              b.Unit(c.far_part)});
    } else {
      b.Direct(p, b.Net("N1"), far);
    }
    const PinTerms t = AnalysePinPaths(p, b.Index());
    const std::string what = std::string(c.far_part) + " IMP " + c.imp;
    EXPECT_EQ(t.shown, c.shown) << what;
    EXPECT_EQ(t.counted, c.counted) << what;
  }
}

TEST(AnalysePinPaths, APairsTerminationIsNoLoadOfEitherHalf) {
  // The halves J3.7 (SerTC+) and J3.20 (SerTC-) of a connector run to the
  // receiver pins U6.100 and U6.99; R15 across the two nets terminates the
  // pair. Seen from J3.7, the paths through R15 end at the other half's
  // receiver and at the other half itself.
  struct Case {
    const char* what;
    const char* sig;        // of J3.7; J3.20 is the other half when it is one
    bool second_receiver;   // U7.1 also on the plus net
    bool through_cable;     // J3.7 reaches the nets over a cable from J2 to J1
    // What R15's far net holds besides U6.99: the other half ("half"), or the
    // other half as the near end of a cable on to U8.1 ("cable"), or "none".
    const char* other_end;
    std::string terms;
    // The names of the two connector pins, and the part of the second.
    const char* plus_name = "SerTC+";
    const char* minus_name = "SerTC-";
    const char* minus_part = "J3";
    // The second connector pin's number, and the connector's model.
    const char* minus_pin = "20";
    const char* model = "";
    // The letters of the two connectors of the cable: a board may write
    // them J, which no rule finds as a connector at a far end.
    const char* cable_letters = RT_CN;
  } cases[] = {
      {"a terminated pair with one receiver", LVDS_P, false, false, "half", "io-IC|U6.100[P]"},
      {"a pin that reaches two receivers", LVDS_P, true, false, "half", "io-IC|U6.100[P] io-IC|U7.1[Q]"},
      {"terminated at the receiver across a cable", LVDS_P, false, true, "half", "io-IC|U6.100[P]"},
      {"terminated at the receiver across a cable between connectors written J", LVDS_P, false, true, "half",
       "io-IC|U6.100[P]", "SerTC+", "SerTC-", "J3", "20", "", "J"},
      {"terminated where the other half leaves over a cable", LVDS_P, false, false, "cable", "io-IC|U6.100[P]"},
      {"a resistor to a net without the other half", LVDS_P, false, false, "none",
       "io-IC|U6.100[P] _R_io-IC|U6.99[N]"},
      {"a pin that is no half of a pair", "SIG", false, false, "half",
       "io-IC|U6.100[P] _R_io-IC|U6.99[N] _R_io-CN|J3.20[SerTC-]"},
      {"a resistor across halves of two different pairs", LVDS_P, false, false, "half",
       "io-IC|U6.100[P] _R_io-IC|U6.99[N] _R_io-CN|J3.20[SerTD-]", "SerTC+", "SerTD-"},
      {"halves named by P and N", LVDS_P, false, false, "half", "io-IC|U6.100[P]", "IO_L47P_1", "IO_L47N_1"},
      {"halves named by lower case p and n", LVDS_P, false, false, "half", "io-IC|U6.100[P]", "DIFFIO_L4p",
       "DIFFIO_L4n"},
      {"halves on two different parts", LVDS_P, false, false, "half",
       "io-IC|U6.100[P] _R_io-IC|U6.99[N] _R_io-CN|J4.20[SerTC-]", "SerTC+", "SerTC-", "J4"},
      {"halves named by Y and Z", LVDS_P, false, false, "half", "io-IC|U6.100[P]", "1Y", "1Z"},
      {"halves named by A and B", LVDS_P, false, false, "half", "io-IC|U6.100[P]", "1A", "1B"},
      // The generic cable connector names every half alike; its table pairs
      // pin 7 with pin 20, and pin 2 with pin 15.
      {"generic connector halves its table pairs, terminated across a cable", LVDS_P, false, true, "half",
       "io-IC|U6.100[P]", "LVDS+", "LVDS-", "J3", "20", "10226-1210VE"},
      {"generic connector halves of two pairs", LVDS_P, false, false, "half",
       "io-IC|U6.100[P] _R_io-IC|U6.99[N] _R_io-CN|J3.2[LVDS-]", "LVDS+", "LVDS-", "J3", "2", "10226-1210VE"},
  };
  for (const Case& c : cases) {
    Board b;
    cUnit *j3 = b.Part("J3"), *plus = b.Pin("J3", "7", c.plus_name, {{IO, IO}, {SIG, c.sig}, {MODEL, c.model}});
    const bool pair = std::string(c.sig) == LVDS_P;
    cUnit* minus =
        b.Pin(c.minus_part, c.minus_pin, c.minus_name, {{IO, IO}, {SIG, pair ? LVDS_N : c.sig}, {MODEL, c.model}});
    cUnit *u6 = b.Part("U6"), *p = b.Pin("U6", "100", "P", {{IO, IO}}), *n = b.Pin("U6", "99", "N", {{IO, IO}});
    cUnit *r = b.Part("R15"), *r1 = b.Pin("R15", "1"), *r2 = b.Pin("R15", "2");
    cUnit *np = b.Net("NP"), *nn = b.Net("NN");
    // The start of every path from J3.7: over the cable (J3.7, J3, J1, J1.7)
    // or straight onto the plus net.
    std::vector<cUnit*> start = {j3, plus};
    if (c.through_cable) {
      cUnit *j2 = b.Part("J2", {{RTYPE, c.cable_letters}}), *j1 = b.Part("J1", {{RTYPE, c.cable_letters}});
      for (cUnit* u : {b.Net("NC"), b.Pin("J2", "7"), j2, j1, b.Pin("J1", "7")}) start.push_back(u);
    }
    start.push_back(np);
    auto path = [&](std::initializer_list<cUnit*> rest) {
      cUnitList* l = new cUnitList;
      for (cUnit* u : start) l->Add(u);
      for (cUnit* u : rest) l->Add(u);
      b.m.PathList->Add(l);
    };
    path({p, u6});
    path({r1, r, r2, nn, n, u6});
    if (std::string(c.other_end) == "half") path({r1, r, r2, nn, minus, b.Unit(c.minus_part)});
    if (std::string(c.other_end) == "cable")
      path({r1, r, r2, nn, minus, b.Unit(c.minus_part), b.Part("J5"), b.Pin("J5", "20"), b.Net("NX"),
            b.Pin("U8", "1", "RxIN", {{IO, In}}), b.Unit("U8")});
    if (c.second_receiver) path({b.Pin("U7", "1", "Q", {{IO, IO}}), b.Unit("U7")});
    AnalysePinPaths(plus, b.Index());
    EXPECT_EQ(plus->GetData(R_TERMS), c.terms) << c.what;
  }
}

}  // namespace
