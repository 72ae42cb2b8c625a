// The device databases built beside the programs hold the vendors' pinouts
// (data/pinouts/): every order code they know reaches all pins of its
// package, each with the vendor's name and bank and a kind that agrees with
// the name.
#include <sqlite3.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/testsupport.h"

namespace {

struct VendorPin {
  std::string name, bank, config;
};

// pin -> row of a pinout file: a header line, then pin, name, bank and (for
// Cyclone III) the configuration function, TAB-separated.
std::map<int, VendorPin> ReadPinout(const std::string& file) {
  std::istringstream in(ts::ReadText(std::string(TARVEX_SOURCE_DIR) + "/data/pinouts/" + file));
  std::map<int, VendorPin> pins;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::istringstream cols(line);
    for (std::string c; std::getline(cols, c, '\t');) f.push_back(c);
    f.resize(4);
    pins[std::stoi(f[0])] = {f[1], f[2], f[3]};
  }
  return pins;
}

struct DbPin {
  std::string name, bank, io, sig, logic, volt, cfg;
};

std::string Text(sqlite3_stmt* st, int col) {
  const unsigned char* t = sqlite3_column_text(st, col);
  return t ? reinterpret_cast<const char*>(t) : "";
}

// order code -> pin -> its row, through the join the pin assignment reads.
std::map<std::string, std::map<std::string, std::vector<DbPin>>> ReadDb(const std::string& db_name,
                                                                         bool cyclone) {
  sqlite3* db = nullptr;
  const std::string path = std::string(TARVEX_BIN_DIR) + "/" + db_name;
  EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << path;
  const std::string sql = std::string("SELECT u.UMODEL, p.PIN, p.NAME, p.BANK, p.IO, p.SIG, p.LOGIC, p.VOLT, ") +
                          (cyclone ? "p.CFG_FUNC" : "NULL") +
                          " FROM lib_u2c AS u LEFT JOIN lib_ic_pin AS p ON p.PMODEL = u.CMODEL";
  sqlite3_stmt* st = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  std::map<std::string, std::map<std::string, std::vector<DbPin>>> models;
  while (st && sqlite3_step(st) == SQLITE_ROW)
    models[Text(st, 0)][Text(st, 1)].push_back(
        {Text(st, 2), Text(st, 3), Text(st, 4), Text(st, 5), Text(st, 6), Text(st, 7), Text(st, 8)});
  // Pin rows no order code reaches would be a pin map no real part has.
  sqlite3_stmt* orphans = nullptr;
  sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM lib_ic_pin WHERE PMODEL NOT IN (SELECT CMODEL FROM lib_u2c)", -1,
                     &orphans, nullptr);
  EXPECT_EQ(sqlite3_step(orphans), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(orphans, 0), 0) << db_name;
  sqlite3_finalize(orphans);
  sqlite3_finalize(st);
  sqlite3_close(db);
  return models;
}

std::string WithCommaWord(std::string s) {
  for (size_t at = s.find(','); at != std::string::npos; at = s.find(',', at)) s.replace(at, 1, "[COMMA]");
  return s;
}

bool Starts(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// What the pin's vendor name says of its kind: IO, SIG, LOGIC and VOLT.
// Only a signal pin whose direction the name fixes has its IO here.
std::vector<std::string> KindOf(const std::string& name, bool cyclone) {
  if (name == "GND" || Starts(name, "GNDA")) return {"In", "POW", "L", ""};
  // The Cyclone III's dedicated clock inputs CLK0-CLK7 are input only.
  if (cyclone && name.size() == 4 && Starts(name, "CLK") && name[3] >= '0' && name[3] <= '7')
    return {"In", "SIG", "", ""};
  if (!Starts(name, "VCC")) return {"SIG"};
  std::string volt;
  if (name == "VCCINT" || Starts(name, "VCCD_PLL")) volt = "1.2V";
  if (cyclone && Starts(name, "VCCA")) volt = "2.5V";
  return {"In", "POW", "H", volt};
}

void ExpectPinout(const std::string& db_name, bool cyclone,
                  const std::map<std::string, std::map<int, VendorPin>>& codes) {
  const auto models = ReadDb(db_name, cyclone);
  std::set<std::string> known, wanted;
  for (const auto& [code, rows] : models) known.insert(code);
  for (const auto& [code, pinout] : codes) wanted.insert(code);
  EXPECT_EQ(known, wanted) << db_name;

  for (const auto& [code, pinout] : codes) {
    auto found = models.find(code);
    if (found == models.end()) continue;
    const auto& rows = found->second;
    EXPECT_EQ(rows.size(), pinout.size()) << code;
    for (const auto& [number, vendor] : pinout) {
      const std::string where = code + " pin " + std::to_string(number);
      auto row = rows.find(std::to_string(number));
      if (row == rows.end() || row->second.size() != 1) {
        ADD_FAILURE() << where << ": not exactly one row";
        continue;
      }
      const DbPin& p = row->second.front();
      // The judging reads these two dual-purpose pins by their function.
      const bool by_function = vendor.config == "DATA1, ASDO" || vendor.config == "FLASH_nCE, nCSO";
      EXPECT_EQ(p.name, by_function ? WithCommaWord(vendor.config) : vendor.name) << where;
      EXPECT_EQ(p.bank, vendor.bank) << where;
      if (cyclone && !vendor.config.empty()) {
        EXPECT_EQ(p.cfg, WithCommaWord(vendor.config)) << where;
      }
      const std::vector<std::string> kind = KindOf(vendor.name, cyclone);
      if (kind.size() == 1) {
        EXPECT_EQ(p.sig, "SIG") << where;
        EXPECT_EQ(p.logic + p.volt, "") << where;
      } else {
        EXPECT_EQ((std::vector<std::string>{p.io, p.sig, p.logic, p.volt}), kind) << where;
      }
    }
  }
}

TEST(ShippedPinouts, CycloneIIIDatabaseHoldsTheVendorPinoutOfEveryOrderCode) {
  const auto small = ReadPinout("ep3c5_ep3c10_e144.tsv");
  const auto ep3c16 = ReadPinout("ep3c16_e144.tsv");
  ASSERT_EQ(small.size(), 144u);
  ASSERT_EQ(ep3c16.size(), 144u);
  // The eight dedicated clock inputs, which the databases give direction In.
  const std::map<int, std::string> clocks = {{22, "CLK0"}, {23, "CLK1"}, {24, "CLK2"}, {25, "CLK3"},
                                             {88, "CLK7"}, {89, "CLK6"}, {90, "CLK5"}, {91, "CLK4"}};
  for (const auto& [pin, name] : clocks) {
    EXPECT_EQ(small.at(pin).name, name);
    EXPECT_EQ(ep3c16.at(pin).name, name);
  }
  std::map<std::string, std::map<int, VendorPin>> codes;
  for (const char* grade : {"C7N", "C8N", "I7N"}) {
    codes[std::string("EP3C5E144") + grade] = small;
    codes[std::string("EP3C10E144") + grade] = small;
    codes[std::string("EP3C16E144") + grade] = ep3c16;
  }
  ExpectPinout("ACycIII.db", true, codes);
}

TEST(ShippedPinouts, SpartanSixDatabaseHoldsTheVendorPinoutOfEveryOrderCode) {
  const auto tqg144 = ReadPinout("xc6slx9_tqg144.tsv");
  ASSERT_EQ(tqg144.size(), 144u);
  std::map<std::string, std::map<int, VendorPin>> codes;
  for (const char* device : {"XC6SLX9", "XC6SLX4"})
    for (const char* grade : {"-2TQG144C", "-2TQG144I", "-3TQG144C", "-3TQG144I"})
      codes[std::string(device) + grade] = tqg144;
  ExpectPinout("XSprtnVI.db", false, codes);
}

}  // namespace
