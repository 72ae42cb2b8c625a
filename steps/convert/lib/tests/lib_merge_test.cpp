// The library merge: the cases of bill-of-materials and library rows, and
// agreement with the plain walk of every row over every unit.
#include "steps/convert/lib/lib_merge.h"

#include <gtest/gtest.h>

#include "core/compare.h"
#include "core/keys.h"
#include "tests/support/testsupport.h"

namespace {

using ts::unit;

// The unit holds one entry, and SetActData gives that entry its mark, so a row's first unit can
// carry both the pattern and the way to compare it.
cUnit* Marked(const std::string& key, const std::string& pattern, const std::string& mark) {
  cUnit* f = unit({{key, pattern}});
  f->SetActData(key, mark);
  return f;
}

// The order of the units matters: the first is the filter, the second the data to write.
void AddRow(cULList* libs, std::initializer_list<cUnit*> units) {
  cUnitList* row = ts::list(units);
  libs->Add(row);
}

TEST(LibMerge, RowsWriteTheirDataIntoMatchingUnitsLaterRowsWinning) {
  cUnit* r1 = unit({{KEY, "S.R1"}, {TYPE, Ref}, {MODEL, "RC0603"}});
  cUnit* r2 = unit({{KEY, "S.R2"}, {TYPE, Ref}});
  cUnit* u1 = unit({{KEY, "S.U1"}, {TYPE, Ref}, {MODEL, "LT1763"}});
  cUnit* vcc = unit({{KEY, "S.VCC"}, {TYPE, Net}});
  cUnitList* ua = ts::list({r1, r2, u1, vcc});
  cULList libs;
  // MODEL is written although its value is empty, so R1 ends with "MODEL=;" in the entry's old
  // place.
  AddRow(&libs, {unit({{KEY, "S.R1"}}), unit({{VALUE, "10k"}, {MODEL, ""}})});
  AddRow(&libs, {unit({{KEY, "S.R1"}}), unit({{VALUE, "22k"}})});
  AddRow(&libs, {unit({{KEY, "S.R9"}}), unit({{VALUE, "1k"}})});
  AddRow(&libs, {Marked(MODEL, "LT*", NotHit), unit({{MAKER, "Linear"}})});
  // Under this mark each "*" stands for one character: "LT**63" fits the six characters of
  // "LT1763".
  AddRow(&libs, {Marked(MODEL, "LT**63", MARK_MOJITANNI), unit({{TAIATU, "20"}})});
  // A filter value of NotHit fits units without a MAKER. U1 already got "Linear" from an earlier
  // row, so it keeps that.
  AddRow(&libs, {Marked(MAKER, NotHit, NotHit), unit({{MAKER, "none"}})});
  AddRow(&libs, {unit({{KEY, "S.R2"}})});  // no data unit: skipped
  cUnitList empty_row;
  libs.Add(&empty_row);
  Add_Lib2Unit(ua, &libs);
  EXPECT_EQ(ts::entries(r1), "KEY=S.R1;TYPE=Ref;MODEL=;VALUE=22k;MAKER=none;");
  EXPECT_EQ(ts::entries(r2), "KEY=S.R2;TYPE=Ref;MAKER=none;");
  EXPECT_EQ(ts::entries(u1), "KEY=S.U1;TYPE=Ref;MODEL=LT1763;MAKER=Linear;TAIATU=20;");
  EXPECT_EQ(ts::entries(vcc), "KEY=S.VCC;TYPE=Net;MAKER=none;");
}

TEST(LibMerge, ARowMatchesOnValuesThatEarlierRowsSet) {
  cUnit* u = unit({{KEY, "S.U1"}, {MODEL, "A"}});
  cULList libs;
  // MODEL is still "A" when this row is tried, and rows are not tried again after the next one
  // sets "B", so "late" must not appear.
  AddRow(&libs, {unit({{MODEL, "B"}}), unit({{MAKER, "late"}})});
  AddRow(&libs, {unit({{MODEL, "A"}}), unit({{MODEL, "B"}})});
  AddRow(&libs, {unit({{MODEL, "B"}}), unit({{VALUE, "set"}})});
  AddRow(&libs, {new cUnit, unit({{IMP, "1"}})});  // no conditions: every unit
  Add_Lib2Unit(ts::list({u}), &libs);
  EXPECT_EQ(ts::entries(u), "KEY=S.U1;MODEL=B;VALUE=set;IMP=1;");
}

// The plain walk: every row tried on every unit.
void PlainMerge(cUnitList* ua, cULList* libs) {
  // Units may form the outer loop because a row reads and writes only the unit at hand; what
  // counts is that each unit meets the rows in list order. The count test must come first, as it
  // guards the steps to the second unit.
  for (cULPart* p = ua->first->next; p; p = p->next)
    for (cUnitList* l = libs->first->next; l; l = l->next)
      if (l->count >= 2 && CompareUnit(l->first->next->unit, p->unit) == 0)
        p->unit->AddRange(l->first->next->next->unit);
}

TEST(LibMerge, AgreesWithThePlainWalkOnMixedFilters) {
  const char* models[] = {"A", "B", "LT1", "LT2", "X"};
  const char* marks[] = {NotHit, MARK_NOT, MARK_CONTAIN, MARK_MOJITANNI};
  auto build = [&](cUnitList* ua, cULList* libs) {
    // Keys repeat after 17 units, so K0 occurs with several models and one row may have to reach
    // several units.
    for (int i = 0; i < 60; ++i)
      ua->Add(unit({{KEY, "K" + std::to_string(i % 17)}, {MODEL, models[i % 5]}}));
    for (int i = 0; i < 80; ++i) {
      cUnit* filter = Marked(i % 3 ? KEY : MODEL,
                             i % 3 ? "K" + std::to_string(i % 19) : models[i % 5], marks[i % 4]);
      // On a KEY filter this adds a second condition (row 7); on a MODEL filter it replaces the
      // pattern (row 21).
      if (i % 7 == 0) filter->SetData(MODEL, "LT*");
      if (i % 11 == 0) filter->SetData(KEY, "K1 K2 ");
      cUnit* data = unit({{VALUE, "v" + std::to_string(i)}});
      // Row 5 sets MODEL to "B", for example, so later MODEL filters must see the changed value,
      // not the one the unit began with.
      if (i % 5 == 0) data->SetData(MODEL, models[(i / 5) % 5]);
      AddRow(libs, {filter, data});
    }
  };
  // Merging changes the units, so each walk needs its own equal set.
  cUnitList fast_ua, plain_ua;
  cULList fast_libs, plain_libs;
  build(&fast_ua, &fast_libs);
  build(&plain_ua, &plain_libs);
  Add_Lib2Unit(&fast_ua, &fast_libs);
  PlainMerge(&plain_ua, &plain_libs);
  int merged = 0;
  for (cULPart *f = fast_ua.first->next, *p = plain_ua.first->next; f && p;
       f = f->next, p = p->next) {
    EXPECT_EQ(ts::entries(f->unit), ts::entries(p->unit));
    // No unit starts with a VALUE and every row writes one, so finding it proves that some row
    // matched.
    merged += f->unit->Find(VALUE) != nullptr;
  }
  EXPECT_GT(merged, 10);  // the mix does match, or the agreement says nothing
}

}  // namespace
