// The README's device list and rule list are the ones the tables and
// databases give now.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/keys.h"
#include "core/list_files.h"
#include "platform/platform.h"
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
                           "HDR-EC26", "XC6SLX9-2TQG144C", "ACycIII.db", "ACycIIIConfig.db",
                           "XCL62xx_M (SOT-25: 1 VIN, 2 VSS, 3 CE, 4 NC, 5 VOUT)"})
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

// Whether the list names the title (both in backticks) in the block of the
// family, above its "Not judged"; false with a failure when it is not there.
bool ListedAsJudged(const std::string& list, const std::string& family, const std::string& title) {
  const size_t at = list.find(family);
  const size_t next_family = list.find("\n- **", at);
  const size_t not_judged = list.find("Not judged", at);
  const size_t found = at == std::string::npos ? at : list.find(title, at);
  EXPECT_LT(found, next_family) << family << " " << title;
  return found < not_judged;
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
  for (const Case& c : cases) EXPECT_EQ(ListedAsJudged(list, c.family, c.title), c.judged) << c.title;
}

// Every record of a real run stands in the list as judged: a rule marked
// as not judged that the judging does record shows here. The sample runs in
// each configuration mode of its two FPGAs, so that the rules of every mode
// are recorded, as far as its packages have the pins.
TEST(ReadmeRuleList, EveryRuleTheSampleRecordsIsListedAsJudged) {
  std::string list, error;
  ASSERT_TRUE(RuleList(list, error)) << error;
  const std::pair<const char*, const char*> modes[] = {
      {"AS", "MasterSerial"}, {"PS", "SlaveSerial"}, {"AP", "MasterSelectMAP"}, {"AS", "SlaveSelectMAP"}};
  std::set<std::string> titles;
  for (const auto& [cyclone, spartan] : modes) {
    ts::TempDir dir;
    ts::CopySample(dir / "sample");
    const std::string lib = dir / "sample/lib/board_lib.txt";
    std::string text = ts::ReadText(lib);
    for (const auto& [key, mode] : {std::pair<std::string, std::string>{"ACycIII_ConfigMode:", cyclone},
                                    {"XSprtnVI_ConfigMode:", spartan}}) {
      const size_t at = text.find(key);
      ASSERT_NE(at, std::string::npos) << key;
      text.replace(at + key.size(), text.find(',', at) - at - key.size(), mode);
    }
    ts::WriteText(lib, text);
    const ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/tarvex",
                                    {"--stop-after", "judge", "sample/board.prj"}, dir.path());
    ASSERT_EQ(r.code, 0) << r.out << r.err;
    cUnitList* records = cUL2File::Load(dir / "sample/backup/judge_AllResultList.txt");
    for (cULPart* p = records->first->next; p; p = p->next) {
      std::string family, title;
      if (p->unit->Is(R_TITLE, NotHit)) continue;
      ASSERT_TRUE(platform::Cp932ToUtf8(p->unit->GetData(R_CATEGORY), family));
      ASSERT_TRUE(platform::Cp932ToUtf8(p->unit->GetData(R_TITLE), title));
      if (titles.insert(family + " " + title).second) {
        EXPECT_TRUE(ListedAsJudged(list, "`" + family + "`", "`" + title + "`")) << family << " " << title;
      }
    }
  }
  // Rules of the modes the sample does not declare were recorded too.
  for (const char* title : {u8"ACycIII PS：DCLK接続", u8"ACycIII AP：DCLK接続", u8"XSprtnVI SSerial：DINのIC接続",
                            u8"XSprtnVI MSelMAP：DONEのIC接続", u8"XSprtnVI SSelMAP：DONEのIC接続"})
    EXPECT_TRUE(titles.count(title)) << title;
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
