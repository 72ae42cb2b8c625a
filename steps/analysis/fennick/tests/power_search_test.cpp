// The power path search's work on in-memory boards.
#include <gtest/gtest.h>

#include "steps/analysis/fennick/power_search.h"
#include "steps/analysis/lib/tests/board_builder.h"
#include "tests/support/testsupport.h"

namespace {

using board::Board;
using board::PathKeys;

TEST(Fennick, AppendsGroundThenPowerPathsAfterTheLoadedPaths) {
  Board b;
  board::PowerBoard(b);
  // Seeded before the work runs, this path must stay first and unchanged, since the ground and
  // power results are added behind what PathList already holds.
  b.m.PathList->Add(ts::list({b.U("U2"), b.U("U2.3"), b.U("RST")}));
  EXPECT_EQ(FennickWork(b.m), 0);
  EXPECT_EQ(PathKeys(b.m.PathList),
            "U2 U2.3 RST\n"
            "J1 J1.2 GND U1.2 U1\n"
            "J1 J1.2 GND U2.2 U2\n"
            "J1 J1.2 GND C1.2 C1\n"
            "J1 J1.1 VIN U1.1 U1\n"
            "U1 U1.3 VCC3 U2.1 U2\n"
            "U1 U1.3 VCC3 R1.1 R1\n"
            "U1 U1.3 VCC3 C1.1 C1\n");
}

TEST(Fennick, BoardWithoutPowerOutputsGetsPinStatesButNoPaths) {
  Board b;
  cUnit* u = b.Part("U1", RT_IC);
  // The pin carries POW at level H but is an input, so it takes power and gives none; with no
  // output on the board, neither search has a pin to start from.
  b.Pin(u, "1", {{IO, In}, {SIG, POW}, {LOGIC, "H"}});
  b.TwoPin("R1", RT_R, {{VALUE, "100"}});
  b.Net("N", {b.U("U1.1"), b.U("R1.1")});
  b.Finish();
  EXPECT_EQ(FennickWork(b.m), 0);
  EXPECT_EQ(b.m.PathList->count, 0);
  // R1.2 is left off net N, yet it must read NON like the two joined pins.
  for (const char* pin : {"U1.1", "R1.1", "R1.2"}) EXPECT_EQ(b.U(pin)->GetData(stLOGIC), NON) << pin;
  EXPECT_EQ(b.U("U1.1")->GetData(stPOW), NG);
  EXPECT_EQ(b.U("U1")->GetData(Status), NG);
}

}  // namespace
