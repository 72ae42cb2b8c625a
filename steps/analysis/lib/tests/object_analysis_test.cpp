// The object analysis: pin logic states, part status and output switch-on.
#include <gtest/gtest.h>

#include "steps/analysis/lib/object_analysis.h"
#include "steps/analysis/lib/tests/board_builder.h"
#include "tests/support/testsupport.h"

namespace {

using board::Board;

TEST(PinLogic, CatalogueAgainstJudgedLevel) {
  struct Case {
    const char* logic;
    const char* jlogic;  // null: missing
    const char* st;
  } cases[] = {{"H", nullptr, NON}, {"H", "H", OK}, {"H", "L", NG}, {NON, "H", NON}, {nullptr, "H", NON}};
  // A null leaves its key unset, so a missing LOGIC and a stored NON are separate rows; both end
  // as NON even with a judged "H".
  for (const Case& c : cases) {
    cUnit* p = ts::pin("U1", "1");
    if (c.logic) p->SetData(LOGIC, c.logic);
    if (c.jlogic) p->SetData(jLOGIC, c.jlogic);
    EXPECT_TRUE(cAnalysisObSys::_Analisys_Pin_Logic(p));
    EXPECT_EQ(p->GetData(stLOGIC), c.st);
    EXPECT_FALSE(cAnalysisObSys::_Analisys_Pin_Logic(p)) << "nothing new the second time";
  }
}

TEST(PinLogic, PowerPinGetsPowStateAndNonPinsAreLeftAlone) {
  cUnit* p = ts::unit({{TYPE, Pin}, {SIG, POW}, {LOGIC, "H"}});
  cAnalysisObSys::_Analisys_Pin_Logic(p);
  // With no jLOGIC yet the power state is already NG, while stLOGIC for the same gap is NON, as in
  // the first row of the table above.
  EXPECT_EQ(p->GetData(stPOW), NG);
  p->SetData(jLOGIC, "H");
  EXPECT_TRUE(cAnalysisObSys::_Analisys_Pin_Logic(p));
  EXPECT_EQ(p->GetData(stPOW), OK);
  cUnit* n = ts::net("N");
  EXPECT_FALSE(cAnalysisObSys::_Analisys_Pin_Logic(n));
  EXPECT_EQ(n->GetData(stLOGIC), NotHit);
}

TEST(ObjectAnalysis, StatusFromPowerInputsAndOutputsSwitchedOnOnce) {
  Board b;
  cUnit* ic = b.Part("U1", RT_IC);
  cUnit* vcc = b.Pin(ic, "1", {{IO, In}, {SIG, POW}, {LOGIC, "H"}, {jLOGIC, "H"}});
  cUnit* vio = b.Pin(ic, "2", {{IO, In}, {SIG, POW}, {LOGIC, "H"}});
  cUnit* out = b.Pin(ic, "3", {{IO, Out}, {SIG, POW}, {LOGIC, "H"}});
  cUnit* io = b.Pin(ic, "4", {{IO, IO}, {SIG, "SIG"}, {LOGIC, "H"}});
  cUnit* r = b.TwoPin("R1", RT_R);
  // Marked as an output so that the missing jIO checked at the end cannot be put down to the pin's
  // direction.
  b.U("R1.1")->SetData(IO, Out);
  b.Finish();
  cObject* o = b.Object("U1");
  // True makes _PathSearch_Object search the part again, now with pin 3 as a possible start. The
  // output comes on although pin 2 is still NG.
  EXPECT_TRUE(cAnalysisObSys::_Analisys_ObSys(o));
  EXPECT_EQ(ic->GetData(Status), NG);  // one power input OK, one NG
  EXPECT_EQ(vcc->GetData(stPOW), OK);
  EXPECT_EQ(vio->GetData(stPOW), NG);
  EXPECT_EQ(out->GetData(jIO), Out);
  EXPECT_EQ(out->GetData(jSIG), POW);
  EXPECT_EQ(out->GetData(jLOGIC), "H");
  EXPECT_EQ(io->GetData(jIO), NotHit);
  // The drivers repeat while this returns true, so an unchanged part must give false or their loop
  // would not end.
  EXPECT_FALSE(cAnalysisObSys::_Analisys_ObSys(o));

  // Stands in for a later search that brings the level to pin 2; Status is worked out anew from
  // both power inputs.
  vio->SetData(jLOGIC, "H");
  cAnalysisObSys::_Analisys_ObSys(o);
  EXPECT_EQ(ic->GetData(Status), OK);

  // A resistor gets pin states but no status, and is never switched on.
  EXPECT_TRUE(cAnalysisObSys::_Analisys_ObSys(b.Object("R1")));
  EXPECT_EQ(r->GetData(Status), NotHit);
  EXPECT_EQ(b.U("R1.1")->GetData(stLOGIC), NON);
  EXPECT_EQ(b.U("R1.1")->GetData(jIO), NotHit);
}

TEST(ObjectAnalysis, PartWithoutPowerInputsHasStatusNONAndNetsGiveFalse) {
  Board b;
  cUnit* u = b.Part("U1", RT_U);
  b.Pin(u, "1", {{IO, "In"}});
  cUnit* n = b.Net("N", {b.U("U1.1")});
  b.Finish();
  EXPECT_FALSE(cAnalysisObSys::_Analisys_ObSys(b.Object("U1")));
  // Status has been written although the call returned false, so false does not mean that the part
  // was left untouched.
  EXPECT_EQ(u->GetData(Status), NON);
  EXPECT_FALSE(cAnalysisObSys::_Analisys_ObSys(b.Object("N")));
  EXPECT_EQ(n->GetData(Status), NotHit);
}

}  // namespace
