// The analysis preparation on small models built in memory.
#include "steps/setup/mabrick/analysis_prep.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "tests/support/testsupport.h"

namespace {

using ts::net;
using ts::part;
using ts::pin;
using ts::unit;

// Links a connection to its units as the load does.
void connect(cConList* ca, cUnit* a, cUnit* b) {
  // MarkNonConnectNets counts connections by keyA and keyB but writes its marks through A and B.
  // The keys are therefore read from the same units that are set as the two ends.
  ca->Add(a, b, a->GetData(KEY), b->GetData(KEY));
  ca->last->A = a;
  ca->last->B = b;
}

// Every entry of every unit, for comparing whole arrays.
std::string dump(cUnitList* ua) {
  // One line per unit keeps the unit boundaries in the text, so an entry that is added, moved or
  // reordered changes the result.
  std::string out;
  for (cULPart* q = ua->first->next; q; q = q->next) {
    for (cInfo* i = q->unit->first->next; i; i = i->next) out += i->CAT + "=" + i->VAL + ";";
    out += "\n";
  }
  return out;
}

TEST(PinCount, CountsPinsByDevkeyWhereverTheyStand) {
  cUnit* ic = part("U1");
  cUnit* bare = part("U2");
  // One pin stands before its part and thirteen come after the net, so a count that relied on pins
  // following their part would miss some.
  cUnitList* ua = ts::list({pin("U1", "1"), ic, bare, net("N1")});
  for (int i = 2; i <= 14; ++i) ua->Add(pin("U1", std::to_string(i)));
  // A Net unit sharing the DEVKEY is no pin of the part.
  ua->Add(unit({{TYPE, Net}, {KEY, "X"}, {DEVKEY, "U1"}}));
  bare->SetData(PinCount, "7");  // left by an earlier run
  Add_PinCountMax2Unit(ua);
  EXPECT_EQ(ic->GetData(PinCount), "14");
  // The numbers are compared as integers. Compared as text, "9" would beat "14" and the maximum
  // would stop at 9.
  EXPECT_EQ(ic->GetData(MaxPinNum), "14");
  // A part without pins gets "0" written in both entries, which also replaces the stale 7.
  EXPECT_EQ(bare->GetData(PinCount), "0");
  EXPECT_EQ(bare->GetData(MaxPinNum), "0");
}

TEST(PinCount, MaxPinNumReadsTheLeadingNumber) {
  cUnit* q = part("Q1");
  cUnit* bga = part("U9");
  // For Q1 the maximum goes from 1 to 12, since "12a" reads as 12, and the 2 after it changes
  // nothing. The count rises by one for each pin whatever its number looks like, so U9 has two
  // pins but a maximum of 0.
  Add_PinCountMax2Unit(ts::list({q, pin("Q1", "1"), pin("Q1", "12a"), pin("Q1", "2"), bga,
                                 pin("U9", "A1"), pin("U9", "B12")}));
  EXPECT_EQ(q->GetData(PinCount), "3");
  EXPECT_EQ(q->GetData(MaxPinNum), "12");
  EXPECT_EQ(bga->GetData(PinCount), "2");
  EXPECT_EQ(bga->GetData(MaxPinNum), "0");  // ball names have no number
}

// The result must come back both as the return value and in *max. The text 99999999999 does not
// fit an int and reads as 0, so it cannot raise the maximum.
TEST(PinCount, StringMax) {
  struct Case {
    std::string buf, max, result;
  } cases[] = {
      {"12", "3", "12"}, {"3", "12", "12"}, {"-5", "0", "0"}, {"7x", "0", "7"},
      {"A1", "4", "4"},  {"99999999999", "0", "0"},
  };
  for (const auto& c : cases) {
    std::string max = c.max;
    EXPECT_EQ(StringMax(c.buf, &max), c.result) << c.buf;
    EXPECT_EQ(max, c.result) << c.buf;
  }
}

TEST(ColumnFormat, SpecificationsByType) {
  cUnit* r = part("R1");
  cUnit* p = pin("R1", "1");
  cUnit* n = net("N1");
  cUnit* term = unit({{TYPE, Term}, {KEY, "T"}});
  cUnit* null = unit({{TYPE, TYPE_NULL}});
  _Set_ColumnFormat(ts::list({r, p, n, term, null}));

  const std::string status = "PowStatus Status stPOWLOGIC ";
  EXPECT_EQ(p->GetData(CF_PIN_STATUS), status);
  EXPECT_EQ(p->GetData(CF_PIN_DETAIL), "KEY MODEL NAME SETUMEI IO SIG LOGIC jSIG jLOGIC jVOLT ");
  // GetData answers NotHit for an absent key, so this shows that a pin gets no part-page specs.
  // The reverse is checked on the part below.
  EXPECT_EQ(p->GetData(CF_OB_STATUS), NotHit);
  EXPECT_EQ(r->GetData(CF_OB_STATUS), status);
  EXPECT_EQ(r->GetData(CF_OB_DETAIL),
            "KEY MODEL VALUE MODEL MAKER IMP TAIATU PACKAGE LIBFILE PinCount MaxPinNum ");
  // The stored spec is CP932 text, so the UTF-8 literal is converted before the comparison.
  EXPECT_EQ(r->GetData(CF_OB_PINLIST),
            ts::Cp932(u8"KEY/KEY PIN/PIN NAME/NAME stDBHIT/DB_Hit IO/IO SIG/正解<br>SIG "
                      u8"jSIG/結果<br>jSIG stPOW/評価<br>POW LOGIC/正解<br>LOGIC "
                      u8"jLOGIC/結果<br>jLOGIC stLOGIC/評価<br>LOGIC VOLT/正解<br>VOLT "
                      u8"jVOLT/結果<br>jVOLT Linked/Linked SETUMEI/端子説明 "
                      u8"PATH_TERMS/パス評価結果 R_TERMS/終端詳細 "));
  for (const char* k : {CF_OB_STATUS, CF_OB_DETAIL, CF_OB_PINLIST})
    EXPECT_EQ(n->GetData(k), r->GetData(k)) << k;
  EXPECT_EQ(r->GetData(CF_PIN_STATUS), NotHit);
  // The count covers the entries given at creation, TYPE and KEY here and TYPE alone below, so an
  // unchanged count means nothing was added.
  EXPECT_EQ(term->count, 2);
  EXPECT_EQ(null->count, 1);
}

TEST(NonConnect, MarksSingleConnectionNetsAndTheirFarEnd) {
  cUnit* lone = net("N_LONE");
  cUnit* pair = net("N_PAIR");
  cUnit* idle = net("N_IDLE");
  cUnit* self = net("N_SELF");
  cUnit* p1 = pin("U1", "1");
  cUnit* p2 = pin("U1", "2");
  cUnit* p3 = pin("U2", "1");
  p1->SetData(R_TERMS, "PU");
  cConList ca;
  connect(&ca, p1, lone);  // the net at end B
  // The pair net stands at end A here and at end B in the next connection. Both touches must add
  // up under its one key, giving two and no mark.
  connect(&ca, pair, p2);
  connect(&ca, p3, pair);
  // Both ends carry the same key, so this counts as one touch and the net is its own far end. That
  // is why it receives NC_ENABLE as well as R_TERMS.
  connect(&ca, self, self);
  EXPECT_TRUE(MarkNonConnectNets(ts::list({lone, pair, idle, self, p1, p2, p3}), &ca));

  EXPECT_EQ(lone->GetData(R_TERMS), NonConnect);
  EXPECT_EQ(p1->GetData(NC_ENABLE), TRUE_MARK);
  EXPECT_EQ(p1->GetData(R_TERMS), NonConnect);  // replaces the earlier value
  EXPECT_EQ(self->GetData(NC_ENABLE), TRUE_MARK);
  EXPECT_EQ(self->GetData(R_TERMS), NonConnect);
  // The pins p2 and p3 have a single connection each, but only Net units are judged by their
  // count. The idle net has none, and zero is not one.
  for (cUnit* u : {pair, idle, p2, p3}) {
    EXPECT_EQ(u->GetData(R_TERMS), NotHit) << u->GetData(KEY);
    EXPECT_EQ(u->GetData(NC_ENABLE), NotHit) << u->GetData(KEY);
  }
}

TEST(NonConnect, NothingMarkedGivesFalse) {
  // Each pin here has just one connection and the net has two, so a true result would mean that
  // pins were judged as nets.
  cUnit* n = net("N1");
  cUnit* a = pin("U1", "1");
  cUnit* b = pin("U2", "1");
  cConList ca;
  connect(&ca, n, a);
  connect(&ca, n, b);
  EXPECT_FALSE(MarkNonConnectNets(ts::list({n, a, b}), &ca));
}

TEST(Mabrick, SecondRunChangesNothing) {
  cModel m;
  cUnit* r = part("R1");
  cUnit* n = net("N1");
  cUnit* p = pin("R1", "1");
  m.UA = ts::list({r, p, n, pin("R1", "2")});
  // This single connection makes N1 a no-connect net, so both runs also pass through the marking
  // and not only the counts and specs.
  connect(m.CA, n, p);
  ASSERT_EQ(MabrickWork(m), 0);
  const std::string once = dump(m.UA);
  ASSERT_EQ(MabrickWork(m), 0);
  // The dump would differ if a second run appended entries instead of overwriting them, or counted
  // on from the old PinCount.
  EXPECT_EQ(dump(m.UA), once);
  EXPECT_EQ(r->GetData(PinCount), "2");
  EXPECT_EQ(p->GetData(NC_ENABLE), TRUE_MARK);
}

}  // namespace
