// The bill-of-materials step's work on models built in memory.
#include "steps/convert/lorvane/lorvane.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "tests/support/testsupport.h"

namespace {

using ts::unit;

// Every Ref unit onto every other unit of its DEVKEY, walked.
void PlainCopy(cUnitList* ua) {
  for (cULPart* r = ua->first->next; r; r = r->next) {
    if (!r->unit->Is(TYPE, Ref)) continue;
    for (cULPart* v = ua->first->next; v; v = v->next)
      if (v != r && v->unit->GetData(DEVKEY) == r->unit->GetData(DEVKEY))
        for (const char* k : {MODEL, MAKER, VALUE, IMP}) v->unit->SetData(k, r->unit->GetData(k));
  }
}

// Parts with and without values, a DEVKEY held by two Refs (two netlists of
// one symbol), a net sharing a part's DEVKEY and a pin of no part.
cUnitList* Design() {
  return ts::list({
      unit({{KEY, "S.R1.1"}, {DEVKEY, "S.R1"}, {TYPE, Pin}}),
      unit({{KEY, "S.R1"}, {DEVKEY, "S.R1"}, {TYPE, Ref}, {MODEL, "RC"}, {IMP, "1"}}),
      unit({{KEY, "S.R1.2"}, {DEVKEY, "S.R1"}, {TYPE, Pin}, {VALUE, "old"}}),
      unit({{KEY, "S.U1"}, {DEVKEY, "S.U1"}, {TYPE, Ref}, {VALUE, "first"}}),
      unit({{KEY, "S.U1.1"}, {DEVKEY, "S.U1"}, {TYPE, Pin}}),
      unit({{KEY, "S.U1"}, {DEVKEY, "S.U1"}, {TYPE, Ref}, {MODEL, "second"}, {VALUE, "second"}}),
      unit({{KEY, "S.Q1"}, {DEVKEY, "S.Q1"}, {TYPE, Net}}),
      unit({{KEY, "S.Q1"}, {DEVKEY, "S.Q1"}, {TYPE, Ref}, {MODEL, "BC847"}}),
      unit({{KEY, "S.TP1"}, {DEVKEY, "S.TP1"}, {TYPE, Pin}}),
      unit({{KEY, "S.X"}, {TYPE, Ref}}),
      unit({{KEY, "S.Y"}, {TYPE, "Other"}}),
  });
}

TEST(Lorvane, CopyToDevKeyEndsAsTheWalkedCopy) {
  cUnitList* fast = Design();
  cUnitList* plain = Design();
  cLorvane()._CopyRefDataToDevKey(fast);
  PlainCopy(plain);
  for (cULPart *f = fast->first->next, *p = plain->first->next; f && p; f = f->next, p = p->next)
    EXPECT_EQ(ts::entries(f->unit), ts::entries(p->unit));
  EXPECT_EQ(fast->first->next->unit->GetData(MAKER), NotHit);
  EXPECT_EQ(fast->first->next->unit->GetData(MODEL), "RC");
}

TEST(Lorvane, ConvMergesBomRowsThenCopiesToPins) {
  ts::TempDir dir;
  ts::WriteText(dir / "a.csv", "R1,10k,RC0603,MakerA,1\nR1,22k,RC0603,MakerA,0\nR9,1k,X,Y,1\n");
  cUnitList* files = ts::list({unit({{FTYPE, NET}, {FILEPATH, "a.net"}}),
                               unit({{FTYPE, BOM}, {FILEPATH, "a.csv"}, {SYMBOL, "S"}})});
  cUnit* prj = unit({{PrjDrive, ""},
                     {PrjDir, dir.path()},
                     {SetBOMRowStart, "0"},
                     {SetBOMColRef, "0"},
                     {SetBOMColVal, "1"},
                     {SetBOMColModel, "2"},
                     {SetBOMColMaker, "3"},
                     {SetBOMColImp, "4"}});
  cUnit* pin = unit({{KEY, "S.R1.1"}, {DEVKEY, "S.R1"}, {TYPE, Pin}, {MODEL, "R0603"}});
  cUnit* part = unit({{KEY, "S.R1"}, {DEVKEY, "S.R1"}, {TYPE, Ref}, {MODEL, "R0603"}, {IMP, "1"}});
  cUnit* c1 = unit({{KEY, "S.C1"}, {DEVKEY, "S.C1"}, {TYPE, Ref}, {MODEL, "C0603"}, {IMP, "1"}});
  ASSERT_TRUE(cLorvane().Conv(files, ts::list({pin, part, c1}), prj));
  EXPECT_EQ(ts::entries(part),
            "KEY=S.R1;DEVKEY=S.R1;TYPE=Ref;MODEL=RC0603;IMP=0;VALUE=22k;MAKER=MakerA;");
  EXPECT_EQ(ts::entries(pin),
            "KEY=S.R1.1;DEVKEY=S.R1;TYPE=Pin;MODEL=RC0603;MAKER=MakerA;VALUE=22k;IMP=0;");
  EXPECT_EQ(ts::entries(c1), "KEY=S.C1;DEVKEY=S.C1;TYPE=Ref;MODEL=C0603;IMP=1;");
}

}  // namespace
