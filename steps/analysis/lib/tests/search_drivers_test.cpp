// The search drivers over whole small boards: the power modes with their
// judged-value copies, output switch-on, the signal mode, and the shared
// resets between searches.
#include <gtest/gtest.h>

#include "steps/analysis/lib/search_drivers.h"
#include "steps/analysis/lib/tests/board_builder.h"
#include "tests/support/testsupport.h"

namespace {

using board::Board;
using board::PathKeys;

std::string Power(Board& b) {
  std::string out = PathKeys(cPrjPathSearch::_PathSearch_ObjectList(b.m.ObjectList, b.m.CA, SEARCH_GND));
  return out + "--\n" + PathKeys(cPrjPathSearch::_PathSearch_ObjectList(b.m.ObjectList, b.m.CA, SEARCH_POW));
}

TEST(PowerSearch, GroundThenPowerPathsJudgeThePinsAndNetsTheyReach) {
  Board b;
  PowerBoard(b);
  EXPECT_EQ(Power(b),
            "J1 J1.2 GND U1.2 U1\n"
            "J1 J1.2 GND U2.2 U2\n"
            "J1 J1.2 GND C1.2 C1\n"
            "--\n"
            "J1 J1.1 VIN U1.1 U1\n"
            "U1 U1.3 VCC3 U2.1 U2\n"
            "U1 U1.3 VCC3 R1.1 R1\n"
            "U1 U1.3 VCC3 C1.1 C1\n");
  struct Judged {
    const char* key;
    const char* sig;
    const char* logic;
    const char* volt;
  } judged[] = {{"GND", POW, "L", "0V"},     {"U2.2", POW, "L", "0V"},   {"VIN", POW, "H", "5.0V"},
                {"VCC3", POW, "H", "3.3V"},  {"U2.1", POW, "H", "3.3V"}, {"R1.1", POW, "H", "3.3V"},
                {"RST", NotHit, NotHit, NotHit}, {"U1", NotHit, NotHit, NotHit}};
  for (const Judged& j : judged) {
    EXPECT_EQ(b.U(j.key)->GetData(jSIG), j.sig) << j.key;
    EXPECT_EQ(b.U(j.key)->GetData(jLOGIC), j.logic) << j.key;
    EXPECT_EQ(b.U(j.key)->GetData(jVOLT), j.volt) << j.key;
  }
  EXPECT_EQ(b.U("R1")->GetData(PATHEND_TYPE), ET_RegUpOverVal);
  EXPECT_EQ(b.U("C1")->GetData(PATHEND_TYPE), ET_RType);
  for (const char* start : {"J1.1", "J1.2", "U1.3"}) EXPECT_EQ(b.U(start)->GetData(SearchStatus), End);
  EXPECT_EQ(b.U("U2.3")->GetData(SearchStatus), NotHit);
  // The analysis ran on every part: states, statuses and switched-on outputs.
  EXPECT_EQ(b.U("U2.1")->GetData(stPOW), OK);
  EXPECT_EQ(b.U("U2")->GetData(Status), OK);
  EXPECT_EQ(b.U("U1")->GetData(Status), OK);  // VIN and GND were judged before U1's search
  EXPECT_EQ(b.U("U2.4")->GetData(jSIG), "SIG");
  EXPECT_EQ(b.U("R2.1")->GetData(stLOGIC), NON);

  // A second run finds no start pin it has searched before.
  EXPECT_EQ(Power(b), "--\n");
}

TEST(PowerSearch, FirstPathToReachANetDecidesItsJudgedValues) {
  // Two regulators on one net: the one searched first (object order) wins.
  Board b;
  for (const char* key : {"U1", "U2"}) {
    cUnit* u = b.Part(key, RT_U);
    b.Pin(u, "1", {{jIO, Out}, {jSIG, POW}, {jLOGIC, "H"}, {jVOLT, key == std::string("U1") ? "1.2V" : "2.5V"}});
  }
  b.Net("V", {b.U("U1.1"), b.U("U2.1")});
  b.Finish();
  EXPECT_EQ(PathKeys(cPrjPathSearch::_PathSearch_ObjectList(b.m.ObjectList, b.m.CA, SEARCH_POW)),
            "U1 U1.1 V U2.1 U2\n"
            "U2 U2.1 V\n");  // V is judged POW by then
  EXPECT_EQ(b.U("V")->GetData(jVOLT), "1.2V");
  EXPECT_EQ(b.U("U2.1")->GetData(jVOLT), "2.5V");  // had its own jSIG already
}

TEST(PowerSearch, SwitchedOnOutputsBecomeStartPins) {
  // A U part whose catalogue output is a ground-level supply is switched on
  // after its first search and searched again at once in the GND pass; an
  // IC's high-level supply output waits for the Pow pass.
  Board b;
  cUnit* u = b.Part("U1", RT_U);
  b.Pin(u, "1", {{IO, Out}, {SIG, POW}, {LOGIC, "L"}});
  cUnit* ic = b.Part("U2", RT_IC);
  b.Pin(ic, "1", {{IO, Out}, {SIG, POW}, {LOGIC, "H"}});
  cUnit* x = b.Part("X1", RT_X);
  b.Net("NEG", {b.U("U1.1"), b.Pin(x, "1")});
  b.Net("POS", {b.U("U2.1"), b.Pin(x, "2")});
  b.Finish();
  EXPECT_EQ(Power(b),
            "U1 U1.1 NEG X1.1 X1\n"
            "--\n"
            "U2 U2.1 POS X1.2 X1\n");
  EXPECT_EQ(b.U("POS")->GetData(jLOGIC), "H");
  EXPECT_EQ(b.U("NEG")->GetData(jLOGIC), "L");
}

TEST(PowerSearch, SupplyAndGroundCrossOnlyResistorsUnderAHundredOhms) {
  // A supply output, high or low, on one side of a resistor and an IC pin on
  // the other: the supply reaches the pin only through a resistor too small
  // to be a pull-up or pull-down.
  struct Case {
    const char* value;
    bool crossed;
  } cases[] = {{"99", true},   {"10", true},  {"100", false}, {"330", false},
               {"1K", false},  {"4K7", false}, {"open", false}, {"", false}};
  for (const Case& c : cases)
    for (const char* level : {LV_H, LV_L}) {
      const std::string what = std::string(c.value) + " to " + level;
      Board b;
      cUnit* reg = b.Part("U1", RT_U);
      b.Pin(reg, "1", {{jIO, Out}, {jSIG, POW}, {jLOGIC, level}, {jVOLT, level == std::string(LV_H) ? "3.3V" : GND}});
      cUnit* r = b.TwoPin("R1", RT_R, {{VALUE, c.value}});
      b.Net("SUPPLY", {b.U("U1.1"), b.U("R1.1")});
      b.Net("PULLED", {b.U("R1.2"), b.Pin(b.Part("U2", RT_IC), "1")});
      b.Finish();
      Power(b);
      EXPECT_EQ(b.U("PULLED")->GetData(jLOGIC), c.crossed ? level : NotHit) << what;
      EXPECT_EQ(r->GetData(PATHEND_TYPE), c.crossed ? NotHit : ET_RegUpOverVal) << what;
    }
}

TEST(PowerSearch, ASwitchEndsTheSearchesUnlessItsPinsAreJoined) {
  // A reset button SW1 from a pulled-up line to ground, and a power switch
  // SW2 from a 3.3 V output to an IC's supply pin. Joining a switch's two
  // pins by a connection record closes it for the check.
  for (bool closed : {false, true}) {
    Board b;
    cUnit* reg = b.Part("U1", RT_U);
    b.Pin(reg, "1", {{jIO, Out}, {jSIG, POW}, {jLOGIC, LV_H}, {jVOLT, "3.3V"}});
    b.Pin(reg, "2", {{jIO, Out}, {jSIG, POW}, {jLOGIC, LV_L}, {jVOLT, GND}});
    cUnit* ic = b.Part("U2", RT_IC);
    b.Pin(ic, "1", {{IO, In}});
    b.Pin(ic, "2", {{IO, In}, {SIG, POW}});
    b.TwoPin("R1", RT_R, {{VALUE, "4.7K"}});
    cUnit* reset = b.TwoPin("SW1", "SW");
    cUnit* power = b.TwoPin("SW2", "SW");
    b.Net("VCC", {b.U("U1.1"), b.U("R1.1"), b.U("SW2.1")});
    b.Net("GND", {b.U("U1.2"), b.U("SW1.2")});
    b.Net("RESET", {b.U("R1.2"), b.U("U2.1"), b.U("SW1.1")});
    b.Net("VSW", {b.U("SW2.2"), b.U("U2.2")});
    if (closed)
      for (const char* sw : {"SW1", "SW2"}) b.Connect(b.U(std::string(sw) + ".1"), b.U(std::string(sw) + ".2"));
    b.Finish();
    Power(b);
    const std::string what = closed ? "closed" : "open";
    EXPECT_EQ(b.U("RESET")->GetData(jSIG), closed ? POW : NotHit) << what;
    EXPECT_EQ(b.U("VSW")->GetData(jVOLT), closed ? "3.3V" : NotHit) << what;
    EXPECT_EQ(b.U("U2.2")->GetData(jVOLT), closed ? "3.3V" : NotHit) << what;
    if (!closed) {
      for (cUnit* sw : {reset, power}) EXPECT_EQ(sw->GetData(PATHEND_TYPE), ET_RType);
      // The signal search from the line stops at the button as well.
      EXPECT_EQ(PathKeys(cPrjPathSearch::_PathSearch_ObjectList(b.m.ObjectList, b.m.CA, SEARCH_ALL)),
                "U2 U2.1 RESET R1.2 R1 R1.1 VCC\n"
                "U2 U2.1 RESET SW1.1 SW1\n"
                "U2 U2.2 VSW SW2.2 SW2\n"
                "SW1 SW1.1 RESET R1.2 R1 R1.1 VCC\n"
                "SW1 SW1.1 RESET U2.1 U2\n"
                "SW1 SW1.2 GND\n"
                "SW2 SW2.1 VCC\n"
                "SW2 SW2.2 VSW U2.2 U2\n");
    }
  }
}

TEST(Drivers, TwoPinPartsOfUnknownTypesAreTheOnesPassedAsWires) {
  Board b;
  // Keyed by their type and a 1, except the jumper RST, which has no number.
  for (const char* rtype : {"J", "R", "L", "C", "FB", "F", "JP", "X", "Q", "IC", "CN", "Z", "D", "U", "SW"})
    b.TwoPin(rtype + std::string("1"), rtype);
  for (const char* key : {"J2", "J3", "J4"}) b.TwoPin(key, "J");
  b.TwoPin("RST", "RST");
  b.Part("J5", "J", {{PinCount, "3"}});  // ends the searches by its pin count
  b.TwoPin("J6", "J", {{IMP, "0"}});     // not fitted: ends them too
  b.Part("TP1", "TP", {{PinCount, "1"}});
  using Found = std::vector<std::pair<std::string, std::vector<std::string>>>;
  EXPECT_EQ(PartsPassedAsWires(b.m.UA), (Found{{"J", {"J1", "J2", "J3", "J4"}}, {"RST", {"RST"}}}));
}

TEST(SignalSearch, StartsFromEveryUnsearchedPinOfActivePartsAndStopsAtPowerNets) {
  Board b;
  PowerBoard(b);
  Power(b);
  EXPECT_EQ(PathKeys(cPrjPathSearch::_PathSearch_ObjectList(b.m.ObjectList, b.m.CA, SEARCH_ALL)),
            "U1 U1.1 VIN\n"
            "U1 U1.2 GND\n"
            "U2 U2.1 VCC3\n"
            "U2 U2.2 GND\n"
            "U2 U2.3 RST R1.2 R1 R1.1 VCC3\n"
            "U2 U2.4 SO R2.1 R2 R2.2 SO2\n");
  // J1's pins and U1.3 were started from in the power search; R1, R2 and C1
  // are never searched.
  EXPECT_EQ(b.U("R2.1")->GetData(SearchStatus), NotHit);
  EXPECT_EQ(b.U("SO2")->GetData(PATHEND_TYPE), ET_NonConnect);
  EXPECT_EQ(b.U("RST")->GetData(jSIG), NotHit);  // no values copied in this mode
}

TEST(Drivers, ObjectListWithoutPartsAndUnknownModesFindNothing) {
  Board b;
  b.Net("N", {});
  b.Finish();
  EXPECT_EQ(cPrjPathSearch::_PathSearch_ObjectList(b.m.ObjectList, b.m.CA, SEARCH_GND)->count, 0);
  Board c;
  PowerBoard(c);
  EXPECT_EQ(cPrjPathSearch::_PathSearch_ObjectList(c.m.ObjectList, c.m.CA, "Other")->count, 0);
}

TEST(Drivers, MovedPathsFollowTheReceiversOwnAndLeaveTheSourceEmpty) {
  cULList to, from;
  to.Add(ts::list({ts::net("A")}));
  from.Add(ts::list({ts::net("B")}));
  from.Add(ts::list({ts::net("C"), ts::net("D")}));
  MovePaths(&to, &from);
  EXPECT_EQ(PathKeys(&to), "A\nB\nC D\n");
  EXPECT_EQ(to.count, 3);
  EXPECT_EQ(from.count, 0);
  from.Add(ts::list({ts::net("E")}));  // the source stays usable
  MovePaths(&to, &from);
  EXPECT_EQ(PathKeys(&to), "A\nB\nC D\nE\n");
  EXPECT_EQ(to.last->prev->prev->prev->prev, to.first);
}

// Every unit's entries, the again flags and the paths, for comparing runs.
std::string Snapshot(Board& b, cULList* paths) {
  std::string s = PathKeys(paths);
  for (cULPart* p = b.m.UA->first->next; p; p = p->next) {
    for (cInfo* i = p->unit->first->next; i; i = i->next) s += i->CAT + "=" + i->VAL + ";";
    s += "\n";
  }
  for (cCon* c = b.m.CA->first->next; c; c = c->next) s += c->again ? "1" : "0";
  return s;
}

// A board of chained resistors, ICs and regulators with shared nets, made the
// same way for the same seed.
void TangledBoard(Board& b, unsigned seed) {
  auto next = [&seed](int mod) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(mod));
  };
  const int nets = 40;
  std::vector<std::vector<cUnit*>> on_net(nets);
  const char* types[] = {RT_R, RT_R, RT_C, RT_IC, RT_U, RT_L};
  for (int i = 0; i < 60; ++i) {
    const char* rt = types[next(6)];
    cUnit* p = b.Part(std::string(rt) + std::to_string(i), rt, {{VALUE, next(2) ? "100" : "4.7K"}});
    const int pins = rt == std::string(RT_IC) ? 4 : 2;
    p->SetData(PinCount, std::to_string(pins));
    for (int k = 1; k <= pins; ++k) {
      cUnit* pin = b.Pin(p, std::to_string(k));
      if (rt == std::string(RT_U) && k == 1)
        for (auto e : {std::make_pair(jIO, Out), std::make_pair(jSIG, POW)}) pin->SetData(e.first, e.second);
      if (rt == std::string(RT_U) && k == 1) pin->SetData(jLOGIC, next(3) ? "H" : "L");
      if (rt == std::string(RT_IC) && k == 4)
        for (auto e : {std::make_pair(IO, Out), std::make_pair(SIG, POW), std::make_pair(LOGIC, "H")})
          pin->SetData(e.first, e.second);
      on_net[static_cast<size_t>(next(nets))].push_back(pin);
    }
  }
  for (int n = 0; n < nets; ++n) {
    cUnit* net = b.Net("N" + std::to_string(n), {});
    for (cUnit* pin : on_net[static_cast<size_t>(n)]) {
      b.Connect(net, pin);
      b.Connect(b.U(pin->GetData(DEVKEY)), pin);
    }
  }
  b.Finish();
}

TEST(Drivers, ResettingOnlyWhatTheLastSearchMarkedMatchesResettingTheWholeArray) {
  for (unsigned seed : {1u, 7u, 42u}) {
    Board quick, whole;
    TangledBoard(quick, seed);
    TangledBoard(whole, seed);
    cULList* a = new cULList;
    cULList* b = new cULList;
    for (const char* mode : {SEARCH_GND, SEARCH_POW, SEARCH_ALL}) {
      a->AddRange(cPrjPathSearch::_PathSearch_ObjectList(quick.m.ObjectList, quick.m.CA, mode));
      cSearchState full(whole.m.CA, false);
      b->AddRange(cPrjPathSearch::_PathSearch_ObjectList(whole.m.ObjectList, whole.m.CA, mode, &full));
    }
    EXPECT_GT(a->count, 20) << seed;
    EXPECT_EQ(Snapshot(quick, a), Snapshot(whole, b)) << seed;
  }
}

}  // namespace
