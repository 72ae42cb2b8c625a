// The bill-of-materials step's work on models built in memory.
#include "steps/convert/lorvane/lorvane.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "tests/support/testsupport.h"

namespace {

using ts::unit;

// Every Ref unit onto every other unit of its DEVKEY, walked.
void PlainCopy(cUnitList* ua) {
  // The first Ref of a DEVKEY decides, because it overwrites later Refs before their turn comes.
  // For S.U1 the first Ref has VALUE "first" and no MODEL; the second Ref takes both over, its own
  // "second" is lost, and it then hands on the same values.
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
  // S.R1.1 stands before its Ref, so a copy that only looked ahead would miss it. S.X and S.Y have
  // no DEVKEY; both read as NotHit and so count as sharing one, which makes S.Y a target of S.X.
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
  // Two separate models, because both copies change the units in place.
  cUnitList* fast = Design();
  cUnitList* plain = Design();
  cLorvane()._CopyRefDataToDevKey(fast);
  PlainCopy(plain);
  for (cULPart *f = fast->first->next, *p = plain->first->next; f && p; f = f->next, p = p->next)
    EXPECT_EQ(ts::entries(f->unit), ts::entries(p->unit));
  // Fixed values for S.R1.1, since the comparison above would also pass if neither copy did
  // anything. Its Ref has no MAKER, and that reads as NotHit on the pin as well.
  EXPECT_EQ(fast->first->next->unit->GetData(MAKER), NotHit);
  EXPECT_EQ(fast->first->next->unit->GetData(MODEL), "RC");
}

TEST(Lorvane, ConvMergesBomRowsThenCopiesToPins) {
  ts::TempDir dir;
  // R1 comes twice to show that the later row wins, and R9 matches no unit of the model.
  ts::WriteText(dir / "a.csv", "R1,10k,RC0603,MakerA,1\nR1,22k,RC0603,MakerA,0\nR9,1k,X,Y,1\n");
  // a.net is never written: the step must pass over entries that are not BOM, or Conv would fail
  // on opening it.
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
  // The second R1 row decides, giving 22k and IMP 0. MODEL and IMP keep their places in the unit,
  // while VALUE and MAKER, new to it, are appended.
  EXPECT_EQ(ts::entries(part),
            "KEY=S.R1;DEVKEY=S.R1;TYPE=Ref;MODEL=RC0603;IMP=0;VALUE=22k;MAKER=MakerA;");
  // No row names the pin; its values come from the part through the shared DEVKEY, which requires
  // the merge to be finished before the copy starts.
  EXPECT_EQ(ts::entries(pin),
            "KEY=S.R1.1;DEVKEY=S.R1;TYPE=Pin;MODEL=RC0603;MAKER=MakerA;VALUE=22k;IMP=0;");
  // A part without a row keeps its netlist data and gains no empty VALUE or MAKER.
  EXPECT_EQ(ts::entries(c1), "KEY=S.C1;DEVKEY=S.C1;TYPE=Ref;MODEL=C0603;IMP=1;");
}

// An empty Model cell takes the netlist's model away, and is named; but only
// where its row has the last word on a fitted part: a cell a later row
// fills, or a part not fitted, takes nothing from the board.
TEST(Lorvane, AnEmptyModelCellIsNamedWhereItDecidesAFittedPart) {
  // The verb is singular, so this fits messages about one row; the case with four parts spells out
  // its text in full.
  const std::string taken = " has an empty Model cell: U1 (line ";
  struct Bom {
    const char* text;
    const char* format;  // "" for the project's columns
  };
  struct Case {
    const char* what;
    std::vector<Bom> boms;
    std::string says;   // in the line about U1's file, "" for no such line
    const char* model;  // U1's in the end
  } cases[] = {
      {"an empty cell", {{"U1,v,,mk,1\n", ""}}, "1 row" + taken + "1, netlist model M1)", ""},
      {"a cell of blanks", {{"U1,v, \t,mk,1\n", ""}}, "1 row" + taken + "1, netlist model M1)", " \t"},
      {"a row cut short before its Model cell", {{"U1,v\n", ""}}, "1 row" + taken + "1, netlist model M1)", ""},
      {"no Model column", {{"U1,v,x,mk,1\n", "0 0 1 -1 3 4"}}, "", "M1"},
      {"a cell a later row fills", {{"U1,v,,mk,1\nU1,v,M9,mk,1\n", ""}}, "", "M9"},
      {"a cell that empties an earlier row's", {{"U1,v,M9,mk,1\nU1,v,,mk,1\n", ""}},
       "1 row" + taken + "2, netlist model M1)", ""},
      {"a cell a later file without a Model column leaves", {{"U1,v,,mk,1\n", ""}, {"U1,v,x,mk,1\n", "0 0 1 -1 3 4"}},
       "1 row" + taken + "1, netlist model M1)", ""},
      {"a part not fitted", {{"U1,v,,mk,0\n", ""}}, "", ""},
      {"a part a later row takes off the board", {{"U1,v,,mk,1\nU1,v,,mk,0\n", ""}}, "", ""},
      {"a part the netlist gives no model, beside U1", {{"U0,v,,mk,1\nU1,v,,mk,1\n", ""}},
       "1 row" + taken + "2, netlist model M1)", ""},
      {"many parts", {{"U1,v,,mk,1\nU2,v,,mk,1\nU3,v,,mk,1\nU4,v,,mk,1\n", ""}},
       "4 rows have an empty Model cell: U1 (line 1, netlist model M1), U2 (line 2, netlist model M2), U3 (line 3, "
       "netlist model M3) and 1 more;", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ts::TempDir dir;
    cUnitList* files = ts::list({});
    // The list order is the merge order, so b1.csv has the last word over b0.csv.
    for (size_t i = 0; i < c.boms.size(); ++i) {
      const std::string name = "b" + std::to_string(i) + ".csv";
      ts::WriteText(dir / name, c.boms[i].text);
      cUnit* entry = unit({{FTYPE, BOM}, {FILEPATH, name}, {SYMBOL, "S"}});
      if (*c.boms[i].format) entry->SetData(FORMAT, c.boms[i].format);
      files->Add(entry);
    }
    cUnit* prj = unit({{PrjDrive, ""}, {PrjDir, dir.path()}, {SetBOMRowStart, "0"}, {SetBOMColRef, "0"},
                       {SetBOMColVal, "1"}, {SetBOMColModel, "2"}, {SetBOMColMaker, "3"}, {SetBOMColImp, "4"}});
    cUnitList* ua = ts::list({unit({{KEY, "S.U0"}, {DEVKEY, "S.U0"}, {TYPE, Ref}, {REF, "U0"}})});
    for (const char* n : {"1", "2", "3", "4"})
      ua->Add(unit({{KEY, std::string("S.U") + n},
                    {DEVKEY, std::string("S.U") + n},
                    {TYPE, Ref},
                    {REF, std::string("U") + n},
                    {MODEL, std::string("M") + n},
                    {IMP, "1"}}));
    testing::internal::CaptureStderr();
    ASSERT_TRUE(cLorvane().Conv(files, ua, prj));
    const std::string err = testing::internal::GetCapturedStderr();
    // Needed for the cases that expect silence: a search for an empty `says` would succeed on any
    // output.
    EXPECT_EQ(err.find("an empty Model cell") != std::string::npos, !c.says.empty()) << err;
    if (!c.says.empty()) {
      EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }
    // The message and the merge are separate: a part with fit 0 is not named, yet its empty cell
    // still replaces M1 with "". A column set to -1 is what leaves M1 in place.
    EXPECT_EQ(ua->SearchUnit(KEY, "S.U1")->GetData(MODEL), c.model);
  }
}

}  // namespace
