// The in-memory model: units, unit lists, connections, pins and objects.
#include <gtest/gtest.h>

#include "core/connection.h"
#include "core/keys.h"
#include "core/object.h"
#include "core/record_pool.h"
#include "core/unit_list.h"
#include "tests/support/testsupport.h"

namespace {

using ts::part;
using ts::pin;

// GetData answers the text "NotHit" both for a missing key and for a key that was given that very
// text, so a caller cannot tell the two apart from the result.
TEST(Unit, MissingKeyReadsNotHit) {
  cUnit u;
  EXPECT_EQ(u.GetData("X"), "NotHit");
  u.SetData("X", "NotHit");
  EXPECT_EQ(u.GetData("X"), "NotHit");
  EXPECT_EQ(u.GetData(""), "NotHit");  // the sentinel is never found
}

// Writing under the empty key must append a real entry, counted like the others. The sentinel at
// the head of the entries must neither take the value nor answer for the key.
TEST(Unit, EmptyKeyIsAnOrdinaryKey) {
  cUnit u;
  u.SetData("", "1");
  EXPECT_EQ(u.GetData(""), "1");
  EXPECT_EQ(u.count, 1);
}

// An entry keeps the place of its first writing: A is written again after B, yet still stands
// before it. A new entry carries the mark "NotHit", printed after the slash.
TEST(Unit, SetDataOverwritesInPlaceAndAppendsWithNotHitMark) {
  cUnit u;
  u.SetData("A", "1");
  u.SetData("B", "2");
  u.SetData("A", "3");
  EXPECT_EQ(ts::marked_entries(&u), "A=3/NotHit;B=2/NotHit;");
  EXPECT_EQ(u.count, 2);
}

// A mark may arrive before its value. The entry then exists but GetData still reads "NotHit", as
// for a missing key; the later SetData fills in the value and leaves the mark alone.
TEST(Unit, SetActDataAppendsWithNotHitValue) {
  cUnit u;
  u.SetActData("K", "<ssNot>");
  EXPECT_EQ(u.GetData("K"), "NotHit");
  EXPECT_EQ(ts::marked_entries(&u), "K=NotHit/<ssNot>;");
  u.SetData("K", "v");
  EXPECT_EQ(ts::marked_entries(&u), "K=v/<ssNot>;");
}

// L is in both units: its value goes from 9 to 2 while its own mark <ssContain> stays. K is new in
// the target, so it is appended behind L with the mark "NotHit", not with the <ssNot> of its
// source.
TEST(Unit, AddRangeCopiesValuesButNotMarks) {
  cUnit from, into;
  from.SetData("K", "1");
  from.SetData("L", "2");
  from.SetActData("K", "<ssNot>");
  into.SetData("L", "9");
  into.SetActData("L", "<ssContain>");
  into.AddRange(&from);
  EXPECT_EQ(ts::marked_entries(&into), "L=2/<ssContain>;K=1/NotHit;");
  EXPECT_EQ(ts::marked_entries(&from), "K=1/<ssNot>;L=2/NotHit;");
}

TEST(Unit, KeysAreExactBytes) {
  cUnit u;
  u.SetData("Key", "1");
  u.SetData("KEY", "2");
  u.SetData(" KEY", "3");
  EXPECT_EQ(u.count, 3);
  EXPECT_EQ(u.GetData("KEY"), "2");
}

TEST(UnitList, SearchUnitFindsFirstMatchOrMakesAFreshPlaceholder) {
  cUnit* a = ts::unit({{KEY, "A"}});
  cUnit* b1 = ts::unit({{KEY, "B"}, {"N", "1"}});
  cUnit* b2 = ts::unit({{KEY, "B"}, {"N", "2"}});
  cUnitList* l = ts::list({a, b1, b2});
  EXPECT_EQ(l->SearchUnit(KEY, "B"), b1);
  // Each miss gives a new unit, so what a caller writes into one placeholder cannot turn up in the
  // next. The placeholder is not put into the list either: its count stays 3.
  cUnit* miss1 = l->SearchUnit(KEY, "C");
  cUnit* miss2 = l->SearchUnit(KEY, "C");
  EXPECT_NE(miss1, miss2);
  EXPECT_EQ(ts::marked_entries(miss1), "TYPE=NULL/NotHit;");
  EXPECT_EQ(miss1->GetData(KEY), "NotHit");
  EXPECT_EQ(l->count, 3);
  // "NotHit" finds the first unit that lacks the key.
  EXPECT_EQ(l->SearchUnit("N", "NotHit"), a);
}

TEST(UnitList, SearchOnEmptyListGivesPlaceholder) {
  cUnitList l;
  EXPECT_TRUE(IsPlaceholder(l.SearchUnit(KEY, "X")));
  EXPECT_EQ(l.count, 0);
}

// The index must pick the same unit as the linear search. For "NotHit" both b, which stores that
// text, and a, which has no KEY, are matches, so the one standing first wins: b in this list. For
// "B" it is c, not d.
TEST(UnitList, IndexAgreesWithSearchUnit) {
  cUnit* a = ts::unit({{"N", "1"}});
  cUnit* b = ts::unit({{KEY, "NotHit"}});
  cUnit* c = ts::unit({{KEY, "B"}});
  cUnit* d = ts::unit({{KEY, "B"}});
  cUnitList* l = ts::list({b, a, c, d});
  cUnitIndex idx(l, KEY);
  for (const char* v : {"B", "NotHit", "Z"}) {
    cUnit* want = l->SearchUnit(KEY, v);
    cUnit* got = idx.Search(v);
    // Two misses give two different placeholder units, so here only their kind can be compared,
    // not the pointers.
    if (IsPlaceholder(want))
      EXPECT_TRUE(IsPlaceholder(got)) << v;
    else
      EXPECT_EQ(got, want) << v;
  }
  // With a in front, the unit without a KEY must win over the one that stores "NotHit".
  cUnitList* l2 = ts::list({a, b});
  EXPECT_EQ(cUnitIndex(l2, KEY).Find("NotHit"), a);
}

// A null unit still gives a node with a unit behind it, so code walking the list can read
// node->unit without a null check.
TEST(UnitList, AddOfNullAppendsAnEmptyUnit) {
  cUnitList l;
  l.Add(nullptr);
  ASSERT_EQ(l.count, 1);
  EXPECT_EQ(l.last->unit->count, 0);
}

TEST(UnitList, RemoveLastAndClearKeepTheUnits) {
  cUnitList l;
  // On an empty list this must do nothing: the sentinel stays and the count does not fall below 0.
  l.RemoveLast();
  EXPECT_EQ(l.count, 0);
  cUnit* a = part("A");
  cUnitList* held = ts::list({a, part("B"), part("C")});
  cUnitList* other = ts::list({a});
  // Clear drops the nodes only. Unit A is still readable through the other list, and last must be
  // back at the sentinel so that the next Add starts a proper chain.
  held->Clear();
  EXPECT_EQ(held->count, 0);
  EXPECT_EQ(held->last, held->first);
  EXPECT_EQ(held->first->next, nullptr);
  EXPECT_EQ(ts::keys(other), "A");
  held->Add(a);
  EXPECT_EQ(ts::keys(held), "A");
}

// The reversed list has its own nodes but points at the same units, so a change to a unit shows in
// both lists.
TEST(UnitList, CopyUAOrderReplaceReversesWithTheSameUnits) {
  cUnit* a = part("A");
  cUnitList* l = ts::list({a, part("B"), part("C")});
  cUnitList* r = CopyUAOrderReplace(l);
  EXPECT_EQ(ts::keys(r), "C B A");
  EXPECT_EQ(r->last->unit, a);
  EXPECT_EQ(CopyUAOrderReplace(new cUnitList)->count, 0);
}

TEST(UnitList, InsertAfterKeyAtHeadMiddleAndTail) {
  struct Case {
    const char* after;
    const char* want;
  } cases[] = {{"A", "A X B C"}, {"B", "A B X C"}, {"C", "A B C X"}, {"Z", "A B C"}};
  for (const auto& c : cases) {
    cUnitList* l = ts::list({part("A"), part("B"), part("C")});
    // The probe is a loose node outside the list; the place is found by the KEY of its unit, not
    // by the node itself. For "Z" no node matches and X is not inserted.
    cULPart probe(part(c.after), nullptr, nullptr);
    l->InsertAfterKey(&probe, part("X"));
    EXPECT_EQ(ts::keys(l), c.want) << c.after;
    // Turning the list round must lose no node: "A X B C" and "C B X A" have the same length.
    EXPECT_EQ(ts::keys(CopyUAOrderReplace(l)).size(), ts::keys(l).size()) << c.after;
    // the tail stays right, so appending still works
    l->Add(part("T"));
    EXPECT_EQ(ts::keys(l), std::string(c.want) + " T") << c.after;
  }
}

TEST(UnitList, InsertAfterKeyUsesTheFirstNodeWithTheKey) {
  cUnitList* l = ts::list({part("A"), part("B"), part("A")});
  cULPart probe(part("A"), nullptr, nullptr);
  l->InsertAfterKey(&probe, part("X"));
  EXPECT_EQ(ts::keys(l), "A X B A");
  EXPECT_EQ(l->count, 4);
}

// The nodes of the inserted list are copied. Adding to the source or clearing it afterwards must
// not reach into the target, though the insertion took place at the target's tail.
TEST(UnitList, InsertedListStaysIndependentOfItsSource) {
  cUnitList* l = ts::list({part("A"), part("B")});
  cUnitList* ins = ts::list({part("X"), part("Y")});
  cULPart probe(part("B"), nullptr, nullptr);
  l->InsertListAfterKey(&probe, ins);
  EXPECT_EQ(ts::keys(l), "A B X Y");
  EXPECT_EQ(l->count, 4);
  ins->Add(part("Z"));
  ins->Clear();
  EXPECT_EQ(ts::keys(l), "A B X Y");
  // X and Y went in behind the last node, so the tail must have moved to Y for T to land after it.
  // The reversed copy then shows the whole order.
  l->Add(part("T"));
  EXPECT_EQ(ts::keys(CopyUAOrderReplace(l)), "T Y X B A");
}

// Add takes a snapshot of the nodes and the name: B, added to the source later, does not appear.
// The units are shared, so V set on a is seen through the stored list.
TEST(ULList, AddStoresACopyWithTheSameUnits) {
  cUnit* a = part("A");
  cUnitList* p = ts::list({a});
  p->name = "[os]";
  cULList ll;
  ll.Add(p);
  p->Add(part("B"));
  ASSERT_EQ(ll.count, 1);
  EXPECT_EQ(ts::keys(ll.last), "A");
  EXPECT_EQ(ll.last->name, "[os]");
  a->SetData("V", "1");
  EXPECT_EQ(ll.last->first->next->unit->GetData("V"), "1");
  ll.AddEmpty();
  ll.AddEmpty();
  EXPECT_EQ(ll.count, 3);
  EXPECT_EQ(ll.last->count, 0);
  // Of the three lists the last is two steps from the first real one, which checks the back links
  // made by AddEmpty.
  EXPECT_EQ(ll.last->prev->prev, ll.first->next);
}

// Add receives both units but leaves A and B null. Code that needs the units must link them itself
// after storing, as the tests below do.
TEST(Connections, StoredConnectionsHoldKeysOnly) {
  cConList cl;
  cUnit* a = part("A");
  cUnit* b = pin("A", "1");
  cl.Add(a, b, "A", "A.1");
  ASSERT_EQ(cl.count, 1);
  EXPECT_EQ(cl.last->A, nullptr);
  EXPECT_EQ(cl.last->B, nullptr);
  EXPECT_EQ(cl.last->keyB, "A.1");
  // The again flag is set on the source to show that AppendCopy does not carry it over.
  cCon flagged(a, b, "K1", "K2", true, nullptr, nullptr);
  cl.AppendCopy(&flagged);
  EXPECT_FALSE(cl.last->again);
  cConList copy;
  copy.AddRange(&cl);
  EXPECT_EQ(copy.count, 2);
  EXPECT_EQ(copy.first->next->keyA, "A");
  EXPECT_EQ(copy.last->keyA, "K1");
}

TEST(Connections, SearchConOthersFollowsBothEndsByKey) {
  cUnit* n = ts::net("N");
  cUnit* p1 = pin("U1", "1");
  cUnit* p2 = pin("U1", "2");
  cUnit* twin = ts::net("N");  // another object with the same KEY
  cConList cl;
  // Add keeps only the keys, so the ends are linked by hand.
  auto link = [&](cUnit* a, cUnit* b) {
    cl.Add(a, b, a->GetData(KEY), b->GetData(KEY));
    cl.last->A = a;
    cl.last->B = b;
  };
  link(n, p1);
  link(p2, twin);
  link(n, n);  // self-connection: B only
  // The first connection matches at A and gives U1.1. The second matches at B, through the twin's
  // equal KEY, and gives U1.2. The self-connection matches at both ends but adds N just once.
  EXPECT_EQ(ts::keys(cl.SearchConOthers(n)), "U1.1 U1.2 N");
  EXPECT_EQ(cl.SearchConOthers(ts::net("lonely"))->count, 0);
}

TEST(Connections, InitAgainMarksEveryEndInListOrderAndClearAgainFlagsResetsCrossings) {
  cUnit* n = ts::net("N");
  cUnit* p1 = pin("U1", "1");
  cUnit* p2 = pin("U1", "2");
  p2->SetData(Passed, True);
  cConList cl;
  cl.Add(n, p1, "N", "U1.1");
  // The linked unit differs from the stored keyA "N" on purpose: InitAgain writes to the linked
  // units and does not go by the keys.
  cl.last->A = p2;  // first end written is p2, then p1
  cl.last->B = p1;
  cl.last->again = true;
  cl.Add(nullptr, nullptr, "N", "X");  // unlinked ends are passed over
  cl.last->A = n;
  cl.InitAgain(Passed, False);
  EXPECT_EQ(p2->GetData(Passed), False);
  EXPECT_EQ(p1->GetData(Passed), False);
  EXPECT_EQ(n->GetData(Passed), False);
  EXPECT_EQ(cl.first->GetKeyA(), "");  // the sentinel has no units to mark
  cl.ClearAgainFlags();
  EXPECT_FALSE(cl.first->next->again);
}

// The stored pin copies the pointers as they are at the time of Add. A path added through the
// source is therefore visible in it, while giving the source another unit later is not.
TEST(Pins, AddSharesUnitAndListsButNotName) {
  cPin src;
  src.name = "X";
  src.unit = pin("U1", "1");
  cPinList pl;
  pl.Add(&src);
  cPin* stored = pl.last;
  EXPECT_EQ(stored->name, "");
  EXPECT_EQ(stored->unit, src.unit);
  src.paths->AddEmpty();
  EXPECT_EQ(stored->paths->count, 1);
  src.unit = part("other");
  EXPECT_NE(stored->unit, src.unit);
}

// An equal KEY is not enough for U2P. A miss gives a new pin each time, and its unit is a
// placeholder, which is how a caller can recognise the miss.
TEST(Pins, U2PMatchesByIdentityNotKey) {
  cUnit* u = pin("U1", "1");
  cPin src;
  src.unit = u;
  cPinList pl;
  pl.Add(&src);
  EXPECT_EQ(pl.U2P(u), pl.last);
  cUnit* same_key = pin("U1", "1");
  cPin* miss1 = pl.U2P(same_key);
  cPin* miss2 = pl.U2P(same_key);
  EXPECT_NE(miss1, miss2);
  EXPECT_TRUE(IsPlaceholder(miss1->unit));
}

TEST(Objects, AddWritesObjectTypeIntoTheSharedAttributeUnit) {
  cObject o;
  o.attributes = part("U1");
  cObjectList ol;
  ol.Add(&o);
  EXPECT_EQ(o.attributes->GetData(ObjectType), "NotHit");
  EXPECT_EQ(ol.last->attributes, o.attributes);
  cObject typed;
  typed.attributes = part("U2");
  // The type is set before the entries are counted, so adding the object to the list must bring no
  // further entry into its attributes.
  typed.SetType(Part);
  int before = typed.attributes->count;
  ol.Add(&typed);
  EXPECT_EQ(typed.attributes->count, before);
  EXPECT_EQ(ol.last->GetType(), "Part");
  cObjectList all;
  all.AddRange(&ol);
  EXPECT_EQ(all.count, 2);
  EXPECT_EQ(GetFirstMember(all.last), typed.attributes);
}

// Steps that make and drop temporary lists of units (a page's scratch lists,
// a pin's collected paths) must not grow: what they give back serves the
// next, and dropping lists keeps their units and the shared sentinel unit.
TEST(RecordPool, RecordsGivenBackServeTheNextOnes) {
  auto make_and_drop = [] {
    std::vector<cUnit*> units;
    cULList* lists = new cULList;
    for (int k = 0; k < 100; ++k) {
      // Odd rounds give the list a sentinel of its own, even ones use the shared one, so both
      // kinds are dropped together.
      cUnitList* l = k % 2 ? new cUnitList : new cUnitList(cOnSharedSentinel{});
      for (int i = 0; i < 10; ++i) {
        units.push_back(ts::unit({{KEY, "U" + std::to_string(i)}, {VALUE, "1"}}));
        l->Add(units.back());
      }
      lists->Append(l);
    }
    // This frees the lists but not their units, which is why the units are also kept in the
    // vector: they are read and deleted from there.
    DeleteLists(lists);
    for (cUnit* u : units) {
      EXPECT_EQ(u->GetData(VALUE), "1");
      // The chain is freed from its head, sentinel entry included, while the unit still points at
      // it. The next pointer must be read before the delete.
      for (cInfo* i = u->first; i;) {
        cInfo* after = i->next;
        delete i;
        i = after;
      }
      delete u;
    }
  };
  // The first run may cut new memory for its records. The figure is taken after it, so the 20
  // further runs must live wholly on records given back.
  make_and_drop();
  const size_t cut = RecordBytesCut();
  for (int round = 0; round < 20; ++round) make_and_drop();
  EXPECT_EQ(RecordBytesCut(), cut);
  // Many lists share this unit as their head, so an entry left in it would show up in all of them.
  EXPECT_EQ(SharedSentinelUnit()->count, 0);
  EXPECT_EQ(SharedSentinelUnit()->first->next, nullptr);
}

}  // namespace
