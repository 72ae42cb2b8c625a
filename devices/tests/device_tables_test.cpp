// The contents of the six built-in device families: sizes, reachability of
// every model row, the Parts' first-match examples, pin and ball lists against
// their pin-definition tables, and the whole dump against a transcription.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/keys.h"
#include "devices/cable_connector_tables.h"
#include "devices/config_flash_bus.h"
#include "devices/cyclone3_tables.h"
#include "devices/lvds_serializer_tables.h"
#include "devices/regulator_tables.h"
#include "devices/spartan6_tables.h"
#include "devices/spi_flash_tables.h"
#include "devices/table_dump.h"
#include "platform/platform.h"
#include "tests/support/testsupport.h"

namespace {

// Checks the built-in tables of the six families from several sides: the complete dump against a
// transcription, stated sizes, the choice of rows by model, and the references between models,
// packages, pin lists and pin definitions. Further tests pin down facts that other code relies on,
// such as fixed pin numbers, neighbouring rule rows and the byte encoding of the texts. Most tests
// loop over a table of cases and use non-fatal checks, so one run shows all the failing cases; a
// fatal check stands where later code would index with the value. The last two tests follow a
// model text to its kind of flash or FPGA and then to the role of a pin.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  // getline drops the line break, so a final one adds no empty line: "a\nb\n" gives two lines and
  // an empty text gives none.
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// The expected file was transcribed from the family descriptions and checked
// by eye, never made from this code; it is UTF-8 like every source file.
TEST(DeviceTables, DumpEqualsTheTranscription) {
  // The dump carries CP932 bytes, so the UTF-8 transcription is converted before the two are
  // compared.
  const std::string expected = ts::Cp932(
      ts::ReadText(std::string(TARVEX_SOURCE_DIR) + "/devices/tests/device_tables.expected"));
  // With nothing to compare, the loop below would pass over every line, so the test stops here
  // with the real cause.
  ASSERT_FALSE(expected.empty());
  const std::vector<std::string> want = Lines(expected);
  const std::vector<std::string> got = Lines(DumpDeviceTables());
  int reported = 0;
  // One row too many shifts all the rows behind it, so the reports stop after ten. The loop ends
  // with the shorter text; the size check below covers the rest.
  for (std::size_t i = 0; i < want.size() && i < got.size() && reported < 10; ++i) {
    if (want[i] != got[i]) {
      // Non-fatal, so the following lines are still compared. The number is i + 1, which is the
      // line as an editor counts it.
      ADD_FAILURE() << "line " << i + 1 << "\n  want: " << platform::ForDisplay(want[i])
                    << "\n  got:  " << platform::ForDisplay(got[i]);
      ++reported;
    }
  }
  // Catches rows missing or added at the end, where every line in common is equal.
  EXPECT_EQ(got.size(), want.size());
}

TEST(DeviceTables, EveryTableHasTheSizeItsFamilyStates) {
  struct Case {
    const char* name;
    std::size_t size;
    // Written by hand and not derived from the table, so a row lost or added by accident shows. A
    // deliberate change needs a new number here and a new transcription.
    std::size_t stated;
  };
  const Case cases[] = {
      {"ACycIII ModelTable", ACycIII::ModelTable.size(), 1},
      {"ACycIII RuleTable", ACycIII::RuleTable.size(), 37},
      {"ACycIII DbColumns", ACycIII::DbColumns.size(), 12},
      {"ACycIII ConfigModeTable", ACycIII::ConfigModeTable.size(), 16},
      {"ACycIII ConfigPinTexts", ACycIII::ConfigPinTexts.size(), 21},
      {"ACycIII SchemeKeys", ACycIII::SchemeKeys.size(), 4},
      {"XSprtnVI ModelTable", XSprtnVI::ModelTable.size(), 1},
      {"XSprtnVI RuleTable", XSprtnVI::RuleTable.size(), 36},
      {"XSprtnVI DbColumns", XSprtnVI::DbColumns.size(), 7},
      {"XSprtnVI ConfigModeTable", XSprtnVI::ConfigModeTable.size(), 4},
      {"XSprtnVI ConfigModeKeys", XSprtnVI::ConfigModeKeys.size(), 4},
      {"XSprtnVI ConfigPinNames", XSprtnVI::ConfigPinNames.size(), 57},
      {"XSprtnVI SkippedBanks", XSprtnVI::SkippedBanks.size(), 6},
      {"MEM RuleTable", MEM::RuleTable.size(), 10},
      {"MEM ModelTable", MEM::ModelTable.size(), 27},
      {"MEM PinDefTable quad", MEM::PinDefTable_quad.size(), 21},
      {"MEM PinDefTable basic", MEM::PinDefTable_basic.size(), 9},
      {"MEM PinOrder SO8", MEM::PinOrder_SO8.size(), 8},
      {"MEM PinOrder N25Q_F4", MEM::PinOrder_N25Q_F4.size(), 10},
      {"MEM PinOrder N25Q_F6_8", MEM::PinOrder_N25Q_F6_8.size(), 9},
      {"MEM PinOrder 24-pin", MEM::PinOrder_24pin.size(), 24},
      {"MEM PinOrder N25Q_12", MEM::PinOrder_N25Q_12.size(), 24},
      {"MEM PinOrder MT25Q_12", MEM::PinOrder_MT25Q_12.size(), 24},
      {"MEM PinOrder N25Q_14_4x6", MEM::PinOrder_N25Q_14_4x6.size(), 24},
      {"MEM PinOrder 16-pin", MEM::PinOrder_16pin.size(), 16},
      {"MEM PinOrder MT25Q_SO16", MEM::PinOrder_MT25Q_SO16.size(), 16},
      {"MEM PinOrder N25Q_SO16", MEM::PinOrder_N25Q_SO16.size(), 16},
      {"MEM PinOrder EPCS_SO8", MEM::PinOrder_EPCS_SO8.size(), 8},
      {"MEM ACycIIIConfig DbColumns", MEM::ACycIIIConfig_DbColumns.size(), 6},
      {"MEM PackageKeys", MEM::PackageKeys.size(), 11},
      {"MEM PinNames", MEM::PinNames.size(), 21},
      {"MEM Packages", MEM::Packages.size(), 11},
      {"TOREX RuleTable", TOREX::RuleTable.size(), 2},
      {"TOREX ModelTable", TOREX::ModelTable.size(), 52},
      {"TOREX PinDefTable", TOREX::PinDefTable.size(), 12},
      {"TOREX PackageKeys", TOREX::PackageKeys.size(), 28},
      {"TOREX PinNames", TOREX::PinNames.size(), 12},
      {"TOREX Packages", TOREX::Packages.size(), 28},
      {"TOREX PinOrder XCL205_7_CR", TOREX::PinOrder_XCL205_7_CR.size(), 9},
      {"TOREX PinOrder XCL208_9", TOREX::PinOrder_XCL208_9.size(), 10},
      {"TOREX PinOrder XCL213_4", TOREX::PinOrder_XCL213_4.size(), 9},
      {"TOREX PinOrder XCL101", TOREX::PinOrder_XCL101.size(), 9},
      {"TOREX PinOrder XCL62xx_M", TOREX::PinOrder_XCL62xx_M.size(), 5},
      {"TOREX PinOrder XCL6220_2_P", TOREX::PinOrder_XCL6220_2_P.size(), 5},
      {"TOREX PinOrder XCL6223_P", TOREX::PinOrder_XCL6223_P.size(), 5},
      {"TOREX PinOrder XCL6220_E", TOREX::PinOrder_XCL6220_E.size(), 6},
      {"TOREX PinOrder XCL6222_E", TOREX::PinOrder_XCL6222_E.size(), 6},
      {"TOREX PinOrder XCL6220_Q", TOREX::PinOrder_XCL6220_Q.size(), 8},
      {"TOREX PinOrder XCL6223_9", TOREX::PinOrder_XCL6223_9.size(), 4},
      {"TOREX PinOrder XCL62xx_G", TOREX::PinOrder_XCL62xx_G.size(), 4},
      {"TOREX PinOrder XCL62xx_N", TOREX::PinOrder_XCL62xx_N.size(), 4},
      {"TOREX PinOrder XCL62xx_7", TOREX::PinOrder_XCL62xx_7.size(), 4},
      {"TOREX PinOrder XCL6201_2_P", TOREX::PinOrder_XCL6201_2_P.size(), 3},
      {"TOREX PinOrder XCL6203_P", TOREX::PinOrder_XCL6203_P.size(), 3},
      {"TOREX PinOrder XCL6201_T", TOREX::PinOrder_XCL6201_T.size(), 3},
      {"TOREX PinOrder XCL6203_T", TOREX::PinOrder_XCL6203_T.size(), 3},
      {"TOREX PinOrder XCL6201_L", TOREX::PinOrder_XCL6201_L.size(), 3},
      {"TOREX PinOrder XCL62xx_D", TOREX::PinOrder_XCL62xx_D.size(), 6},
      {"TOREX PinOrder XCL6202_F", TOREX::PinOrder_XCL6202_F.size(), 3},
      {"TOREX PinOrder XCL6203_F", TOREX::PinOrder_XCL6203_F.size(), 3},
      {"TOREX PinOrder XCL6202_M", TOREX::PinOrder_XCL6202_M.size(), 3},
      {"TOREX PinOrder XCL6203_M", TOREX::PinOrder_XCL6203_M.size(), 3},
      {"TOREX PinOrder XCL6214_M", TOREX::PinOrder_XCL6214_M.size(), 6},
      {"TOREX PinOrder XCL6120_HR", TOREX::PinOrder_XCL6120_HR.size(), 3},
      {"TOREX PinOrder XCL6120_NR", TOREX::PinOrder_XCL6120_NR.size(), 4},
      {"CL ModelTable", CL::ModelTable.size(), 13},
      {"CL RuleTable", CL::RuleTable.size(), 7},
      {"CL PinDefTable", CL::PinDefTable.size(), 35},
      {"CL PackageKeys", CL::PackageKeys.size(), 8},
      {"CL PinNames", CL::PinNames.size(), 35},
      {"CL Packages", CL::Packages.size(), 8},
      {"CL BallOrder VFBGA49", CL::BallOrder_VFBGA49.size(), 49},
      {"CL BallOrder FBGA64", CL::BallOrder_FBGA64.size(), 64},
      {"CL PinOrder DS90CR285_7_FBGA64_TX", CL::PinOrder_DS90CR285_7_FBGA64_TX.size(), 64},
      {"CL PinOrder DS90CR286_8_FBGA64_RX", CL::PinOrder_DS90CR286_8_FBGA64_RX.size(), 64},
      {"CL PinOrder THC63LVD_VFBGA49_TX", CL::PinOrder_THC63LVD_VFBGA49_TX.size(), 49},
      {"CL PinOrder THC63LVD_TSSOP56_TX", CL::PinOrder_THC63LVD_TSSOP56_TX.size(), 56},
      {"CL PinOrder THC63LVD_TSSOP56_RX", CL::PinOrder_THC63LVD_TSSOP56_RX.size(), 56},
      {"CL PinOrder DS90CR216_TSSOP48_TX", CL::PinOrder_DS90CR216_TSSOP48_TX.size(), 48},
      {"CLCN ModelTable", CLCN::ModelTable.size(), 4},
      {"CLCN RuleTable", CLCN::RuleTable.size(), 13},
      {"CLCN PinDefTable", CLCN::PinDefTable.size(), 51},
      {"CLCN PackageKeys", CLCN::PackageKeys.size(), 2},
      {"CLCN PinNames", CLCN::PinNames.size(), 51},
      {"CLCN PinOrder generic", CLCN::PinOrder_generic.size(), 26},
      {"CLCN PinOrder TX_BASE", CLCN::PinOrder_TX_BASE.size(), 26},
      {"CLCN PinOrder TX_MEDIUM", CLCN::PinOrder_TX_MEDIUM.size(), 26},
      {"CLCN PinOrder TX_FULL", CLCN::PinOrder_TX_FULL.size(), 26},
  };
  for (const Case& c : cases) EXPECT_EQ(c.size, c.stated) << c.name;
}

struct Family {
  const char* name;
  // A reference, so the checks run on the real table and not on a copy.
  const ModelTable& models;
};
const Family kFamilies[] = {
    {"ACycIII", ACycIII::ModelTable}, {"XSprtnVI", XSprtnVI::ModelTable},
    {"MEM", MEM::ModelTable},         {"TOREX", TOREX::ModelTable},
    {"CL", CL::ModelTable},           {"CLCN", CLCN::ModelTable},
};

// The row that ModelMatch would take, found by the two modes alone.
int FirstMatchingRow(const ModelTable& table, const std::string& model) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Made a std::string so that the comparisons below compare the text of the mode and not two
    // addresses.
    const std::string mode = table[i].mode;
    // A row counts only if its own mode accepts the model; a row with any other mode would never
    // match here and would fail the reachability test.
    if ((mode == AsterSplit0 && AsterSplitMatch(model, table[i].pattern)) ||
        (mode == AsterCount0 && AsterCountMatch(model, table[i].pattern))) {
      return static_cast<int>(i);
    }
  }
  // A valid row is 0 or more, so -1 cannot be mistaken for one.
  return -1;
}

TEST(DeviceTables, EveryModelRowIsReachableAndBelongsToOneFamily) {
  for (const Family& f : kFamilies) {
    for (std::size_t i = 0; i < f.models.size(); ++i) {
      const ModelRow& row = f.models[i];
      // Builds the simplest model that fits the row: "M25P*MN" becomes "M25P_MN". For the patterns
      // that count bytes, the length stays right because each asterisk is replaced by one
      // character.
      std::string model = row.pattern;
      for (char& c : model) {
        if (c == '*') c = '_';
      }
      // If an earlier row also took this model, a smaller index would come back, and row i could
      // be hidden by it.
      EXPECT_EQ(FirstMatchingRow(f.models, model), static_cast<int>(i)) << f.name << " " << model;
      std::string key;
      // The real lookup has to agree with the helper above, both in finding a match and in the key
      // it returns.
      EXPECT_TRUE(ModelMatch(key, f.models, model)) << f.name << " " << model;
      EXPECT_EQ(key, row.key) << f.name << " " << model;
      for (const Family& other : kFamilies) {
        // f refers to the element of kFamilies itself, so comparing addresses leaves out exactly
        // the family under test.
        if (&other == &f) continue;
        std::string none;
        // A part must belong to a single family, or the result would depend on which family is
        // asked first.
        EXPECT_FALSE(ModelMatch(none, other.models, model)) << model << " is also " << other.name;
      }
    }
  }
}

TEST(DeviceTables, TheFirstMatchExamplesOfTheFamilies) {
  struct Case {
    const ModelTable& table;
    const char* model;
    const char* key;  // null: no row matches
    int row;          // -1: the row is not checked
  };
  // The cases cover near misses as well as hits. "EPCS128SI16N" has "SI1" where "SI8" is wanted.
  // "N25Q128A13ES" ends one character before the "SF" of row 20 is complete, while
  // "N25Q128A13ESF4" fits because text after the pattern is allowed. "MNM25P" has both pieces in
  // the wrong order, and the lower-case models show that case counts.
  const Case cases[] = {
      {ACycIII::ModelTable, "EP3C16F484C8N", ACycIII::PKG_EP3C, 0},
      {ACycIII::ModelTable, "XEP3CY", ACycIII::PKG_EP3C, 0},
      {ACycIII::ModelTable, "ep3c16f484c8n", nullptr, -1},
      {ACycIII::ModelTable, "EP4CE22F17C8", nullptr, -1},
      {XSprtnVI::ModelTable, "XC6SLX45-2CSG324C", XSprtnVI::PKG_XC6SLX, 0},
      {XSprtnVI::ModelTable, "XC6SLX150T-3FGG676C", XSprtnVI::PKG_XC6SLX, 0},
      {XSprtnVI::ModelTable, "xc6slx45", nullptr, -1},
      {XSprtnVI::ModelTable, "XC6VLX240T", nullptr, -1},
      {MEM::ModelTable, "M25P16-VMN6TP", MEM::PKG_M25_M95_BR25_SO8, 0},
      {MEM::ModelTable, "BR25G320FJ", MEM::PKG_M25_M95_BR25_SO8, 11},
      {MEM::ModelTable, "GD25Q32CSIG", MEM::PKG_GD25_SO8, 13},
      {MEM::ModelTable, "EPCS16SI8N", MEM::PKG_EPCS_SO8, 16},
      {MEM::ModelTable, "N25Q032A13EF440F", MEM::PKG_N25Q_F4, 17},
      {MEM::ModelTable, "N25Q256A13EF840F", MEM::PKG_N25Q_F6_8, 19},
      {MEM::ModelTable, "N25Q128A13ESF40F", MEM::PKG_N25Q_SO16, 20},
      {MEM::ModelTable, "MT25QL128ABA1ESF-0SIT", MEM::PKG_MT25Q_SO16, 21},
      {MEM::ModelTable, "N25Q128A13ESE40F", MEM::PKG_N25Q_SCSE, 23},
      {MEM::ModelTable, "N25Q128A13E1240F", MEM::PKG_N25Q_12, 24},
      {MEM::ModelTable, "N25Q128A13E1440F", MEM::PKG_N25Q_14_4x6, 26},
      {MEM::ModelTable, "EPCS128SI16N", nullptr, -1},
      {MEM::ModelTable, "M95M02-DRMN6TP", MEM::PKG_M25_M95_BR25_SO8, 5},  // row 7 fits too
      {MEM::ModelTable, "N25Q128A13ESF4", MEM::PKG_N25Q_SO16, 20},
      {MEM::ModelTable, "N25Q128A13ES", nullptr, -1},
      {MEM::ModelTable, "XM25P80MNW", MEM::PKG_M25_M95_BR25_SO8, 0},
      {MEM::ModelTable, "MNM25P", nullptr, -1},
      {TOREX::ModelTable, "XC6220B331MR", TOREX::PKG_XCL62xx_M, 16},
      {TOREX::ModelTable, "XC6220B331PR", TOREX::PKG_XCL6220_2_P, 25},
      {TOREX::ModelTable, "XC6202P332MR", TOREX::PKG_XCL6202_M, 22},
      {TOREX::ModelTable, "XC6202P332PR", TOREX::PKG_XCL6201_2_P, 41},
      {TOREX::ModelTable, "XC6120C331HR", TOREX::PKG_XCL6120_HR, 50},
      {TOREX::ModelTable, "XC6120C331H", nullptr, -1},
      {TOREX::ModelTable, "XC6220B331M", TOREX::PKG_XCL62xx_M, 16},
      {TOREX::ModelTable, "XC6220B331", nullptr, -1},
      {TOREX::ModelTable, "XCL205B333CR-G", TOREX::PKG_XCL205_7_CR, 11},
      {TOREX::ModelTable, "XCL205B333AR-G", TOREX::PKG_XCL201_2_5_7, 5},
      {TOREX::ModelTable, "U1-XCL101C331BR", TOREX::PKG_XCL101, 0},
      {TOREX::ModelTable, NotHit, nullptr, -1},
      {CL::ModelTable, "DS90CR285AMTD", CL::PKG_DS90CR285_7_TSSOP56, 4},
      {CL::ModelTable, "ds90cr285amtd", nullptr, -1},
      {CL::ModelTable, "DS90CR287MTD", CL::PKG_DS90CR285_7_TSSOP56, 5},
      {CL::ModelTable, "DS90CR287SLC", CL::PKG_DS90CR285_7_FBGA64_TX, 10},
      {CL::ModelTable, "DS90CR285SLCMT", CL::PKG_DS90CR285_7_TSSOP56, 4},  // row 9 fits too
      {CL::ModelTable, "THC63LVDM87A", CL::PKG_THC63LVD_VFBGA49_TX, 1},
      {CL::ModelTable, "MTDS90CR285", nullptr, -1},
      {CLCN::ModelTable, "X-10226-3000PE", CLCN::PKG_3M_TX, 2},
      {CLCN::ModelTable, "HDR-EC26-12226", CLCN::PKG_HDR_TX, 0},
  };
  for (const Case& c : cases) {
    // A start value that is no key shows whether a failed lookup leaves the output alone.
    std::string key = "before";
    EXPECT_EQ(ModelMatch(key, c.table, c.model), c.key != nullptr) << c.model;
    // For a model without a match, the key must still be the start value.
    EXPECT_EQ(key, c.key ? c.key : "before") << c.model;
    // The cases without a match have -1 here, so for them only the result of ModelMatch is
    // checked.
    if (c.row >= 0) {
      EXPECT_EQ(FirstMatchingRow(c.table, c.model), c.row) << c.model;
    }
  }
}

bool HasName(const PinDefTable& table, const std::string& name) {
  for (const PinDefRow& row : table) {
    // Compares the whole text, so "DQ2" does not pass for "DQ2_nWP".
    if (name == row.name) return true;
  }
  return false;
}

// Works on pin lists as well as on the lists of names, and needs an exact match.
bool Contains(const TextList& list, const std::string& text) {
  for (const char* entry : list) {
    if (text == entry) return true;
  }
  return false;
}

TEST(DeviceTables, EveryPinListEntryIsANameOfItsPinDefinitionTable) {
  // Only these three families have a package table; the connector lists are checked separately
  // below.
  for (const PackageTable* packages : {&MEM::Packages, &TOREX::Packages, &CL::Packages}) {
    for (const PackageRow& p : *packages) {
      for (std::size_t i = 0; i < p.pins.size(); ++i) {
        // Each pin is looked up in the table its own package row selects. The eight-pin list is
        // therefore checked against the basic table for GD25_SO8 and against the quad table for
        // N25Q_SCSE. The message gives the pin number, i + 1.
        EXPECT_TRUE(HasName(p.pindefs, p.pins[i])) << p.key << " pin " << i + 1 << " " << p.pins[i];
      }
    }
  }
  for (const PinOrder* list : {&CLCN::PinOrder_generic, &CLCN::PinOrder_TX_BASE,
                               &CLCN::PinOrder_TX_MEDIUM, &CLCN::PinOrder_TX_FULL}) {
    // All four connector lists share one pin-definition table.
    for (const char* name : *list) EXPECT_TRUE(HasName(CLCN::PinDefTable, name)) << name;
  }
  // The two lists that no package selects still name only pins of the family.
  for (const PinOrder* list : {&MEM::PinOrder_24pin, &MEM::PinOrder_16pin}) {
    // Without a package row there is no pin-definition table to choose, so the family's list of
    // names is the reference.
    for (const char* name : *list) EXPECT_TRUE(Contains(MEM::PinNames, name)) << name;
  }
}

TEST(DeviceTables, EveryModelKeyHasItsPackageRowAndEveryPackageAModelRow) {
  struct Case {
    const char* family;
    const ModelTable& models;
    const PackageTable& packages;
    const TextList& keys;
  };
  const Case cases[] = {
      {"MEM", MEM::ModelTable, MEM::Packages, MEM::PackageKeys},
      {"TOREX", TOREX::ModelTable, TOREX::Packages, TOREX::PackageKeys},
      {"CL", CL::ModelTable, CL::Packages, CL::PackageKeys},
  };
  for (const Case& c : cases) {
    // Several rows lead to one key, so a set is used: the 27 rows of MEM give 11 keys.
    std::set<std::string> model_keys;
    for (const ModelRow& row : c.models) model_keys.insert(row.key);
    std::set<std::string> package_keys;
    for (const PackageRow& p : c.packages) {
      // insert reports false when the key is already there, which shows a package entered twice.
      EXPECT_TRUE(package_keys.insert(p.key).second) << c.family << " twice: " << p.key;
      // A package that no model row leads to could never be selected by a part.
      EXPECT_TRUE(model_keys.count(p.key)) << c.family << " no model row: " << p.key;
    }
    // The opposite direction: a model row whose key has no package would leave the part without
    // pins.
    for (const std::string& key : model_keys) {
      EXPECT_TRUE(package_keys.count(key)) << c.family << " no package row: " << key;
    }
    // Comparing sets ignores order and repeats. The size test covers repeats, and the dump covers
    // the order.
    EXPECT_EQ(std::set<std::string>(c.keys.begin(), c.keys.end()), package_keys) << c.family;
  }
}

// A ball list names the balls row by row: A1 .. An, B1 .. Bn, ...
TEST(DeviceTables, BallListsRunRowByRowAndMatchTheirPinLists) {
  struct Case {
    const BallOrder& balls;
    // Balls along one edge of the square grid, so the list must hold side * side names.
    int side;
  };
  for (const Case& c : {Case{CL::BallOrder_VFBGA49, 7}, Case{CL::BallOrder_FBGA64, 8}}) {
    // Fatal, because the loop below indexes up to this size.
    ASSERT_EQ(c.balls.size(), static_cast<std::size_t>(c.side * c.side));
    for (int i = 0; i < c.side * c.side; ++i) {
      // The quotient gives the row letter and the remainder the column. For side 7, i = 9 gives
      // "B" and 3, thus "B3"; i = 48 gives the last ball, "G7".
      const std::string want = std::string(1, static_cast<char>('A' + i / c.side)) +
                               std::to_string(i % c.side + 1);
      EXPECT_EQ(c.balls[i], want);
    }
  }
  int ball_grids = 0;
  for (const PackageRow& p : CL::Packages) {
    // Packages without a ball grid have an empty list and nothing to compare.
    if (p.balls.empty()) continue;
    ++ball_grids;
    // Only the lengths are compared: a grid of 49 balls needs 49 pin names.
    EXPECT_EQ(p.balls.size(), p.pins.size()) << p.key;
  }
  // Without this count, a package that lost its ball list would just be skipped above and the test
  // would still pass.
  EXPECT_EQ(ball_grids, 3);
}

// Returns the pin list of a regulator package. An unknown key is recorded as a failure and yields
// an empty list, so the caller does not follow a null pointer.
const PinOrder& TorexPins(const char* key) {
  const PackageRow* p = FindPackage(key, TOREX::Packages);
  EXPECT_NE(p, nullptr) << key;
  // Static, because the function returns a reference that must stay valid after the call.
  static const PinOrder none;
  return p ? p->pins : none;
}

// The regulator analysis joins L1 to L2 and powers LX of a module by pin
// number, so these places must hold these names.
TEST(RegulatorTables, ModulePinsStandWhereTheRegulatorAnalysisLooks) {
  struct Case {
    const char* key;
    // Pin numbers counted from 1, not list indexes.
    int lx, l1, l2;
  };
  const Case cases[] = {
      {TOREX::PKG_XCL101, 1, 7, 8},
      {TOREX::PKG_XCL201_2_5_7, 1, 7, 8},
      {TOREX::PKG_XCL205_7_CR, 1, 7, 8},
      {TOREX::PKG_XCL208_9, 2, 9, 10},
      {TOREX::PKG_XCL213_4, 3, 8, 9},
  };
  for (const Case& c : cases) {
    const PinOrder& pins = TorexPins(c.key);
    // l2 is the largest number in each case, so this one check covers all three accesses below; it
    // also stops on the empty list of an unknown key.
    ASSERT_GE(pins.size(), static_cast<std::size_t>(c.l2)) << c.key;
    // Pin n is entry n - 1: for XCL208_9, LX at pin 2 is entry 1.
    EXPECT_STREQ(pins[c.lx - 1], TOREX::PIN_LX) << c.key;
    EXPECT_STREQ(pins[c.l1 - 1], TOREX::PIN_L1) << c.key;
    EXPECT_STREQ(pins[c.l2 - 1], TOREX::PIN_L2) << c.key;
  }
  // Equal addresses prove that both keys use one and the same list, not just equal copies. An edit
  // for one of them changes the other.
  EXPECT_EQ(TorexPins(TOREX::PKG_XCL201_2_5_7).begin(), TOREX::PinOrder_XCL205_7_CR.begin());
  // The shared list does not mean a shared package text; the next two checks keep the texts apart.
  EXPECT_STREQ(FindPackage(TOREX::PKG_XCL201_2_5_7, TOREX::Packages)->package, "CL-2025");
  EXPECT_STREQ(FindPackage(TOREX::PKG_XCL205_7_CR, TOREX::Packages)->package, "CL-2025-02");
}

TEST(RegulatorTables, ChipEnableAndOutputPinsByList) {
  // The packages that must have a pin named CE. A new regulator package with such a pin has to be
  // added here.
  const std::set<std::string> with_ce = {
      TOREX::PKG_XCL208_9,    TOREX::PKG_XCL213_4,  TOREX::PKG_XCL101,    TOREX::PKG_XCL62xx_M,
      TOREX::PKG_XCL6220_2_P, TOREX::PKG_XCL6223_P, TOREX::PKG_XCL6220_E, TOREX::PKG_XCL6222_E,
      TOREX::PKG_XCL6220_Q,   TOREX::PKG_XCL6223_9, TOREX::PKG_XCL62xx_G, TOREX::PKG_XCL62xx_N,
      TOREX::PKG_XCL62xx_7,
  };
  const std::set<std::string> with_ce_mode = {TOREX::PKG_XCL205_7_CR, TOREX::PKG_XCL201_2_5_7};
  for (const PackageRow& p : TOREX::Packages) {
    // Tests both directions at once: a listed package must have the pin and an unlisted one must
    // not. Names are compared whole, so a CE_MODE pin does not count as CE.
    EXPECT_EQ(Contains(p.pins, TOREX::PIN_CE), with_ce.count(p.key) == 1) << p.key;
    EXPECT_EQ(Contains(p.pins, TOREX::PIN_CE_MODE), with_ce_mode.count(p.key) == 1) << p.key;
    // These two hold for each regulator package without exception: an output pin is present and a
    // pin named VCC is not.
    EXPECT_TRUE(Contains(p.pins, TOREX::PIN_VOUT)) << p.key;
    EXPECT_FALSE(Contains(p.pins, TOREX::PIN_VCC)) << p.key;
  }
}

TEST(DeviceTables, RuleRowsAreFoundByTheirExactTitle) {
  struct Case {
    const RuleTable& table;
    const char* title;
    // The row index expected from FindRuleRow, with -1 for a title that the table does not hold.
    int row;
  };
  // Titles borrowed from the other FPGA family must not be found, and neither must one that
  // differs only in the form of its colon. The rows tested include the last one of several tables,
  // such as row 9 of the ten in MEM.
  const Case cases[] = {
      {ACycIII::RuleTable, ACycIII::TITLE_BANK1_VOLT, 1},
      {ACycIII::RuleTable, ACycIII::TITLE_CONFIG_MODE, 34},
      {ACycIII::RuleTable, ACycIII::TITLE_AP_SAME_FLASH, 36},
      {ACycIII::RuleTable, XSprtnVI::TITLE_CCLK_PU, -1},
      {ACycIII::RuleTable, "Config:nCE接続", -1},  // ASCII colon
      {XSprtnVI::RuleTable, XSprtnVI::TITLE_CCLK_PU, 9},
      {XSprtnVI::RuleTable, XSprtnVI::TITLE_CONFIG_MODE, 33},
      {XSprtnVI::RuleTable, ACycIII::TITLE_CFG_nCE, -1},
      {MEM::RuleTable, MEM::TITLE_nWP_IC, 9},
      {TOREX::RuleTable, TOREX::TITLE_CE_IC, 0},
      {TOREX::RuleTable, TOREX::TITLE_CEMODE_IC, 1},
      {CL::RuleTable, CL::TITLE_TxIN_IC, 0},
      {CL::RuleTable, CL::TITLE_nPWRDWN_IC, 6},
      {CLCN::RuleTable, CLCN::TITLE_CCxP_IC, 10},
      {CLCN::RuleTable, CLCN::TITLE_100OHM_TERM, 12},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindRuleRow(c.title, c.table), c.row) << platform::ForDisplay(c.title);
  }
}

TEST(DeviceTables, EveryRuleRowCarriesItsFamilyAndAUniqueTitle) {
  struct Case {
    const RuleTable& table;
    const char* family;
  };
  const Case cases[] = {
      {ACycIII::RuleTable, ACycIII::FamilyKey}, {XSprtnVI::RuleTable, XSprtnVI::FamilyKey},
      {MEM::RuleTable, MEM::FamilyKey},         {TOREX::RuleTable, TOREX::FamilyKey},
      {CL::RuleTable, CL::FamilyKey},           {CLCN::RuleTable, CLCN::FamilyKey},
  };
  for (const Case& c : cases) {
    std::set<std::string> titles;
    for (const RuleRow& row : c.table) {
      // Compares the text, so the key may be a different object with the same content.
      EXPECT_STREQ(row.family, c.family);
      // Rows are found by title alone, so two rows with one title could not be told apart.
      EXPECT_TRUE(titles.insert(row.title).second) << platform::ForDisplay(row.title);
    }
  }
}

// The bank judge finds the BANK1 row and reaches the others by distance.
TEST(DeviceTables, BankRowsFollowTheBank1RowInBankOrder) {
  for (const RuleTable* table : {&ACycIII::RuleTable, &XSprtnVI::RuleTable}) {
    const int bank1 = FindRuleRow("BANK1電圧判定", *table);
    // Fatal, because the index is the base for the accesses below and -1 would point before the
    // table.
    ASSERT_EQ(bank1, 1);
    // Bank n stands at bank1 + n - 1: n = 1 is the row just found and n = 8 is row 8. A row put
    // between them would break the distances.
    for (int n = 1; n <= 8; ++n) {
      EXPECT_EQ(std::string((*table)[bank1 + n - 1].title),
                "BANK" + std::to_string(n) + "電圧判定");
    }
  }
}

// The expected bytes are written as escapes, so they do not depend on how the compiler encodes
// string literals; a build with another encoding fails here.
TEST(DeviceTables, TextsAreCp932) {
  // Full-width colon, multiplication sign, ohm sign, kanji and kana.
  EXPECT_EQ(std::string(ACycIII::TITLE_CFG_nCE), "Config\x81\x46nCE\x90\xda\x91\xb1");
  // Row 4 and, below, row 15 are picked because their texts hold the sign in question; moving
  // those rows needs new indexes here.
  EXPECT_NE(std::string(ACycIII::ConfigModeTable[4].description).find("\x81\x7e"), std::string::npos);
  EXPECT_NE(std::string(ACycIII::RuleTable[15].criterion).find("25\x83\xb6"), std::string::npos);
  // Both sides are ordinary literals and get the same encoding, so this line checks the text and
  // its row, not the bytes.
  EXPECT_EQ(std::string(XSprtnVI::ConfigModeTable[3].description), "スレーブ シリアル");
}

TEST(DeviceTables, CommaPinTextsMatchOnlyWithTheCommaMarker) {
  // The marker "[COMMA]" is part of the stored text and stands where a pin text would have a
  // comma.
  EXPECT_TRUE(Contains(ACycIII::ConfigPinTexts, "FLASH_nCE[COMMA] nCSO"));
  // The lookup is exact and does not turn the marker back into a comma, so the plain spelling must
  // fail.
  EXPECT_FALSE(Contains(ACycIII::ConfigPinTexts, "FLASH_nCE, nCSO"));
  EXPECT_TRUE(Contains(ACycIII::ConfigPinTexts, "DATA1[COMMA] ASDO"));
}

TEST(DeviceTables, PinDefinitionCellsHoldTheirColumnsWords) {
  // The words allowed in each column. A swapped pair of cells usually shows because a word lands
  // in a column that does not know it.
  const std::set<std::string> io = {In, Out, IO, NC};
  const std::set<std::string> sig = {SIG, POW, NC, LVDS, LVDS_P, LVDS_N};
  const std::set<std::string> logic = {"", LV_H, LV_L};
  for (const PinDefTable* table : {&MEM::PinDefTable_quad, &MEM::PinDefTable_basic,
                                   &TOREX::PinDefTable, &CL::PinDefTable, &CLCN::PinDefTable}) {
    // A multiset keeps repeats, which the count below needs.
    std::multiset<std::string> names;
    for (const PinDefRow& row : *table) {
      names.insert(row.name);
      EXPECT_TRUE(io.count(row.io)) << row.name;
      EXPECT_TRUE(sig.count(row.sig)) << row.name;
      EXPECT_TRUE(logic.count(row.logic)) << row.name;
      EXPECT_STREQ(row.volt, "") << row.name;
      // Only power pins carry a level: H on supplies, L on grounds.
      if (std::string(row.logic) != "") {
        // Runs in one direction only: a row with a level must be a power pin, but a power pin
        // without a level would pass.
        EXPECT_STREQ(row.sig, POW) << row.name;
      }
    }
    for (const std::string& name : names) {
      // The condition becomes 0 or 1, so a name is expected once, and "LVDS+" and "LVDS-" of the
      // connector table twice.
      const std::size_t twice = (table == &CLCN::PinDefTable && (name == "LVDS+" || name == "LVDS-"));
      EXPECT_EQ(names.count(name), 1 + twice) << name;
    }
  }
}

TEST(CableConnectorTables, MediumAndFullDifferOnlyInTheZPairs) {
  for (int pin = 1; pin <= 26; ++pin) {
    // The ten places that may differ, as pin numbers: 8 to 12 and 21 to 25.
    const bool z = (pin >= 8 && pin <= 12) || (pin >= 21 && pin <= 25);
    const std::string medium = CLCN::PinOrder_TX_MEDIUM[pin - 1];
    const std::string full = CLCN::PinOrder_TX_FULL[pin - 1];
    // Equal outside these places and different inside them, checked in one comparison.
    EXPECT_EQ(medium == full, !z) << pin;
    if (z) {
      // MEDIUM leaves these pins unconnected; with the check above, FULL must have some other name
      // there.
      EXPECT_EQ(medium, CLCN::PIN_NC) << pin;
    }
  }
}

// The pin assignment renames these two pins for THC63LVD parts only; the
// DS90CR285 parts that share the list keep "VCC".
TEST(LvdsSerializerTables, SharedTssop56ListHoldsVccAtPins1And17) {
  // Entries 0 and 16 are pins 1 and 17.
  EXPECT_STREQ(CL::PinOrder_THC63LVD_TSSOP56_TX[0], CL::PIN_VCC);
  EXPECT_STREQ(CL::PinOrder_THC63LVD_TSSOP56_TX[16], CL::PIN_VCC);
  // Shows by address that the DS90CR285 package uses this very list, so renaming the two pins in
  // the list itself would reach those parts too.
  EXPECT_EQ(FindPackage(CL::PKG_DS90CR285_7_TSSOP56, CL::Packages)->pins.begin(),
            CL::PinOrder_THC63LVD_TSSOP56_TX.begin());
}

}  // namespace

// The role of a flash pin comes from its name and the kind of flash: the
// SPI flashes by their table's names, the parallel flashes by the names
// their database gives; a part of neither kind has no roles.
TEST(SpiFlashTables, FlashPinRolesByTheNamesOfEitherKindOfFlash) {
  using MEM::FlashKind;
  using MEM::PinRole;
  struct Case {
    const char* model;
    const char* name;
    // The kind expected for the model, tested apart from the role so that a failure shows which
    // step went wrong.
    FlashKind kind;
    PinRole role;
  } cases[] = {
      {"M25P16-VMN6TP", MEM::PIN_SI, FlashKind::Serial, PinRole::DataIn},
      {"N25Q032A13ESE40F", MEM::PIN_DQ1, FlashKind::Serial, PinRole::DataOut},
      {"M25P16-VMN6TP", MEM::PIN_nWP, FlashKind::Serial, PinRole::None},
      {"M25P16-VMN6TP", "DQ8", FlashKind::Serial, PinRole::None},
      {"PC28F256P30BFE", "CLK", FlashKind::Parallel, PinRole::Clock},
      {"PC28F256P30BFE", "nCE", FlashKind::Parallel, PinRole::Select},
      {"JS28F256P30B95", "nOE", FlashKind::Parallel, PinRole::OutputEnable},
      {"PC28F256P30BFE", "nADV", FlashKind::Parallel, PinRole::AddressValid},
      {"PC28F256P30BFE", "nRST", FlashKind::Parallel, PinRole::Reset},
      {"PC28F256P30BFE", "A16", FlashKind::Parallel, PinRole::Address},
      {"PC28F256P30BFE", "DQ8", FlashKind::Parallel, PinRole::Data},
      {"PC28F256P30BFE", "SCLK", FlashKind::Parallel, PinRole::None},
      {"PC28F256P30BFE", "nWE", FlashKind::Parallel, PinRole::None},
      {"PC28F256P30BFE", "A", FlashKind::Parallel, PinRole::None},
      {"PC28F256P30BFE", "DQ", FlashKind::Parallel, PinRole::None},
      {"PC28F256P30BFE", "ADV", FlashKind::Parallel, PinRole::None},
      {"XYZ123", "CLK", FlashKind::None, PinRole::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MEM::KindOf(c.model), c.kind) << c.model;
    // Feeds the result of KindOf into RoleOf, so the whole way from model text to role is tested.
    // The same name can differ by kind: "DQ8" is a data pin of the parallel flash and has no role
    // on the serial one.
    EXPECT_EQ(MEM::RoleOf(MEM::KindOf(c.model), c.name), c.role) << c.model << " " << c.name;
  }
}

// Each FPGA pin of the serial configuration bus pairs with one flash role,
// found by the key that holds its function in its family's data.
TEST(ConfigFlashBus, EachFpgaBusFunctionPairsWithOneFlashRole) {
  using CfgBus::Fpga;
  using MEM::PinRole;
  struct Case {
    const char* model;
    const char* function;
    // The role of the flash pin that belongs at the other end of the net; None if the function is
    // not part of the bus.
    PinRole partner;
  } cases[] = {
      {"EP3C10E144C8N", ACycIII::CFG_DCLK, PinRole::Clock},
      {"EP3C10E144C8N", ACycIII::CFG_FLASH_nCE_nCSO, PinRole::Select},
      {"EP3C10E144C8N", ACycIII::CFG_DATA1_ASDO, PinRole::DataIn},
      {"EP3C10E144C8N", ACycIII::CFG_DATA0, PinRole::DataOut},
      {"EP3C10E144C8N", XSprtnVI::PIN_CCLK, PinRole::None},
      {"XC6SLX9-2TQG144C", XSprtnVI::PIN_CCLK, PinRole::Clock},
      {"XC6SLX9-2TQG144C", XSprtnVI::PIN_CSO_B, PinRole::Select},
      {"XC6SLX9-2TQG144C", XSprtnVI::PIN_MOSI, PinRole::DataIn},
      {"XC6SLX9-2TQG144C", XSprtnVI::PIN_DIN, PinRole::DataOut},
      {"XC6SLX9-2TQG144C", "IO_L30N_GCLK0_USERCCLK_2", PinRole::None},
      {"M25P16-VMN6TP", ACycIII::CFG_DCLK, PinRole::None},
  };
  // Cases that mix a model with the other family's function must give None, and so must a model
  // that is no FPGA, such as the flash "M25P16-VMN6TP" with DCLK.
  for (const Case& c : cases)
    EXPECT_EQ(CfgBus::PartnerOf(CfgBus::FpgaOf(c.model), c.function), c.partner) << c.model << " " << c.function;
  // The two families keep the function of a pin under different keys: CFG_FUNC comes first for
  // Cyclone III, and for Spartan-6 it is the pin's NAME. Only the first key of each is checked.
  EXPECT_STREQ(CfgBus::FunctionKeys(Fpga::CycloneIII)[0], CFG_FUNC);
  EXPECT_STREQ(CfgBus::FunctionKeys(Fpga::Spartan6)[0], NAME);
}
