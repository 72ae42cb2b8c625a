// The user-database step: completes the parts and pins of the unit array from
// the user's own SQLite device databases that the file list names (FTYPE "DB").
// It runs after the other converters, before the analysis steps.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/sqlite_db.h"
#include "core/step_frame.h"
#include "core/unit_list.h"

// One user device database, open read-only for the whole step. Every distinct
// MODEL, and every distinct (MODEL, PIN), is looked up once, and all of them
// in one run of a query: a database without indexes makes SQLite build its
// own for every run, so one run per unit or per model does not scale.
class cUserDeviceDB {
 public:
  // What one lookup writes into a unit: each key in the order it is first set,
  // with the last value it gets. Setting these in order leaves a unit exactly
  // as setting every row's values one by one would.
  using Values = DbValues;
  using ModelPin = std::pair<std::string, std::string>;

  // `path` is the stored (CP932) path. A database that lacks a table or
  // column that a lookup needs is reported, naming the path; the lookups it
  // cannot serve find nothing. One that cannot be opened or read through is
  // reported too, and Failed: what was looked up may then be a part.
  explicit cUserDeviceDB(const std::string& path);

  bool IsOpen() const { return db_.IsOpen(); }
  bool Failed() const { return db_.Failed(); }
  // Why it is not open or failed, as SQLite said.
  const std::string& Failure() const { return db_.Failure(); }
  cSqliteDb& Database() { return db_; }
  // What SQLite said of the table or column that the part lookup (lib_u2c,
  // lib_ic) or the pin lookup (lib_u2c, lib_pin_assign, lib_ic_pin) lacks;
  // empty where the lookup can be made.
  const std::string& RefsLacking() const { return refs_lacking_; }
  const std::string& PinsLacking() const { return pins_lacking_; }

  // Looks up the given distinct models (pairs) and keeps the answers.
  void LookUpRefs(const std::vector<std::string>& models);
  void LookUpPins(const std::vector<ModelPin>& pins);
  // A kept answer; empty for one that found nothing or was not looked up.
  const Values& RefValues(const std::string& model) const;
  const Values& PinValues(const std::string& model, const std::string& pin) const;
  // One pin number that the database lists for the model (lib_pin_assign
  // through lib_u2c), or "" when it lists none; `typeless_number` tells
  // whether it is held as a number in a column of no type, which SQLite finds
  // equal to no text.
  std::string FirstListedPin(const std::string& model, bool& typeless_number);

  // A lib_u2c row whose UMODEL (as the model holds text) contains a model
  // that LookUpRefs looked up: whether it is the model itself (ASCII case
  // aside, as LIKE compares), its library model (CMODEL, as the database
  // holds it), and whether that has any data (a lib_ic or lib_pin_assign
  // row).
  struct Container {
    std::string umodel;
    bool same = false;
    std::string cmodel;
    bool has_data = false;
  };
  // The containers of a looked-up model in the order the lookups read them,
  // so the last one with data is the one whose values stand.
  const std::vector<Container>& Containers(const std::string& model) const;
  // The pin numbers (PAPIN) that the rows of a looked-up model's own UMODEL
  // (ASCII case aside) list, in database order, each once, as the database
  // holds them (UTF-8).
  const std::vector<std::string>& OwnPins(const std::string& model) const;

 private:
  void Insert(sqlite3_stmt* st);
  int AddModel(const std::string& model);
  void Collect(sqlite3_stmt* st, const char* const* cols, int ncol, std::vector<Values>& out);
  void CollectContainers(const std::vector<std::string>& models);
  void CollectOwnPins(const std::vector<std::string>& models);

  cSqliteDb db_;
  // Owned by db_.
  sqlite3_stmt* add_model_ = nullptr;
  sqlite3_stmt* add_pin_ = nullptr;
  sqlite3_stmt* ref_ = nullptr;
  sqlite3_stmt* pin_ = nullptr;
  sqlite3_stmt* first_pin_ = nullptr;
  sqlite3_stmt* containers_ = nullptr;
  sqlite3_stmt* own_pins_ = nullptr;
  std::string refs_lacking_, pins_lacking_;
  std::unordered_map<std::string, int> model_ids_;
  std::unordered_map<std::string, Values> refs_;
  std::map<ModelPin, Values> pins_;
  std::unordered_map<std::string, std::vector<Container>> containers_of_;
  std::unordered_map<std::string, std::vector<std::string>> own_pins_of_;
};

class cPellamy {
 public:
  // The step's work on the loaded model: 0, or 1 when a database that the
  // file list names cannot be opened or read through (reported, naming its
  // path and why). A database that lacks a table or column is reported and
  // goes on.
  static int Work(cModel& m);

  // Every file-list entry of FTYPE "DB", in list order. A relative FILEPATH is
  // taken in `prj_folder` (PrjDrive + PrjDir), like the other input files.
  // False at the first database that cannot be opened.
  static bool Expand_FileListDB(cUnitList* FileList, cUnitList* UA, const std::string& prj_folder);
  // One database over the whole unit array: parts first, then the pins the
  // database lists for a part's own model that its netlist leaves open (added
  // to UA, marked "NonConnect"), then every pin. False, after the report,
  // when it cannot be opened or read through; the units may then hold a part
  // of its values.
  static bool Add_Lib2RefUnit(cUnitList* UA, const std::string& path);
  // The Ref columns over the Ref join, and the Pin columns over the Pin join,
  // each qualified by its table, for every wanted model (pair) at once; the
  // first column numbers the wanted model (pair).
  static std::string _MakeSelectRef();
  static std::string _MakeSelectPin();
  static void _Lib2RefUnit(cUnit* u, cUserDeviceDB& db, const std::string& model);
  static void _Lib2PinUnit(cUnit* u, cUserDeviceDB& db, const std::string& model,
                           const std::string& pin);
  // Reads every row of a table or join for the trace, which prints nothing.
  static void _DumpTable(cUserDeviceDB& db, const std::string& table);
};
