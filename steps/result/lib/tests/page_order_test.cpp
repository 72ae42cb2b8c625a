// Name runs, natural key order, pin-name order and the selections of the
// result pages.
#include "steps/result/lib/page_order.h"
#include "steps/result/lib/pin_icons.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "tests/support/testsupport.h"

namespace {

// Fixes the orders and selections that the result pages rely on. Small lists are built from keys
// or pin names, passed to a sort that reorders them in place or to a selection that returns a new
// list, and flattened to a string for comparison. Brackets in the flattened text keep runs and
// paths apart, so a split in the wrong place shows. Ties and unknown modes are covered as well,
// since they decide what order a page keeps.
std::string Joined(const std::vector<std::string>& runs) {
  std::string out;
  for (const auto& r : runs) out += "[" + r + "]";
  return out;
}

cUnitList* Keys(std::initializer_list<const char*> keys) {
  cUnitList* l = new cUnitList;
  for (const char* k : keys) l->Add(ts::unit({{KEY, k}}));
  return l;
}

cUnitList* Pins(std::initializer_list<const char*> names) {
  cUnitList* l = new cUnitList;
  for (const char* n : names) l->Add(ts::pin("U1", n));
  return l;
}

std::string PinNames(cUnitList* l) {
  std::string out;
  // The walk starts behind `first`, which is the list's head node and carries no unit to print.
  for (cULPart* p = l->first->next; p; p = p->next) out += (out.empty() ? "" : " ") + p->unit->GetData(PIN);
  return out;
}

TEST(SplitAlnum, RunsOfDigitsAndNonDigits) {
  const struct {
    const char* text;
    const char* runs;
  } cases[] = {
      {"", ""},         {"U", "[U]"},           {"U10A", "[U][10][A]"}, {"1V8", "[1][V][8]"},
      {"GND", "[GND]"}, {"B.U10", "[B.U][10]"}, {"電源3", "[電源][3]"},
  };
  for (const auto& c : cases) EXPECT_EQ(Joined(SplitAlnum(c.text)), c.runs) << c.text;
}

TEST(SortUnitsByKey, NaturalOrderOnTheFirstTwoRunsStable) {
  const struct {
    std::initializer_list<const char*> keys;
    const char* mode;
    const char* sorted;
  } cases[] = {
      {{"U10", "U2", "U1"}, "up", "U1 U2 U10"},
      {{"U1", "U10", "U2"}, "down", "U10 U2 U1"},
      {{"C1B", "C1A"}, "up", "C1B C1A"},
      {{"9K", "10K"}, "up", "10K 9K"},
      {{"GND2", "GND", "R1"}, "up", "GND GND2 R1"},
      {{"U2", "U1"}, "sideways", "U2 U1"},
      {{"U2", "C3", "U1", "C1"}, "up", "C1 C3 U1 U2"},
  };
  // The second run compares as a number, so U2 comes before U10, while the first compares as text,
  // so 10K comes before 9K. C1B and C1A agree in [C] and [1]; the third run is not looked at and
  // they keep their list order. A missing second run sorts first, as GND before GND2, and an
  // unknown mode leaves the list as it is.
  for (const auto& c : cases) {
    cUnitList* l = Keys(c.keys);
    SortUnitsByKey(l, c.mode);
    EXPECT_EQ(ts::keys(l), c.sorted) << c.mode;
  }
}

TEST(SortPinsByName, BallNamesNumbersAndTies) {
  const struct {
    std::initializer_list<const char*> names;
    const char* sorted;
  } cases[] = {
      {{"A1", "B2", "A10", "A2", "AA1"}, "A1 A2 A10 AA1 B2"},
      {{"B2", "A10", "A2", "AA1"}, "A2 A10 AA1 B2"},
      {{"3", "10", "1"}, "1 3 10"},
      {{"VCC", "2", "1"}, "VCC 1 2"},  // a name that is no number reads 0
      {{}, ""},
  };
  // Ball names go by their letters as text and then by number, which puts AA1 after A10 but before
  // B2.
  for (const auto& c : cases) {
    cUnitList* l = Pins(c.names);
    SortPinsByName(l, "up");
    EXPECT_EQ(PinNames(l), c.sorted);
  }
  // Equal numbers leave the sort in the reverse of their list order.
  cUnit* first = ts::unit({{KEY, "a"}, {PIN, "1"}});
  cUnit* second = ts::unit({{KEY, "b"}, {PIN, "1"}});
  cUnitList* l = ts::list({first, second});
  SortPinsByName(l, "up");
  EXPECT_EQ(ts::keys(l), "b a");
}

TEST(SortPinsByName, DownReversesBothComparisons) {
  // Down turns round the letters and the numbers alike: B1 leads, and A10 comes before A2.
  cUnitList* balls = Pins({"A2", "B1", "A10"});
  SortPinsByName(balls, "down");
  EXPECT_EQ(PinNames(balls), "B1 A10 A2");
  cUnitList* numbers = Pins({"2", "10", "1"});
  SortPinsByName(numbers, "down");
  EXPECT_EQ(PinNames(numbers), "10 2 1");
}

TEST(Selections, PartsOfOneTypeSortedAndPinsOfOneDevice) {
  cUnit* u10 = ts::part("U10");
  u10->SetData(RTYPE, IC);
  cUnit* u2 = ts::part("U2");
  u2->SetData(RTYPE, IC);
  cUnit* pin_ic = ts::pin("U2", "1");
  pin_ic->SetData(RTYPE, IC);
  cUnit* lower = ts::part("U3");
  lower->SetData(RTYPE, "ic");
  // U3 is left out because "ic" differs from IC in case, and the pin U2.1 because it is not a
  // part, although its type matches.
  cUnitList* ua = ts::list({u10, pin_ic, lower, u2, ts::pin("U2", "3"), ts::pin("U10", "1"), ts::pin("U2", "2")});
  EXPECT_EQ(ts::keys(SelectUnitsByRType(ua, IC)), "U2 U10");
  EXPECT_EQ(ts::keys(SelectPinsOfDevice(u2, ua)), "U2.1 U2.2 U2.3");
  // A device without pins gives an empty list, not null, so callers can read its count directly.
  EXPECT_EQ(SelectPinsOfDevice(ts::part("Q9"), ua)->count, 0);
}

std::string PathKeys(cULList* paths) {
  std::string out;
  for (cUnitList* p = paths->first->next; p; p = p->next) out += "[" + ts::keys(p) + "]";
  return out;
}

TEST(CollectNetPaths, CutsEachPathAtTheNetRunningAwayFromIt) {
  cUnit* n1 = ts::net("N1");
  cULList paths;
  paths.Add(ts::list({ts::part("R1"), ts::pin("R1", "1"), n1, ts::pin("U1", "3"), ts::part("U1")}));
  paths.Add(ts::list({ts::part("R2"), ts::pin("R2", "1"), ts::net("N2")}));
  paths.Add(ts::list({n1, ts::pin("U2", "1"), ts::part("U2")}));
  paths.Add(ts::list({ts::part("U3"), ts::pin("U3", "1"), n1}));
  // A path through N1 gives two lists that both start at N1: the part before it read backwards,
  // then the part after it read forwards. Where N1 is the first or last unit, one of the two is
  // just [N1]. The second path does not hold N1 and adds nothing, so three paths give six lists.
  EXPECT_EQ(PathKeys(CollectNetPaths(n1, &paths)),
            "[N1 R1.1 R1][N1 U1.3 U1]"
            "[N1][N1 U2.1 U2]"
            "[N1 U3.1 U3][N1]");
  cULList none;
  EXPECT_EQ(CollectNetPaths(n1, &none)->count, 0);
}

TEST(PinIcons, EveryPinIsRebuiltFromItsEndWordsAndOtherUnitsKeepTheirRows) {
  cUnit* pin = ts::pin("U1", "1");
  pin->SetData(Linked, "L");
  pin->SetData(R_TERMS, "NonConnect");
  pin->SetData(PATH_TERMS, "old");
  cUnit* net = ts::net("N1");
  net->SetData(PATH_TERMS, "kept");
  cUnitList* ua = ts::list({pin, net});
  MakePathTermsIcons(ua);
  const std::string row = pin->GetData(PATH_TERMS);
  EXPECT_EQ(row, "<A Href=L Title=\"U1.1\"><img src = \"($DATA_DIR)($IMAGE_DIR)NonConnect.bmp\"></A>");
  EXPECT_EQ(net->GetData(PATH_TERMS), "kept");
  // A second run must rebuild the same text and not append to it; the "old" value was likewise
  // replaced, not extended.
  MakePathTermsIcons(ua);
  EXPECT_EQ(pin->GetData(PATH_TERMS), row);
}

}  // namespace
