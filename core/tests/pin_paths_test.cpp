// Collecting the stored paths through a pin, turned to start at the pin, with
// and without the index of the path list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/keys.h"
#include "core/pin_paths.h"
#include "tests/support/testsupport.h"

namespace {

using ts::net;
using ts::part;
using ts::pin;

std::vector<std::string> Keys(cULList* pl) {
  std::vector<std::string> out;
  for (cUnitList* l = pl->first->next; l; l = l->next) out.push_back(ts::keys(l));
  return out;
}

cULList* Paths(std::initializer_list<cUnitList*> paths) {
  cULList* pl = new cULList;
  for (cUnitList* p : paths) pl->Add(p);
  return pl;
}

// A over net N1 through the series resistor R to net N2 and part B.
struct SeriesBoard {
  cUnit *A = part("A"), *A1 = pin("A", "1"), *N1 = net("N1"), *R = part("R"), *R1 = pin("R", "1"),
        *R2 = pin("R", "2"), *N2 = net("N2"), *B = part("B"), *B1 = pin("B", "1");
  cULList* pl = Paths({ts::list({A, A1, N1, R1, R, R2, N2, B1, B})});
};

TEST(CopyKeyedReversed, ReversesUpToTheFirstKeylessUnitFromTheEnd) {
  EXPECT_EQ(ts::keys(ts::list({part("A"), part("B"), part("C")})->CopyKeyedReversed()), "C B A");
  EXPECT_EQ(ts::keys(ts::list({part("A"), new cUnit, part("C")})->CopyKeyedReversed()), "C");
  EXPECT_EQ(cUnitList().CopyKeyedReversed()->count, 0);
}

TEST(CollectPinPaths, SeriesResistorGivesEachPinItsOwnSide) {
  SeriesBoard b;
  cPathIndex index(b.pl);
  struct Case {
    cUnit* pin;
    std::vector<std::string> paths;
  } cases[] = {
      {b.R1, {"R R.1 N1 A.1 A"}},  // entered here: the beginning, reversed
      {b.R2, {"R R.2 N2 B.1 B"}},  // left here: the remainder
      {b.A1, {"A A.1 N1 R.1 R R.2 N2 B.1 B"}},
      {b.B1, {"B B.1 N2 R.2 R R.1 N1 A.1 A"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Keys(CollectPinPaths(c.pin, b.pl)), c.paths) << c.pin->GetData(KEY);
    EXPECT_EQ(Keys(CollectPinPaths(c.pin, index)), c.paths) << c.pin->GetData(KEY);
  }
}

TEST(CollectPinPaths, PathsWithoutThePinBesideItsPartGiveNothing) {
  cUnit *A = part("A"), *A1 = pin("A", "1"), *N = net("N"), *U1 = pin("U", "1");
  cULList* pl = Paths({
      ts::list({A, A1, N, U1}),        // the pin ends the path
      ts::list({N, U1, N}),            // neither neighbour belongs to U
      ts::list({A, A1}),               // not on the path at all
      ts::list({net("U.1"), A, A1}),   // a net with the KEY is not the pin
  });
  EXPECT_TRUE(Keys(CollectPinPaths(U1, pl)).empty());
  EXPECT_TRUE(Keys(CollectPinPaths(U1, cPathIndex(pl))).empty());
  EXPECT_TRUE(Keys(CollectPinPaths(U1, new cULList)).empty());
}

TEST(CollectPinRefPaths, StartAndEndPathsOfAPinOrPart) {
  cUnit *A = part("A"), *A1 = pin("A", "1"), *N = net("N"), *B = part("B"), *B1 = pin("B", "1");
  cULList* pl = Paths({ts::list({A, A1, N, B1, B}), ts::list({B, B1, N, A1, A}), ts::list({A})});
  cPathIndex index(pl);
  struct Case {
    cUnit* unit;
    std::vector<std::string> paths;
  } cases[] = {
      {A1, {"A A.1 N B.1 B", "A A.1 N B.1 B"}},
      {B, {"B B.1 N A.1 A", "B B.1 N A.1 A"}},
      {N, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Keys(CollectPinRefPaths(c.unit, pl)), c.paths) << c.unit->GetData(KEY);
    EXPECT_EQ(Keys(CollectPinRefPaths(c.unit, index)), c.paths) << c.unit->GetData(KEY);
  }
}

TEST(CollectPinRefPaths, MatchesTheVeryUnitNotAnEqualOne) {
  cUnit *A = part("A"), *A1 = pin("A", "1"), *twin = pin("A", "1"), *N = net("N");
  cULList* pl = Paths({ts::list({A, twin, N})});
  EXPECT_EQ(CollectPinRefPaths(A1, pl)->count, 0);
  EXPECT_EQ(CollectPinRefPaths(twin, pl)->count, 1);
}

TEST(PathIndex, KeepsListOrderAndListsAPathOncePerKey) {
  cUnit *A = part("A"), *A1 = pin("A", "1"), *A2 = pin("A", "2"), *N = net("N");
  cUnitList* first = ts::list({A, A1, N, A2, A});
  cUnitList* second = ts::list({A, A2, N});
  cULList* pl = Paths({first, second});
  cPathIndex index(pl);
  ASSERT_EQ(index.Paths("A").size(), 2u);
  EXPECT_EQ(index.Paths("A")[0], pl->first->next);
  EXPECT_EQ(index.Paths("A")[1], pl->last);
  EXPECT_TRUE(index.Paths("N").empty());  // nets are never looked up
  EXPECT_TRUE(index.Paths("Z").empty());
}

}  // namespace
