// The device-database reader: one read-only connection and one prepared query
// per database for the whole run, answers kept per MODEL, and the workers
// that fill the pins of Cyclone III, Spartan-6 and configuration flash parts.
#include "steps/pindata/dastrel/device_db.h"

#include <sqlite3.h>

#include <unordered_set>

#include "core/keys.h"
#include "core/part_pin.h"
#include "core/text.h"
#include "core/unit_list.h"
#include "devices/cyclone3_tables.h"
#include "devices/spartan6_tables.h"
#include "devices/spi_flash_tables.h"
#include "platform/platform.h"

namespace {

std::string Col(const char* table, const char* column) { return std::string(table) + "." + column; }

// Every pin row of the library models whose design models contain the bound
// pattern. A pin row whose library model has no lib_u2c row has no UMODEL and
// drops out. The order is fixed, so the row that wins a column is the same on
// every run: lib_u2c order, then lib_ic_pin order.
std::string PinQuery(const DbColumns& columns) {
  std::string sql = "SELECT " + Col(lib_u2c, UMODEL) + ", " + Col(lib_ic_pin, PIN);
  for (const char* c : columns) sql += ", " + Col(lib_ic_pin, c);
  return sql + " FROM " + lib_ic_pin + " LEFT OUTER JOIN " + lib_u2c + " ON " + Col(lib_u2c, CMODEL) +
         " = " + Col(lib_ic_pin, PMODEL) + " WHERE " + Col(lib_u2c, UMODEL) + " LIKE ?1" +
         kLikeEscape + " ORDER BY " + Col(lib_u2c, "rowid") + ", " + Col(lib_ic_pin, "rowid");
}

std::string RawText(sqlite3_stmt* st, int col) {
  std::string text;
  ColumnBytes(st, col, text);
  return text;
}

void AssignFpgaPart(cObject* part, cUnitList* UA, cDeviceDB& db) {
  // Marked before any lookup: the judging treats these parts as known even
  // when the database has nothing for them.
  part->attributes->SetData(stDBHIT, OK);
  for (cULPart* p = part->units->first->next; p; p = p->next) {
    if (!p->unit->Is(TYPE, Pin)) continue;
    p->unit->SetData(stDBHIT, OK);
    _DevDB2PinUnit(p->unit, db);
  }
  WarnUnlistedPins(part, db, part->attributes->GetData(MODEL));
  _DevDB2AllPins(part, UA, db);
}

}  // namespace

cDeviceDB::cDeviceDB(const std::string& path, const DbColumns& columns)
    : path_(path), columns_(columns) {}

bool cDeviceDB::Open() {
  if (!db_) {
    db_ = std::make_unique<cSqliteDb>(path_);
    if (db_->IsOpen()) query_ = db_->Prepare(PinQuery(columns_));
    // The build makes these databases with their tables: one that lacks a
    // table or column (an empty file has none) is a damaged copy, and its
    // parts would be judged on no pins, as if their models were unknown.
    if (db_->IsOpen() && !query_ && !db_->Failed())
      lacking_ = db_->Failure() + ": the database lacks a table or column that the pin assignment reads; build it "
                                  "again from its SQL text (data/devicedb/), or put back a copy that is whole";
  }
  return query_ != nullptr;
}

bool cDeviceDB::Failed() const { return db_ && (db_->Failed() || !lacking_.empty()); }

const std::string& cDeviceDB::Failure() const { return lacking_.empty() ? db_->Failure() : lacking_; }

const cDeviceDB::Answer& cDeviceDB::LookUp(const std::string& model) {
  auto known = answers_.find(model);
  if (known != answers_.end()) return known->second;
  Answer& a = answers_[model];
  if (!Open()) return a;
  const std::string exact = ToDbText(model);
  const std::string pattern = LikeContains(exact);
  BindUtf8(query_, 1, pattern);
  const int n = static_cast<int>(columns_.size());
  std::string text;
  while (db_->Step(query_)) {
    if (sqlite3_column_type(query_, 1) == SQLITE_NULL) continue;
    const std::string pin = RawText(query_, 1);
    const std::string umodel = RawText(query_, 0);
    if (a.by_pin.empty()) {
      a.first_pin = FromDbText(pin);
      a.first_umodel = FromDbText(umodel);
    }
    // A model the design writes "XC6SLX9-2tqg144c" is the device all the same.
    const bool exact_row = SameLetters(umodel, exact);
    DbValues& values = a.by_pin[pin];
    DbPin row;
    if (exact_row) row.values.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      if (!ColumnText(query_, i + 2, text)) continue;
      SetDbValue(values, columns_[static_cast<size_t>(i)], text);
      SetDbValue(values, stDBHIT, OK);
      if (exact_row) row.values[static_cast<size_t>(i)] = text;
    }
    if (exact_row) {
      row.pin = FromDbText(pin);
      a.pins.push_back(std::move(row));
    }
  }
  sqlite3_reset(query_);
  // The rows read before a failure are a part of the model's: none is kept.
  if (db_->Failed()) a = Answer();
  return a;
}

const DbValues& cDeviceDB::PinValues(const std::string& model, const std::string& pin) {
  static const DbValues none;
  const Answer& a = LookUp(model);
  auto found = a.by_pin.find(ToDbText(pin));
  return found == a.by_pin.end() ? none : found->second;
}

bool cDeviceDB::ListsPin(const std::string& model, const std::string& pin) {
  const Answer& a = LookUp(model);
  return a.by_pin.find(ToDbText(pin)) != a.by_pin.end();
}

const std::string& cDeviceDB::FirstPin(const std::string& model) { return LookUp(model).first_pin; }

const std::string& cDeviceDB::ContainingModel(const std::string& model) {
  static const std::string none;
  const Answer& a = LookUp(model);
  return a.pins.empty() && !a.by_pin.empty() ? a.first_umodel : none;
}

std::string cDeviceDB::Name() const {
  std::string drive, dir, fname, ext;
  platform::SplitPath(path_, drive, dir, fname, ext);
  return fname + ext;
}

const std::vector<cDeviceDB::DbPin>& cDeviceDB::ModelPins(const std::string& model) {
  return LookUp(model).pins;
}

cDeviceDBs::cDeviceDBs(const std::string& folder)
    : ACycIII(folder + kACycIIIDb, ACycIII::DbColumns),
      XSprtnVI(folder + kXSprtnVIDb, XSprtnVI::DbColumns),
      CfgFlash(folder + kCfgFlashDb, MEM::ACycIIIConfig_DbColumns) {}

void Assign_ACycIII_Part(cObject* part, cUnitList* UA, cDeviceDB& db) {
  try {
    AssignFpgaPart(part, UA, db);
  } catch (...) {
    platform::ReportFailure("Assign_ACycIII_Part(cObject* o, cUnitList* UA)");
  }
}

void Assign_XSprtnVI_Part(cObject* part, cUnitList* UA, cDeviceDB& db) {
  try {
    AssignFpgaPart(part, UA, db);
  } catch (...) {
    platform::ReportFailure("Assign_XSprtnVI_Part(cObject* o, cUnitList* UA)");
  }
}

void Assign_CfgFlash_Part(cObject* part, cUnitList* UA, cDeviceDB& db) {
  try {
    const std::string model = part->attributes->GetData(MODEL);
    std::string family;
    if (!MEM::CfgFlashFamily(family, model)) return;
    part->attributes->SetData(stDBHIT, OK);
    // The pins are looked up under the family, so one database row serves
    // every device of the family; they keep the part's own MODEL.
    for (cULPart* p = part->units->first->next; p; p = p->next) {
      if (!p->unit->Is(TYPE, Pin)) continue;
      p->unit->SetData(MODEL, family);
      _DevDB2PinUnit(p->unit, db);
      p->unit->SetData(MODEL, model);
    }
    WarnUnlistedPins(part, db, family);
    _DevDB2AllPins(part, UA, db);
  } catch (...) {
    platform::ReportFailure("Assign_CfgFlash_Part(cObject* o, cUnitList* UA)");
  }
}

void _DevDB2PinUnit(cUnit* pin, cDeviceDB& db) {
  try {
    const std::string model = pin->GetData(MODEL);
    if (!NamesADevice(model)) return;
    ApplyDbValues(pin, db.PinValues(model, pin->GetData(PIN)));
  } catch (...) {
    platform::ReportFailure("_DevDB2PinUnit(cUnit* u, vector<string> cols, string db)");
  }
}

void WarnUnlistedPins(cObject* part, cDeviceDB& db, const std::string& model) {
  try {
    if (!NamesADevice(model)) return;
    const std::string& listed = db.FirstPin(model);
    if (listed.empty()) return;
    const cUnit* own = nullptr;
    int count = 0;
    for (cULPart* p = part->units->first->next; p; p = p->next) {
      if (!p->unit->Is(TYPE, Pin)) continue;
      if (db.ListsPin(model, p->unit->GetData(PIN))) return;
      if (!own) own = p->unit;
      ++count;
    }
    if (!own) return;
    platform::MessageBox(
        "Warning", "[dastrel] " + part->attributes->GetData(KEY) + " (MODEL " + part->attributes->GetData(MODEL) +
                       "): " + db.Name() + " lists the pins of this model, but none of the part's " +
                       std::to_string(count) + " netlist pins (the netlist writes \"" + own->GetData(PIN) +
                       "\", the database \"" + listed +
                       "\"), so every pin is judged unconnected; write the pin numbers as the database does");
  } catch (...) {
    platform::ReportFailure("WarnUnlistedPins(cObject* o, cDeviceDB& db, string model)");
  }
}

void _DevDB2AllPins(cObject* part, cUnitList* UA, cDeviceDB& db) {
  try {
    const std::string model = part->attributes->GetData(MODEL);
    if (!NamesADevice(model)) return;
    const std::vector<cDeviceDB::DbPin>& pins = db.ModelPins(model);
    if (pins.empty()) return;
    cUnitIndex existing(part->units, PIN);
    // A pin that two rows list is added once, from its first row: two units
    // of one KEY would split the pin's connections and pages between them.
    std::unordered_set<std::string> added;
    const DbColumns& columns = db.Columns();
    for (const cDeviceDB::DbPin& row : pins) {
      if (existing.Find(row.pin) || !added.insert(row.pin).second) continue;
      cUnit* u = _MakeLibPinUnit(part->attributes, row.pin);
      bool marked = false;  // the marks follow the first value stored
      for (size_t i = 0; i < row.values.size(); ++i) {
        if (!row.values[i]) continue;
        u->SetData(columns[i], *row.values[i]);
        if (marked) continue;
        u->SetData(R_TERMS, NonConnect);
        u->SetData(stDBHIT, OK);
        marked = true;
      }
      UA->Add(u);
    }
  } catch (...) {
    platform::ReportFailure("_DevDB2AllPins(cObject* o, cUnitList* UA, vector<string> cols, string db)");
  }
}

cUnit* _MakeLibPinUnit(const cUnit* part, const std::string& pin) {
  try {
    return NewPartPinUnit(part, pin);
  } catch (...) {
    platform::ReportFailure("_MakeLibPinUnit(cUnit* u, string pin)");
    return new cUnit;
  }
}
