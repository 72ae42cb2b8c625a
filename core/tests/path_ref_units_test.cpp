// Part units put between neighbouring pins of paths.
#include <gtest/gtest.h>

#include "core/keys.h"
#include "core/project.h"
#include "tests/support/testsupport.h"

namespace {

using ts::net;
using ts::part;
using ts::pin;

// The KEYs of every path after the insertion, one path per entry.
std::vector<std::string> inserted(cUnitList* ua, std::initializer_list<cUnitList*> paths) {
  cULList pl;
  for (cUnitList* p : paths) pl.Add(p);
  cPrjCtrl::_Add_RefUnit2PathList(ua, &pl);
  std::vector<std::string> out;
  for (cUnitList* p = pl.first->next; p; p = p->next) {
    int n = 0;
    for (cULPart* q = p->first->next; q; q = q->next) ++n;
    EXPECT_EQ(n, p->count) << ts::keys(p);
    EXPECT_EQ(p->last->next, nullptr);
    out.push_back(ts::keys(p));
  }
  return out;
}

TEST(RefUnitsInPaths, PartsGoBetweenNeighbouringPins) {
  cUnit *u1 = part("U1"), *u2 = part("U2");
  cUnit *a = pin("U1", "1"), *b = pin("U1", "2"), *c = pin("U1", "3");
  cUnit *q1 = pin("U2", "1"), *q2 = pin("U2", "2");
  cUnit* n = net("N1");
  cUnitList* ua = ts::list({u1, a, b, c, u2, q1, q2, n});
  using V = std::vector<std::string>;
  EXPECT_EQ(inserted(ua, {ts::list({a, b, c})}), (V{"U1.1 U1 U1.2 U1 U1.3"}));
  EXPECT_EQ(inserted(ua, {ts::list({a, q1, q2})}), (V{"U1.1 U1 U2 U2.1 U2 U2.2"}));
  EXPECT_EQ(inserted(ua, {ts::list({u1, a, n, q1, u2}), ts::list({a}), ts::list({})}),
            (V{"U1 U1.1 N1 U2.1 U2", "U1.1", ""}));
}

TEST(RefUnitsInPaths, InsertsWhereTheWalkStandsWhenAPinRepeats) {
  // The pin U1.1 stands twice; its part belongs after the second one, which
  // neighbours U1.2, not after the first.
  cUnit *u1 = part("U1"), *a = pin("U1", "1"), *b = pin("U1", "2");
  cUnit* n = net("N1");
  EXPECT_EQ(inserted(ts::list({u1, a, b, n}), {ts::list({a, n, a, b})}),
            (std::vector<std::string>{"U1.1 N1 U1.1 U1 U1.2"}));
}

TEST(RefUnitsInPaths, UnknownPartInsertsAPlaceholder) {
  cUnit *a = pin("U7", "1"), *b = pin("U7", "2");
  cULList pl;
  pl.Add(ts::list({a, b}));
  cPrjCtrl::_Add_RefUnit2PathList(ts::list({a, b}), &pl);
  cUnitList* p = pl.first->next;
  ASSERT_EQ(p->count, 3);
  EXPECT_TRUE(IsPlaceholder(p->first->next->next->unit));
  EXPECT_EQ(p->last->unit, b);
}

TEST(RefUnitsInPaths, APinStandingForAPartEndsTheWalk) {
  // A damaged netlist can leave a pin whose KEY is another pin's DEVKEY and
  // no part of that KEY: the unit put between the pins is then a pin itself,
  // and the walk must still go on past it.
  cUnit* fake = ts::unit({{TYPE, Pin}, {KEY, "U5"}, {DEVKEY, "U5"}});
  cUnit *a = pin("U5", "1"), *b = pin("U5", "2");
  EXPECT_EQ(inserted(ts::list({fake, a, b}), {ts::list({a, b})}), (std::vector<std::string>{"U5.1 U5 U5.2"}));
}

}  // namespace
