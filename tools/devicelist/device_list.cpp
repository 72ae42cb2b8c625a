// The device list: per family its model patterns grouped by the package they
// give, and for the database families the library models whose pins the
// shipped database names, with the part models that stand for them.
#include "tools/devicelist/device_list.h"

#include <sqlite3.h>

#include <map>
#include <vector>

#include "core/keys.h"
#include "devices/cable_connector_tables.h"
#include "devices/cyclone3_tables.h"
#include "devices/lvds_serializer_tables.h"
#include "devices/regulator_tables.h"
#include "devices/spartan6_tables.h"
#include "devices/spi_flash_tables.h"
#include "steps/pindata/dastrel/device_db.h"

namespace {

std::string Code(const std::string& s) { return "`" + s + "`"; }

// A package's pins by number as its pin list names them ("1 VIN, 2 VSS"), so
// that a netlist can be checked against the list the family will give.
std::string PinNumbers(const PackageRow& package) {
  std::string out;
  for (size_t i = 0; i < package.pins.size(); ++i)
    out += (i ? ", " : "") + std::to_string(i + 1) + " " + package.pins[i];
  return out;
}

// The table's patterns, one line per package key in the order the keys are
// first met; a key whose patterns are all compared from the start says so.
// With `packages`, each key also names its package and pins.
std::string Patterns(const ModelTable& table, const PackageTable* packages = nullptr) {
  std::vector<std::string> keys;
  std::map<std::string, std::vector<const ModelRow*>> rows;
  for (const ModelRow& r : table) {
    if (!rows.count(r.key)) keys.push_back(r.key);
    rows[r.key].push_back(&r);
  }
  std::string out;
  for (const std::string& key : keys) {
    bool from_start = true;
    std::string line = "  - " + key;
    if (const PackageRow* package = packages ? FindPackage(key, *packages) : nullptr)
      line += std::string(" (") + package->package + ": " + PinNumbers(*package) + ")";
    line += ":";
    for (const ModelRow* r : rows[key]) {
      line += " " + Code(r->pattern);
      from_start = from_start && std::string(r->mode) == AsterCount0;
    }
    out += line + (from_start ? " (from the start)\n" : "\n");
  }
  return out;
}

std::string Text(sqlite3_stmt* st, int col) {
  const unsigned char* t = sqlite3_column_text(st, col);
  return t ? reinterpret_cast<const char*>(t) : "";
}

// Each library model of the database in lib_u2c order, with the number of
// distinct pins lib_ic_pin names for it and the part models that stand for it.
bool DatabaseModels(const std::string& path, const std::string& name, std::string& out, std::string& error) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    error = path + ": " + (db ? sqlite3_errmsg(db) : "cannot be opened");
    sqlite3_close(db);
    return false;
  }
  const char* sql =
      "SELECT u.CMODEL, group_concat(u.UMODEL, ', '), "
      "(SELECT count(DISTINCT p.PIN) FROM lib_ic_pin p WHERE p.PMODEL = u.CMODEL) "
      "FROM (SELECT rowid, UMODEL, CMODEL FROM lib_u2c ORDER BY rowid) u "
      "GROUP BY u.CMODEL ORDER BY min(u.rowid)";
  sqlite3_stmt* st = nullptr;
  bool ok = sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK;
  int rc = SQLITE_DONE;
  while (ok && (rc = sqlite3_step(st)) == SQLITE_ROW)
    out += "  - " + Text(st, 0) + ", " + Text(st, 2) + " pins named in " + name + ", for " + Text(st, 1) + "\n";
  if (!ok || rc != SQLITE_DONE) error = path + ": " + sqlite3_errmsg(db);
  sqlite3_finalize(st);
  sqlite3_close(db);
  return error.empty();
}

}  // namespace

bool DeviceList(const std::string& db_folder, std::string& list, std::string& error) {
  std::string out =
      "A built-in family knows a part by its MODEL. A pattern's pieces between `*` occur in the\n"
      "model in that order, anywhere in it; a pattern marked (from the start) is compared from the\n"
      "model's first character, each `*` standing for exactly one character, and the model may go\n"
      "on after it. The text before each list of patterns names the package, and with it the pin\n"
      "list, that the family gives a matching part.\n\n";
  out += "- **Voltage regulators** (package and pins by number from the built-in lists; the output\n"
         "  voltage is read from the model's code and drives the net of VOUT, of LX on an XCL module;\n"
         "  the VOUT of an XC6120 voltage detector is a signal output, high):\n" +
         Patterns(TOREX::ModelTable, &TOREX::Packages);
  out += "- **Cyclone III FPGAs**:\n" + Patterns(ACycIII::ModelTable);
  if (!DatabaseModels(db_folder + kACycIIIDb, kACycIIIDb, out, error)) return false;
  out += "- **Spartan-6 FPGAs**:\n" + Patterns(XSprtnVI::ModelTable);
  if (!DatabaseModels(db_folder + kXSprtnVIDb, kXSprtnVIDb, out, error)) return false;
  out += "- **SPI serial flashes** (pins from the built-in lists):\n" + Patterns(MEM::ModelTable);
  out += "- **Parallel flashes that configure a Cyclone III**: models containing";
  for (const char* family : MEM::CfgFlashFamilies) out += " " + Code(family);
  out += "\n";
  if (!DatabaseModels(db_folder + kCfgFlashDb, kCfgFlashDb, out, error)) return false;
  out += "- **LVDS serializers and deserializers** (pins from the built-in lists):\n" + Patterns(CL::ModelTable);
  out += "- **26-pin LVDS cable connectors** (pins from the built-in list that the part attribute CLTYPE\n"
         "  chooses: TX_BASE, TX_MEDIUM or TX_FULL; without one the pins are named only LVDS+, LVDS- or LVDS,\n"
         "  and no rule judges the part):\n" +
         Patterns(CLCN::ModelTable);
  list = out;
  return true;
}

namespace {

bool Between(const std::string& readme, const char* begin_marker, const char* end_marker, size_t& from, size_t& to) {
  const size_t begin = readme.find(begin_marker);
  if (begin == std::string::npos) return false;
  from = begin + std::char_traits<char>::length(begin_marker);
  to = readme.find(end_marker, from);
  return to != std::string::npos;
}

}  // namespace

bool ReplaceMarkedText(const std::string& readme, const char* begin_marker, const char* end_marker,
                       const std::string& text, std::string& out) {
  size_t from = 0, to = 0;
  if (!Between(readme, begin_marker, end_marker, from, to)) return false;
  out = readme.substr(0, from) + text + readme.substr(to);
  return true;
}

bool MarkedText(const std::string& readme, const char* begin_marker, const char* end_marker, std::string& text) {
  size_t from = 0, to = 0;
  if (!Between(readme, begin_marker, end_marker, from, to)) return false;
  text = readme.substr(from, to - from);
  return true;
}

bool ReplaceDeviceList(const std::string& readme, const std::string& list, std::string& out) {
  return ReplaceMarkedText(readme, kDeviceListBegin, kDeviceListEnd, list, out);
}

bool CurrentDeviceList(const std::string& readme, std::string& list) {
  return MarkedText(readme, kDeviceListBegin, kDeviceListEnd, list);
}
