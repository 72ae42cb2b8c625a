// The signal path search's work on in-memory boards.
#include <gtest/gtest.h>

#include "steps/analysis/grallow/signal_search.h"
#include "steps/analysis/lib/search_drivers.h"
#include "steps/analysis/lib/tests/board_builder.h"

namespace {

using board::Board;
using board::PathKeys;

TEST(Grallow, SignalPathsRunFromActivePartsThroughPassivesToThePowerNets) {
  Board b;
  board::PowerBoard(b);
  // The GND and POW searches fill the path list first, so that the test can tell what GrallowWork
  // appends from what was already there.
  for (const char* mode : {SEARCH_GND, SEARCH_POW})
    b.m.PathList->AddRange(cPrjPathSearch::_PathSearch_ObjectList(b.m.ObjectList, b.m.CA, mode));
  const int power_paths = b.m.PathList->count;
  EXPECT_EQ(GrallowWork(b.m), 0);
  EXPECT_EQ(b.m.PathList->count, power_paths + 6);
  std::string signal;
  int i = 0;
  // The walk starts after the list's head element. The counter skips the power paths, which keep
  // their places at the front, so only the appended signal paths are judged.
  for (cUnitList* p = b.m.PathList->first->next; p; p = p->next, ++i) {
    if (i < power_paths) continue;
    // The unit after the path's own head is the part that begins the path.
    const std::string first = p->first->next->unit->GetData(RTYPE);
    EXPECT_TRUE(first == RT_IC || first == RT_U) << first;
  }
  // An end kind is written only to the unit where a path ends. RST is merely passed on the way
  // through the resistor, while VCC3 stops the walk by its signal type.
  EXPECT_EQ(b.U("RST")->GetData(PATHEND_TYPE), NotHit);
  EXPECT_EQ(b.U("VCC3")->GetData(PATHEND_TYPE), ET_SigType);
}

TEST(Grallow, PassivePartsStartNoSearch) {
  Board b;
  for (const char* rt : {RT_R, RT_C, RT_L}) b.TwoPin(std::string(rt) + "1", rt);
  b.Net("N", {b.U("R1.1"), b.U("C1.1"), b.U("L1.1")});
  b.Finish();
  EXPECT_EQ(GrallowWork(b.m), 0);
  EXPECT_EQ(PathKeys(b.m.PathList), "");
  // The untouched SearchStatus shows that the pin was never taken as a start pin, not just that
  // its search found no path.
  EXPECT_EQ(b.U("R1.1")->GetData(SearchStatus), NotHit);
}

}  // namespace
