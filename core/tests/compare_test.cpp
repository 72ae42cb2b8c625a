// The filter comparison: each text comparison as a table of patterns, then
// whole filter units.
#include "core/compare.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "tests/support/testsupport.h"

namespace {

// The result is 0 for a match and -1 for a miss, as the comparison functions return it; the three
// pattern tables below share this type.
struct PatternCase {
  std::string pattern, text;
  int result;
};

// The text may run on past the pattern but not stop short of it: "A*C" passes "ABCD" and fails
// "AB", and the empty pattern passes everything. A star takes exactly one byte, so "**" covers a
// two-byte character and "***" runs out of text.
TEST(Compare, MojiTanniMatchesByteByByteWithAnyByteStar) {
  const PatternCase cases[] = {
      {"A*C", "ABC", 0},  {"A*C", "ABCD", 0}, {"A*C", "AB", -1},
      {"A*C", "ABD", -1}, {"", "anything", 0}, {"**", "\x82\xA0", 0},  // one double-byte character
      {"***", "\x82\xA0", -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CompareStrMojiTanni(c.pattern, c.text), c.result) << c.pattern << " / " << c.text;
}

// A pattern without a star must equal the whole text, so "ABC" fails "ABCD". With a star, the
// pieces around it are searched for in order, and two pieces may share a character: "A*A" passes
// the single "A".
TEST(Compare, DrcPiecesOccurInOrderAnchoredNowhere) {
  const PatternCase cases[] = {
      {"ABC", "ABC", 0},    {"ABC", "ABCD", -1}, {"ABC", "", -1},    {"", "", 0},
      {"AB*", "XABY", 0},   {"*AB", "XABY", 0},  {"A*B", "BA", -1},  {"A*B", "AxxB", 0},
      {"A*A", "A", 0},      {"*", "", 0},        {"**", "x", 0},     {"A**B*C", "ABC", 0},
      {"A*B*C", "CBA", -1}, {"LT*", "NotHit", -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CompareDRC(c.pattern, c.text), c.result) << c.pattern << " / " << c.text;
}

// A blank closes an alternative, and text after the last blank is not tried: "AB CD" finds "AB"
// but not "CD", and "AB" alone offers nothing. A second or leading blank closes an empty
// alternative, which matches only an empty text here.
TEST(Compare, DrcListTriesOnlyBlankEndedAlternatives) {
  const PatternCase cases[] = {
      {"AB CD ", "CD", 0}, {"AB CD ", "AB", 0}, {"AB CD", "AB", 0}, {"AB CD", "CD", -1},
      {"AB", "AB", -1},    {"A* ", "AXY", 0},   {"AB  ", "", 0},    {" AB ", "", 0},
      {"AB ", "", -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CompareDRCList(c.pattern, c.text), c.result) << "[" << c.pattern << "] / " << c.text;
}

// Pattern and mark are stored under the same key, the pattern as the data and the mark as its act
// data; the mark picks the comparison used for that entry.
cUnit* Filter(const std::string& key, const std::string& pattern, const std::string& mark) {
  cUnit* f = new cUnit;
  f->SetData(key, pattern);
  f->SetActData(key, mark);
  return f;
}

TEST(Compare, UnitPassesWhenEveryEntryMatchesByItsMark) {
  cUnit* lt = ts::unit({{MODEL, "LT1763"}, {TYPE, Ref}});
  cUnit* bare = ts::unit({{TYPE, Ref}});
  struct Case {
    std::string pattern, mark;
    // Expected results against the unit with a MODEL and the one without. "LT17" passes under
    // MARK_MOJITANNI because a longer text is allowed, while "LT*" under MARK_CONTAIN fails for
    // want of a closing blank.
    int with_model, without_model;
  } cases[] = {
      {"LT*", NotHit, 0, -1},
      {"LT*", MARK_NOT, 0, -1},  // the mark does not invert
      {"LT1*6*", "anything", 0, -1},
      {"LT**63", MARK_MOJITANNI, 0, -1},
      {"LT17", MARK_MOJITANNI, 0, -1},
      {"XX* LT* ", MARK_CONTAIN, 0, -1},
      {"LT*", MARK_CONTAIN, -1, -1},
      {NotHit, NotHit, -1, 0},  // a missing key reads NotHit
  };
  for (const auto& c : cases) {
    const std::string what = c.pattern + " " + c.mark;
    EXPECT_EQ(CompareUnit(Filter(MODEL, c.pattern, c.mark), lt), c.with_model) << what;
    EXPECT_EQ(CompareUnit(Filter(MODEL, c.pattern, c.mark), bare), c.without_model) << what;
  }
}

TEST(Compare, UnitNeedsAllEntriesAndEmptyFilterMatchesAll) {
  cUnit* u = ts::unit({{MODEL, "LT1763"}, {TYPE, Ref}});
  cUnit* both = Filter(MODEL, "LT*", NotHit);
  both->SetData(TYPE, Pin);
  EXPECT_EQ(CompareUnit(both, u), -1);
  // Setting the key again replaces the Pin pattern; if both patterns stayed in the filter, the
  // next comparison could not pass.
  both->SetData(TYPE, Ref);
  EXPECT_EQ(CompareUnit(both, u), 0);
  cUnit* contain_miss = Filter(MODEL, "XX ", MARK_CONTAIN);
  contain_miss->SetData(TYPE, Ref);
  EXPECT_EQ(CompareUnit(contain_miss, u), -1);
  // An empty filter has no entry that could fail, so it passes; a null filter is not treated as an
  // empty one and gives -1, as does a null unit.
  EXPECT_EQ(CompareUnit(new cUnit, u), 0);
  EXPECT_EQ(CompareUnit(nullptr, u), -1);
  EXPECT_EQ(CompareUnit(both, nullptr), -1);
}

}  // namespace
