// The README's device list and rule list are the ones the tables and
// databases give now.
#include <gtest/gtest.h>

#include "tests/support/testsupport.h"
#include "tools/devicelist/device_list.h"
#include "tools/devicelist/rule_list.h"

namespace {

std::string Readme() { return ts::ReadText(std::string(TARVEX_SOURCE_DIR) + "/README.md"); }

TEST(ReadmeDeviceList, ReadmeListsTheDevicesTheTablesAndDatabasesKnow) {
  std::string want, error, have;
  ASSERT_TRUE(DeviceList(std::string(TARVEX_BIN_DIR) + "/", want, error)) << error;
  ASSERT_TRUE(CurrentDeviceList(Readme(), have)) << "README.md has no device list between its markers";
  EXPECT_EQ(have, want) << "run: build/tools/tarvex_devicelist README.md build/bin/";
}

TEST(ReadmeDeviceList, ListNamesEveryFamilyAndTheDatabaseModels) {
  std::string list, error;
  ASSERT_TRUE(DeviceList(std::string(TARVEX_BIN_DIR) + "/", list, error)) << error;
  for (const char* word : {"XC6220****M", "`EP3C`", "`XC6SLX`", "M25P*MN", "`PC28F`", "DS90CR285*MT",
                           "HDR-EC26", "XC6SLX9-2TQG144C", "ACycIII.db", "ACycIIIConfig.db"})
    EXPECT_NE(list.find(word), std::string::npos) << word << "\n" << list;
  std::string out;
  EXPECT_FALSE(ReplaceDeviceList("no markers", list, out));
}

TEST(ReadmeRuleList, ReadmeListsEveryRuleOfTheTables) {
  std::string want, error, have;
  ASSERT_TRUE(RuleList(want, error)) << error;
  ASSERT_TRUE(MarkedText(Readme(), kRuleListBegin, kRuleListEnd, have))
      << "README.md has no rule list between its markers";
  EXPECT_EQ(have, want) << "run: build/tools/tarvex_devicelist README.md build/bin/";
}

// A rule the judging never records is listed under its family's "Not
// judged", one it records above it.
TEST(ReadmeRuleList, RulesNoRunRecordsStandUnderNotJudged) {
  std::string list, error;
  ASSERT_TRUE(RuleList(list, error)) << error;
  struct Case {
    const char* family;
    const char* title;
    bool judged;
  };
  const Case cases[] = {
      {"`ACycIII`", u8"`MSEL電圧判定`", false},      {"`ACycIII`", u8"`Config：nCEO接続`", false},
      {"`ACycIII`", u8"`AS：DATA[0]ダンパ接続`", false}, {"`ACycIII`", u8"`AS：ASDO接続`", true},
      {"`XSprtnVI`", u8"`コンフィグモード`", true},     {"`XSprtnVI`", u8"`CCLKのIC接続`", false},
      {"`MEM`", u8"`nHOLDのPullUp接続`", false},       {"`MEM`", u8"`nWPのPullDown接続`", true},
  };
  for (const Case& c : cases) {
    const size_t family = list.find(c.family);
    ASSERT_NE(family, std::string::npos) << c.family;
    const size_t next_family = list.find("\n- **", family);
    const size_t not_judged = list.find("Not judged", family);
    const size_t title = list.find(c.title, family);
    ASSERT_LT(title, next_family) << c.title;
    EXPECT_EQ(title < not_judged, c.judged) << c.title;
  }
}

TEST(ReadmeRuleList, RowWithoutNoteAndNoteWithoutRowAreRefused) {
  static constexpr RuleRow rows[] = {{"F", "first", "k"}, {"F", "second", "k"}};
  const RuleTable table{rows};
  constexpr RuleNote one[] = {{"first", "asks one thing", true}};
  constexpr RuleNote stray[] = {{"first", "a", true}, {"second", "b", false}, {"third", "c", true}};
  constexpr RuleNote both[] = {{"second", "asks two", false}, {"first", "asks one", true}};
  std::string list, error;
  EXPECT_FALSE(FamilyRuleList({"**F**:", &table, one}, list, error));
  EXPECT_NE(error.find("second"), std::string::npos) << error;
  error.clear();
  EXPECT_FALSE(FamilyRuleList({"**F**:", &table, stray}, list, error));
  EXPECT_NE(error.find("third"), std::string::npos) << error;
  ASSERT_TRUE(FamilyRuleList({"**F**:", &table, both}, list, error)) << error;
  EXPECT_EQ(list,
            "- **F**:\n  - `first`: asks one.\n  - Not judged (rows of the table that no run records):\n"
            "    - `second`: asks two.\n");
}

}  // namespace
