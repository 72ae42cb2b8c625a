// The user-database step: each database of the file list is opened once,
// read-only, and answers the parts' and pins' lookups by MODEL and PIN; the
// values found are written into the units with stDBHIT "OK", and the pins of
// a part's own model that its netlist leaves open are added.
#include "steps/convert/pellamy/pellamy.h"

#include <sqlite3.h>

#include <set>
#include <unordered_set>

#include "core/designator.h"
#include "core/keys.h"
#include "core/list_text.h"
#include "core/part_pin.h"
#include "core/project.h"
#include "core/text.h"
#include "platform/platform.h"

namespace {

// Tables and columns of a user device database that only this step names.
constexpr char lib_ic[] = "lib_ic";
constexpr char lib_pin_assign[] = "lib_pin_assign";
constexpr char IMODEL[] = "IMODEL";
constexpr char PAMODEL[] = "PAMODEL";
constexpr char PAPIN[] = "PAPIN";
constexpr char PANAME[] = "PANAME";
constexpr char PINS[] = "PINS";
constexpr char ICSETUMEI[] = "ICSETUMEI";
constexpr char PINSETUMEI[] = "PINSETUMEI";

// Each column name is also the unit key its value is stored under.
constexpr const char* kRefColumns[] = {MAKER, PINS, PACKAGE, ICSETUMEI};
constexpr const char* kPinColumns[] = {NAME, IO, SIG, LOGIC, PINSETUMEI};
constexpr int kRefCount = sizeof(kRefColumns) / sizeof(kRefColumns[0]);
constexpr int kPinCount = sizeof(kPinColumns) / sizeof(kPinColumns[0]);

// The wanted models and (model, pin) pairs of a lookup run live in two
// temporary tables; a read-only connection may still write its temp schema.
// `pin` and `model` have no declared type, so PAPIN = pin compares as PAPIN
// against a bound text does, and so does UMODEL = model.
constexpr char kDbHead[] = "[Expand_FileListDB]";

constexpr char kWantedModels[] = "temp.pellamy_model";
constexpr char kWantedPins[] = "temp.pellamy_pin";

std::string Col(const char* table, const char* column) { return std::string(table) + "." + column; }

std::string RefJoin() {
  return std::string(lib_u2c) + " LEFT OUTER JOIN " + lib_ic + " ON " + Col(lib_u2c, CMODEL) +
         " = " + Col(lib_ic, IMODEL);
}

std::string PinJoin() {
  return std::string(lib_pin_assign) + " LEFT OUTER JOIN " + lib_u2c + " ON " +
         Col(lib_u2c, CMODEL) + " = " + Col(lib_pin_assign, PAMODEL) + " LEFT OUTER JOIN " +
         lib_ic_pin + " ON " + Col(lib_ic_pin, PMODEL) + " = " + Col(lib_pin_assign, PAMODEL) +
         " AND " + Col(lib_ic_pin, NAME) + " = " + Col(lib_pin_assign, PANAME);
}

std::string SelectList(const char* id, const char* table, const char* const* cols, int ncol) {
  std::string sql = std::string("SELECT ") + id;
  for (int i = 0; i < ncol; ++i) sql += ", " + Col(table, cols[i]);
  return sql;
}

std::string UModelMatches() { return Col(lib_u2c, UMODEL) + " LIKE wanted.pattern" + kLikeEscape; }

// The same model as the wanted one, ASCII letters in either case as LIKE
// takes them: no other device's row.
std::string UModelIsWanted() { return Col(lib_u2c, UMODEL) + " = wanted.model COLLATE NOCASE"; }

// Every lib_u2c row that a wanted model's lookups read, in their order (the
// same loops), with whether it is the model itself and whether its library
// model has data to give.
std::string ContainersQuery() {
  return "SELECT wanted.id, " + Col(lib_u2c, UMODEL) + ", " + UModelIsWanted() + ", " + Col(lib_u2c, CMODEL) +
         ", EXISTS (SELECT 1 FROM " + lib_ic +
         " WHERE " + Col(lib_ic, IMODEL) + " = " + Col(lib_u2c, CMODEL) + ") OR EXISTS (SELECT 1 FROM " +
         lib_pin_assign + " WHERE " + Col(lib_pin_assign, PAMODEL) + " = " + Col(lib_u2c, CMODEL) + ") FROM " +
         kWantedModels + " AS wanted CROSS JOIN " + lib_u2c + " WHERE " + UModelMatches();
}

// The pin numbers that the rows of a wanted model's own UMODEL list.
std::string OwnPinsQuery() {
  return "SELECT wanted.id, " + Col(lib_pin_assign, PAPIN) + " FROM " + kWantedModels + " AS wanted CROSS JOIN " +
         lib_u2c + " CROSS JOIN " + lib_pin_assign + " WHERE " + UModelIsWanted() + " AND " +
         Col(lib_pin_assign, PAMODEL) + " = " + Col(lib_u2c, CMODEL);
}

// What the pin lookups found for one part.
struct PinsOfPart {
  const cUnit* first = nullptr;
  int count = 0;
  bool found = false;
};
using PartPins = std::unordered_map<std::string, PinsOfPart>;  // by part key

// Names on standard error each part whose model the database lists pins for,
// but none of whose netlist pins got data from it (pads written "P1" where
// the database has "1"): its pins would otherwise go unjudged without a word.
void WarnUnlistedPins(cUnitList* UA, cUserDeviceDB& db, const std::string& path, const PartPins& parts) {
  try {
    struct Listed {
      std::string pin;
      bool typeless_number = false;
    };
    std::unordered_map<std::string, Listed> first_listed;  // per model
    for (cULPart* p = UA->first->next; p; p = p->next) {
      const cUnit* u = p->unit;
      if (!u->Is(TYPE, Ref)) continue;
      const std::string model = u->GetData(MODEL);
      if (!NamesADevice(model)) continue;
      auto of = parts.find(u->GetData(KEY));
      if (of == parts.end() || of->second.found) continue;
      auto listed = first_listed.find(model);
      if (listed == first_listed.end()) {
        Listed first;
        first.pin = db.FirstListedPin(model, first.typeless_number);
        listed = first_listed.emplace(model, first).first;
      }
      const Listed& first = listed->second;
      if (first.pin.empty()) continue;
      const std::string how =
          first.typeless_number
              ? "the database holds " + first.pin + " as a number in a column of no type, which SQLite finds equal "
                "to no text); give lib_pin_assign's PAPIN the type TEXT, or write its numbers in quotes ('" +
                first.pin + "')"
              : "the database \"" + first.pin + "\"); write the pin numbers as the database does";
      platform::MessageBox("Warning", "[pellamy] " + u->GetData(KEY) + " (MODEL " + model + "): " +
                                          platform::ShownPath(path) + " lists pins of this model, but none of the "
                                          "part's " + std::to_string(of->second.count) +
                                          " netlist pins gets data from it (the netlist writes \"" +
                                          of->second.first->GetData(PIN) + "\", " + how);
    }
  } catch (...) {
    platform::ReportFailure("cPellamy::WarnUnlistedPins");
  }
}

// The start of a warning about a model and the parts of it that it names:
// "[pellamy] MODEL "102" (R1, R2; 2 parts): ".
std::string ModelHead(const std::string& model, const std::vector<std::string>& keys) {
  return "[pellamy] MODEL \"" + model + "\" (" + NamedFew(keys) + "; " + std::to_string(keys.size()) +
         (keys.size() == 1 ? " part): " : " parts): ");
}

// Adds the pins that the database lists for a part's own model and that its
// netlist leaves open. They are pins of the device all the same: an open
// supply leaves the part unpowered and an open input floats, so they carry
// the data its connected pins get. The pin lookups that follow fill them.
// A listed number that is a netlist pin of the part written another way
// ("a1" for A1, " 2" for 2, "04" for 4) is that pin, not an open one: added,
// it would stand open beside the wired pin with the data the wired one
// lacks. It is named instead, once per model, since the lookups compare
// numbers as written and the wired pin gets no data from that row.
void AddOpenPins(cUnitList* UA, const cUserDeviceDB& db, const std::string& path) {
  try {
    struct PinsOf {
      std::unordered_set<std::string> written;
      std::unordered_map<std::string, std::string> read;  // PinAsRead -> the first pin read so
    };
    std::unordered_map<std::string, PinsOf> pins_of;  // by part key
    std::vector<const cUnit*> parts;
    for (cULPart* p = UA->first->next; p; p = p->next) {
      const cUnit* u = p->unit;
      if (u->Is(TYPE, Pin)) {
        PinsOf& of = pins_of[u->GetData(DEVKEY)];
        const std::string pin = u->GetData(PIN);
        of.written.insert(pin);
        of.read.emplace(PinAsRead(pin), pin);
      }
      // A part not fitted is no device on the board: pins it leaves open
      // neither float nor leave it unpowered, and its Status and the
      // unconnected pins must not say they do (the built-in families add
      // no pins to it either).
      if (u->Is(TYPE, Ref) && NamesADevice(u->GetData(MODEL)) && IsFitted(u)) parts.push_back(u);
    }
    std::unordered_set<std::string> refused;  // model and pin, named once
    struct Respelled {
      std::vector<std::string> keys;
      std::vector<std::string> pins;  // "database" as "netlist"
      std::unordered_set<std::string> seen;
    };
    std::vector<std::string> respelled_models;  // in the order first met
    std::unordered_map<std::string, Respelled> respelled;
    struct Listed {
      std::vector<std::string> pins;  // CP932, in database order
      std::unordered_set<std::string> set;
    };
    std::unordered_map<std::string, Listed> listed_of;  // by model
    for (const cUnit* part : parts) {
      const std::string model = part->GetData(MODEL);
      auto listed = listed_of.find(model);
      if (listed == listed_of.end()) {
        listed = listed_of.emplace(model, Listed()).first;
        for (const std::string& text : db.OwnPins(model)) {
          std::string pin;
          if (!platform::Utf8ToCp932(text, pin)) pin = text;
          listed->second.pins.push_back(pin);
          listed->second.set.insert(pin);
        }
      }
      PinsOf& has = pins_of[part->GetData(KEY)];
      bool named = false;
      for (const std::string& pin : listed->second.pins) {
        if (has.written.count(pin)) continue;
        auto wired = has.read.find(PinAsRead(pin));
        // A wired pin that the database also lists as written has its data.
        if (wired != has.read.end() && listed->second.set.count(wired->second)) continue;
        if (wired != has.read.end()) {
          Respelled& r = respelled[model];
          if (r.keys.empty() && r.pins.empty()) respelled_models.push_back(model);
          if (!named) r.keys.push_back(part->GetData(KEY));
          named = true;
          if (r.seen.insert(pin + '\n' + wired->second).second)
            r.pins.push_back("\"" + ShownListText(pin) + "\" as \"" + wired->second + "\"");
          continue;
        }
        // A pin number becomes a key, which is never made safe by changing it.
        const std::string fault = ListKeyFault(pin);
        if (!fault.empty()) {
          if (refused.insert(model + '\n' + pin).second)
            platform::MessageBox(Warning, "[pellamy] " + platform::ShownPath(path) + ": lib_pin_assign lists the pin \"" +
                                              ShownListText(pin) + "\" of the model " + model + ", which holds " + fault +
                                              " and cannot be a pin's key; no part of this model gets that pin");
          continue;
        }
        has.written.insert(pin);
        cUnit* u = NewPartPinUnit(part, pin);
        u->SetData(R_TERMS, NonConnect);
        UA->Add(u);
      }
    }
    for (const std::string& model : respelled_models) {
      const Respelled& r = respelled[model];
      platform::MessageBox(Warning, ModelHead(model, r.keys) + platform::ShownPath(path) +
                                        " writes pins of this model otherwise than the netlist (" + NamedFew(r.pins) +
                                        "), so those pins get no data from it and are not added as open pins; write "
                                        "the pin numbers as the database does");
    }
  } catch (...) {
    platform::ReportFailure("cPellamy::AddOpenPins");
  }
}

// Names on standard error each model that takes its data from a database row
// of another model only because that one's name contains it (a resistor
// "102" taking the pins of the jack "PJ-102A"): containment matches on
// purpose, so users may write part of a name, but never without a word.
void WarnContainedModels(cUnitList* UA, const cUserDeviceDB& db, const std::string& path,
                         const std::unordered_set<std::string>& models_with_pins) {
  try {
    cNamesByLabel parts;  // keys by model, in the order first met
    for (cULPart* p = UA->first->next; p; p = p->next) {
      // A part not fitted is judged by nothing: the data it takes decides no
      // verdict, as its open pins are not added either.
      if (!p->unit->Is(TYPE, Ref) || !IsFitted(p->unit)) continue;
      const std::string model = p->unit->GetData(MODEL);
      if (!NamesADevice(model)) continue;
      parts.Add(model, p->unit->GetData(KEY));
    }
    auto quoted = [](const std::string& umodel) { return "\"" + umodel + "\""; };
    for (const auto& [model, keys] : parts.Groups()) {
      if (db.RefValues(model).empty() && !models_with_pins.count(model)) continue;
      // The rows with data that it took, in the lookups' order: per value the
      // last one that holds it won.
      // A longer name that stands for the model's own library model (an
      // order number with a suffix beside the plain one) is the same device:
      // its data is the model's own.
      std::unordered_set<std::string> own_devices;
      for (const cUserDeviceDB::Container& c : db.Containers(model))
        if (c.same) own_devices.insert(c.cmodel);
      auto is_own = [&](const cUserDeviceDB::Container& c) { return c.same || own_devices.count(c.cmodel) > 0; };
      std::vector<std::string> own, others;
      const cUserDeviceDB::Container* won = nullptr;
      for (const cUserDeviceDB::Container& c : db.Containers(model)) {
        if (!c.has_data) continue;
        won = &c;
        (is_own(c) ? own : others).push_back(quoted(c.umodel));
      }
      if (!won || is_own(*won)) continue;
      const std::string shown = platform::ShownPath(path);
      const bool one = others.size() == 1;
      const std::string named = NamedFew(others, others.size());
      std::string text = ModelHead(model, keys);
      if (own.empty()) {
        text += shown + " has no model of this name, but its model" + (one ? " " : "s ") + named + " contain" +
                (one ? "s" : "") + " it, so the part takes " + (one ? "that model's" : "their") + " data and pins";
        if (!one) text += ", those of " + quoted(won->umodel) + " where they differ";
        text += "; write the model as the database does, or give it a lib_u2c row of its own";
      } else {
        text += shown + " has this model, but also the model" + (one ? " " : "s ") + named + " that contain" +
                (one ? "s" : "") + " it, and the data and pins of " + quoted(won->umodel) +
                " win where they differ; give the database's models names that tell the devices apart";
      }
      platform::MessageBox(Warning, text);
    }
  } catch (...) {
    platform::ReportFailure("cPellamy::WarnContainedModels");
  }
}

}  // namespace

cUserDeviceDB::cUserDeviceDB(const std::string& path) : db_(path) {
  if (!db_.IsOpen()) return;
  const std::string wanted = std::string("CREATE TABLE ") + kWantedModels +
                             " (id INTEGER PRIMARY KEY, pattern, model); CREATE TABLE " + kWantedPins +
                             " (id INTEGER PRIMARY KEY, model_id INTEGER, pin); CREATE INDEX " +
                             kWantedPins + "_model ON pellamy_pin (model_id);";
  if (!db_.Exec("PRAGMA temp_store = MEMORY") || !db_.Exec(wanted.c_str())) {
    db_.Close();
    return;
  }
  add_model_ = db_.Prepare(std::string("INSERT INTO ") + kWantedModels + " VALUES (?1, ?2, ?3)");
  add_pin_ = db_.Prepare(std::string("INSERT INTO ") + kWantedPins + " VALUES (?1, ?2, ?3)");
  ref_ = db_.Prepare(cPellamy::_MakeSelectRef());
  if (!ref_ && !db_.Failed()) refs_lacking_ = db_.Failure();
  pin_ = db_.Prepare(cPellamy::_MakeSelectPin());
  if (!pin_ && !db_.Failed()) pins_lacking_ = db_.Failure();
  // Their tables and columns are those of the two lookups, which reported
  // any that is missing.
  if (ref_ && pin_) {
    containers_ = db_.Prepare(ContainersQuery());
    own_pins_ = db_.Prepare(OwnPinsQuery());
  }
}

std::string cUserDeviceDB::FirstListedPin(const std::string& model, bool& typeless_number) {
  typeless_number = false;
  // Without the pin lookup its tables are missing, and that was reported.
  if (!pin_) return "";
  if (!first_pin_)
    first_pin_ = db_.Prepare(std::string("SELECT ") + Col(lib_pin_assign, PAPIN) + " FROM " + lib_u2c + " JOIN " +
                             lib_pin_assign + " ON " + Col(lib_u2c, CMODEL) + " = " + Col(lib_pin_assign, PAMODEL) +
                             " WHERE " + Col(lib_u2c, UMODEL) + " LIKE ?1" + kLikeEscape + " LIMIT 1");
  if (!first_pin_) return "";
  BindUtf8(first_pin_, 1, LikeContains(ToDbText(model)));
  std::string pin;
  if (db_.Step(first_pin_)) {
    ColumnText(first_pin_, 0, pin);
    // A column declared of no type (or BLOB) keeps 1 a number, and the
    // lookups compare it with the netlist's text "1" as SQLite does: never
    // equal. One of type TEXT holds it as text, one of a number type
    // compares it as a number.
    const int type = sqlite3_column_type(first_pin_, 0);
    const char* declared = sqlite3_column_decltype(first_pin_, 0);
    const std::string decl = declared ? UpperAscii(declared) : "";
    typeless_number = (type == SQLITE_INTEGER || type == SQLITE_FLOAT) &&
                      (decl.empty() || decl.find("BLOB") != std::string::npos);
  }
  sqlite3_reset(first_pin_);
  return pin;
}

// Runs an insert whose parameters are bound.
void cUserDeviceDB::Insert(sqlite3_stmt* st) {
  db_.Step(st);
  sqlite3_reset(st);
}

int cUserDeviceDB::AddModel(const std::string& model) {
  auto found = model_ids_.find(model);
  if (found != model_ids_.end()) return found->second;
  int id = static_cast<int>(model_ids_.size());
  model_ids_.emplace(model, id);
  const std::string text = ToDbText(model);
  const std::string pattern = LikeContains(text);
  sqlite3_bind_int(add_model_, 1, id);
  BindUtf8(add_model_, 2, pattern);
  BindUtf8(add_model_, 3, text);
  Insert(add_model_);
  return id;
}

// Each row belongs to the wanted model (pair) that its first column numbers.
// A wanted one's rows come in SQLite's order: each non-NULL column overwrites
// its key and marks stDBHIT, so per column the last row that holds a value
// wins and a row of NULLs changes nothing.
void cUserDeviceDB::Collect(sqlite3_stmt* st, const char* const* cols, int ncol,
                            std::vector<Values>& out) {
  while (db_.Step(st)) {
    sqlite3_int64 id = sqlite3_column_int64(st, 0);
    if (id < 0 || static_cast<size_t>(id) >= out.size()) continue;
    Values& v = out[static_cast<size_t>(id)];
    std::string text;
    for (int i = 0; i < ncol; ++i) {
      if (!ColumnText(st, i + 1, text)) continue;
      SetDbValue(v, cols[i], text);
      SetDbValue(v, stDBHIT, OK);
    }
  }
  sqlite3_reset(st);
}

void cUserDeviceDB::LookUpRefs(const std::vector<std::string>& models) {
  if (!ref_ || !add_model_ || models.empty()) return;
  model_ids_.clear();
  db_.Exec(std::string("DELETE FROM ") + kWantedModels + "; BEGIN");
  for (const std::string& m : models) AddModel(m);
  db_.Exec("COMMIT");
  std::vector<Values> found(models.size());
  Collect(ref_, kRefColumns, kRefCount, found);
  for (size_t i = 0; i < models.size(); ++i)
    if (!found[i].empty()) refs_[models[i]] = std::move(found[i]);
  // The wanted table still holds these models, numbered in their order.
  CollectContainers(models);
  CollectOwnPins(models);
}

void cUserDeviceDB::CollectContainers(const std::vector<std::string>& models) {
  if (!containers_) return;
  while (db_.Step(containers_)) {
    const sqlite3_int64 id = sqlite3_column_int64(containers_, 0);
    if (id < 0 || static_cast<size_t>(id) >= models.size()) continue;
    Container c;
    ColumnText(containers_, 1, c.umodel);
    c.same = sqlite3_column_int(containers_, 2) != 0;
    ColumnBytes(containers_, 3, c.cmodel);
    c.has_data = sqlite3_column_int(containers_, 4) != 0;
    containers_of_[models[static_cast<size_t>(id)]].push_back(std::move(c));
  }
  sqlite3_reset(containers_);
}

void cUserDeviceDB::CollectOwnPins(const std::vector<std::string>& models) {
  if (!own_pins_) return;
  std::unordered_set<std::string> seen;  // model id and pin
  while (db_.Step(own_pins_)) {
    const sqlite3_int64 id = sqlite3_column_int64(own_pins_, 0);
    if (id < 0 || static_cast<size_t>(id) >= models.size()) continue;
    // A row without a pin number names no pin. The number is kept as the
    // database holds it: made fit for the list files it would be another key.
    std::string pin;
    if (!ColumnBytes(own_pins_, 1, pin)) continue;
    if (pin.empty() || !seen.insert(std::to_string(id) + '\n' + pin).second) continue;
    own_pins_of_[models[static_cast<size_t>(id)]].push_back(pin);
  }
  sqlite3_reset(own_pins_);
}

void cUserDeviceDB::LookUpPins(const std::vector<ModelPin>& pins) {
  if (!pin_ || !add_model_ || !add_pin_ || pins.empty()) return;
  model_ids_.clear();
  db_.Exec(std::string("DELETE FROM ") + kWantedModels + "; DELETE FROM " + kWantedPins + "; BEGIN");
  for (size_t i = 0; i < pins.size(); ++i) {
    int model_id = AddModel(pins[i].first);
    sqlite3_bind_int64(add_pin_, 1, static_cast<sqlite3_int64>(i));
    sqlite3_bind_int(add_pin_, 2, model_id);
    BindDbText(add_pin_, 3, pins[i].second);
    Insert(add_pin_);
  }
  db_.Exec("COMMIT");
  std::vector<Values> found(pins.size());
  Collect(pin_, kPinColumns, kPinCount, found);
  for (size_t i = 0; i < pins.size(); ++i)
    if (!found[i].empty()) pins_[pins[i]] = std::move(found[i]);
}

const cUserDeviceDB::Values& cUserDeviceDB::RefValues(const std::string& model) const {
  static const Values none;
  auto found = refs_.find(model);
  return found == refs_.end() ? none : found->second;
}

const cUserDeviceDB::Values& cUserDeviceDB::PinValues(const std::string& model,
                                                      const std::string& pin) const {
  static const Values none;
  auto found = pins_.find(ModelPin(model, pin));
  return found == pins_.end() ? none : found->second;
}

const std::vector<cUserDeviceDB::Container>& cUserDeviceDB::Containers(const std::string& model) const {
  static const std::vector<Container> none;
  auto found = containers_of_.find(model);
  return found == containers_of_.end() ? none : found->second;
}

const std::vector<std::string>& cUserDeviceDB::OwnPins(const std::string& model) const {
  static const std::vector<std::string> none;
  auto found = own_pins_of_.find(model);
  return found == own_pins_of_.end() ? none : found->second;
}

int cPellamy::Work(cModel& m) {
  // Without a project folder a relative path is used as it stands.
  const bool no_folder = m.PrjParam->Is(PrjDrive, NotHit) || m.PrjParam->Is(PrjDir, NotHit);
  const std::string folder = no_folder ? "" : ProjectFolder(m.PrjParam);
  return Expand_FileListDB(m.FileList, m.UA, folder) ? 0 : 1;
}

bool cPellamy::Expand_FileListDB(cUnitList* FileList, cUnitList* UA, const std::string& prj_folder) {
  for (cULPart* p = FileList->first->next; p; p = p->next) {
    if (!p->unit->Is(FTYPE, DB)) continue;
    if (!Add_Lib2RefUnit(UA, MakeAbsolutePath(p->unit->GetData(FILEPATH), prj_folder))) return false;
  }
  return true;
}

bool cPellamy::Add_Lib2RefUnit(cUnitList* UA, const std::string& path) {
  // The project names this database as it names its netlists: without it
  // the parts it describes would be judged as unknown, with another verdict.
  if (!platform::IsRegularFile(path)) {
    platform::ReportUnopenedInput(kDbHead, path);
    return false;
  }
  cUserDeviceDB db(path);
  // A database read in part would complete some parts and leave the rest to
  // be judged as unknown, as if the run had passed; nothing read from it is
  // kept, and the step saves nothing.
  auto unread = [&]() {
    if (db.IsOpen() && !db.Failed()) return false;
    platform::MessageBox("Error", std::string(kDbHead) + " *** error  " + platform::ShownPath(path) +
                                      ": the user device database cannot be read: " + db.Failure());
    return true;
  };
  if (unread()) return false;
  // A database may hold part data alone, or pin data alone; what it lacks
  // is said where a user looks for it. One that serves neither lookup (an
  // empty file, another program's database) gives the board nothing, as a
  // file that cannot be read.
  const std::string shown = platform::ShownPath(path);
  if (!db.RefsLacking().empty() && !db.PinsLacking().empty()) {
    platform::MessageBox("Error", std::string(kDbHead) + " *** error  " + shown +
                                      ": the user device database holds none of the tables that give parts and "
                                      "pins their data (lib_u2c with lib_ic, lib_pin_assign and lib_ic_pin; "
                                      "SQLite: " + db.RefsLacking() + "; " + db.PinsLacking() +
                                      "); build it from its SQL text (tarvex_sqldb), or name the right file in "
                                      "the project's \"[+]\" line");
    return false;
  }
  if (!db.RefsLacking().empty())
    platform::MessageBox(Warning, "[pellamy] " + shown + ": " + db.RefsLacking() +
                                      ": the user device database gives no part its maker, package or "
                                      "description (lib_u2c, lib_ic); its pin data is read");
  if (!db.PinsLacking().empty())
    platform::MessageBox(Warning, "[pellamy] " + shown + ": " + db.PinsLacking() +
                                      ": the user device database gives no pin its data (lib_u2c, "
                                      "lib_pin_assign, lib_ic_pin); its part data is read");
  _DumpTable(db, lib_ic_pin);
  _DumpTable(db, lib_ic);
  _DumpTable(db, lib_u2c);
  _DumpTable(db, RefJoin());
  if (unread()) return false;

  std::vector<std::string> models;
  std::unordered_set<std::string> seen;
  for (cULPart* p = UA->first->next; p; p = p->next) {
    if (!p->unit->Is(TYPE, Ref)) continue;
    std::string model = p->unit->GetData(MODEL);
    if (NamesADevice(model) && seen.insert(model).second) models.push_back(model);
  }
  db.LookUpRefs(models);
  if (unread()) return false;
  for (cULPart* p = UA->first->next; p; p = p->next)
    if (p->unit->Is(TYPE, Ref)) _Lib2RefUnit(p->unit, db, p->unit->GetData(MODEL));
  const cULPart* netlist_end = UA->last;
  AddOpenPins(UA, db, path);

  _DumpTable(db, PinJoin());
  if (unread()) return false;
  std::vector<cUserDeviceDB::ModelPin> pins;
  std::set<cUserDeviceDB::ModelPin> seen_pins;
  for (cULPart* p = UA->first->next; p; p = p->next) {
    if (!p->unit->Is(TYPE, Pin)) continue;
    cUserDeviceDB::ModelPin mp(p->unit->GetData(MODEL), p->unit->GetData(PIN));
    if (NamesADevice(mp.first) && seen_pins.insert(mp).second) pins.push_back(mp);
  }
  db.LookUpPins(pins);
  if (unread()) return false;
  PartPins parts;  // their netlist pins only
  std::unordered_set<std::string> models_with_pins;
  bool added = false;
  for (cULPart* p = UA->first->next; p; p = p->next) {
    cUnit* u = p->unit;
    if (u->Is(TYPE, Pin)) {
      const std::string model = u->GetData(MODEL), pin = u->GetData(PIN);
      _Lib2PinUnit(u, db, model, pin);
      const bool found = !db.PinValues(model, pin).empty();
      if (found) models_with_pins.insert(model);
      if (!added) {
        PinsOfPart& of = parts[u->GetData(DEVKEY)];
        if (!of.first) of.first = u;
        ++of.count;
        of.found = of.found || found;
      }
    }
    if (p == netlist_end) added = true;
  }
  WarnUnlistedPins(UA, db, path, parts);
  WarnContainedModels(UA, db, path, models_with_pins);
  return !unread();
}

// Every wanted model scans lib_u2c; the left join keeps a lib_u2c row whose
// library model lib_ic lacks, and its NULLs store nothing.
std::string cPellamy::_MakeSelectRef() {
  return SelectList("wanted.id", lib_ic, kRefColumns, kRefCount) + " FROM " + kWantedModels +
         " AS wanted CROSS JOIN " + RefJoin() + " WHERE " + UModelMatches();
}

// The Pin join restricted to the wanted pairs; its condition on lib_u2c makes
// the left join of lib_u2c an inner one. CROSS JOIN fixes the loops: wanted
// model, lib_u2c, wanted pin, lib_pin_assign, then lib_ic_pin, so the rows of
// a pair come in lib_u2c order and the last lib_u2c row wins.
std::string cPellamy::_MakeSelectPin() {
  return SelectList("wanted_pin.id", lib_ic_pin, kPinColumns, kPinCount) + " FROM " +
         kWantedModels + " AS wanted CROSS JOIN " + lib_u2c + " CROSS JOIN " + kWantedPins +
         " AS wanted_pin CROSS JOIN " + lib_pin_assign + " LEFT OUTER JOIN " + lib_ic_pin + " ON " +
         Col(lib_ic_pin, PMODEL) + " = " + Col(lib_pin_assign, PAMODEL) + " AND " +
         Col(lib_ic_pin, NAME) + " = " + Col(lib_pin_assign, PANAME) + " WHERE " + UModelMatches() +
         " AND wanted_pin.model_id = wanted.id AND " + Col(lib_u2c, CMODEL) + " = " +
         Col(lib_pin_assign, PAMODEL) + " AND " + Col(lib_pin_assign, PAPIN) + " = wanted_pin.pin";
}

void cPellamy::_Lib2RefUnit(cUnit* u, cUserDeviceDB& db, const std::string& model) {
  try {
    ApplyDbValues(u, db.RefValues(model));
  } catch (...) {
    platform::ReportFailure("cPellamy::_Lib2RefUnit");
  }
}

void cPellamy::_Lib2PinUnit(cUnit* u, cUserDeviceDB& db, const std::string& model,
                            const std::string& pin) {
  try {
    ApplyDbValues(u, db.PinValues(model, pin));
  } catch (...) {
    platform::ReportFailure("cPellamy::_Lib2PinUnit");
  }
}

void cPellamy::_DumpTable(cUserDeviceDB& db, const std::string& table) {
  // A missing table is reported by the lookups; the dump only traces. It
  // reads every row, though, so a damaged page shows here first.
  sqlite3_stmt* st = db.Database().Prepare("SELECT * FROM " + table, false);
  if (!st) return;
  const int ncol = sqlite3_column_count(st);
  std::string row, text;
  while (db.Database().Step(st)) {
    row.clear();
    for (int i = 0; i < ncol; ++i) row += (ColumnBytes(st, i, text) ? text : "NULL") + ",";
    platform::Trace(row);
  }
  sqlite3_reset(st);
}
