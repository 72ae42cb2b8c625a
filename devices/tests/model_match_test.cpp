// The two match modes and the first-match walk over a model table.
#include "devices/device_table.h"

#include <gtest/gtest.h>

#include "core/keys.h"

namespace {

struct MatchCase {
  const char* model;
  const char* pattern;
  bool match;
};

TEST(AsterSplitMatch, PiecesOccurInOrderAnywhereWithoutOverlap) {
  const MatchCase cases[] = {
      {"M25P16-VMN6TP", "M25P*MN", true},
      {"XM25P80MNW", "M25P*MN", true},  // the start is not anchored
      {"MNM25P", "M25P*MN", false},     // the order counts
      {"ABC", "AB*BC", false},          // after AB only C remains
      {"ABBC", "AB*BC", true},
      {"XEP3CY", "EP3C", true},  // no '*': found anywhere
      {"ep3c16", "EP3C", false},  // bytes compare case-sensitively
      {"", "", true},
      {"", "*", true},
      {"ANY", "**", true},
      {"DS90CR285SLCMT", "DS90CR285*MT", true},
      {"MTDS90CR285", "DS90CR285*MT", false},
      {"", "A", false},
  };
  for (const MatchCase& c : cases) {
    EXPECT_EQ(AsterSplitMatch(c.model, c.pattern), c.match) << c.model << " ~ " << c.pattern;
  }
}

TEST(AsterCountMatch, EachStarIsOneByteAndTheTailIsIgnored) {
  const MatchCase cases[] = {
      {"XC6220B331MR", "XC6220****M", true},  // eleven bytes compared, R ignored
      {"XC6220B331M", "XC6220****M", true},   // exactly the pattern's length
      {"XC6220B33M", "XC6220****M", false},   // one byte short
      {"XC6220B331", "XC6220****M", false},   // shorter: never read past its end
      {"N25Q032A13EF440F", "N25Q*******F4", true},
      {"N25Q128A13ESF4", "N25Q*******SF", true},
      {"N25Q128A13ES", "N25Q*******SF", false},
      {"n25q128a13esf40f", "N25Q*******SF", false},
      {"", "", true},
      {"", "*", false},
      {"X", "*", true},
  };
  for (const MatchCase& c : cases) {
    EXPECT_EQ(AsterCountMatch(c.model, c.pattern), c.match) << c.model << " ~ " << c.pattern;
  }
}

constexpr ModelRow kRows[] = {
    {"AB*CD", "first", AsterSplit0},
    {"AB*", "second", AsterSplit0},
    {"XY**Z", "count", AsterCount0},
    {"QQ", "never", "AsterSplit1"},  // an unknown mode never matches
    {"", "empty", AsterSplit0},
    {"", "empty", AsterCount0},
    {"*", "star", AsterSplit0},
};
// Without the last rows, so a model that nothing matches can be shown.
constexpr ModelRow kRowsWithoutCatchAll[] = {
    {"AB*CD", "first", AsterSplit0},
    {"AB*", "second", AsterSplit0},
    {"XY**Z", "count", AsterCount0},
    {"QQ", "never", "AsterSplit1"},
    {"", "empty", AsterSplit0},
    {"", "empty", AsterCount0},
};

TEST(ModelMatch, TheFirstMatchingRowGivesTheKey) {
  struct Case {
    const char* model;
    const char* key;
  };
  const Case cases[] = {
      {"ABxCD", "first"},  // rows 0 and 1 both match: the earlier wins
      {"ABxx", "second"},
      {"XY12Z-R", "count"},
      {"QQ", "star"},  // the row with an unknown mode is passed over
  };
  for (const Case& c : cases) {
    std::string key = "before";
    EXPECT_TRUE(ModelMatch(key, ModelTable(kRows), c.model)) << c.model;
    EXPECT_EQ(key, c.key) << c.model;
  }
}

TEST(ModelMatch, NoMatchLeavesTheKeyAsItWas) {
  const char* models[] = {"QQ", "XY1Z", "", NotHit, "ab-cd"};
  for (const char* model : models) {
    std::string key = "before";
    EXPECT_FALSE(ModelMatch(key, ModelTable(kRowsWithoutCatchAll), model)) << model;
    EXPECT_EQ(key, "before");
  }
  std::string key = "before";
  EXPECT_FALSE(ModelMatch(key, ModelTable(), "ABCD"));
  EXPECT_EQ(key, "before");
}

// An empty pattern would match every model in both modes, so one such row
// would make every part of a design, even one without a MODEL, a member of
// the family.
TEST(ModelMatch, AnEmptyPatternMatchesNothing) {
  constexpr ModelRow rows[] = {{"", "split", AsterSplit0}, {"", "count", AsterCount0}};
  for (const char* model : {"", "ANY", NotHit}) {
    std::string key;
    EXPECT_FALSE(ModelMatch(key, ModelTable(rows), model)) << model;
  }
}

TEST(FindRuleRow, GivesTheFirstRowWithTheTitleOrMinusOne) {
  constexpr RuleRow rows[] = {{"F", "A", "1"}, {"F", "B", "2"}, {"F", "B", "3"}};
  EXPECT_EQ(FindRuleRow("A", RuleTable(rows)), 0);
  EXPECT_EQ(FindRuleRow("B", RuleTable(rows)), 1);
  EXPECT_EQ(FindRuleRow("b", RuleTable(rows)), -1);
  EXPECT_EQ(FindRuleRow("", RuleTable(rows)), -1);
  EXPECT_EQ(FindRuleRow("A", RuleTable()), -1);
}

}  // namespace
