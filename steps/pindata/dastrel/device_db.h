// The device-database reader of the pin assignment: Cyclone III, Spartan-6
// and configuration-flash pins get their data from the SQLite databases that
// lie beside the program, and database pins a part lacks are added.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/object.h"
#include "core/sqlite_db.h"
#include "devices/device_table.h"

// One device database. It is opened when a part first needs it, once per run
// (a database that cannot be used is reported then, once), and each MODEL is
// looked up once with one prepared statement; the answers are kept. One that
// is missing answers nothing; one that lacks its tables or cannot be read
// through (Failed) answers nothing from then on, and the step must end.
class cDeviceDB {
 public:
  // `path` is the stored (CP932) path; `columns` are the database's columns,
  // which are also the unit keys its values are stored under.
  cDeviceDB(const std::string& path, const DbColumns& columns);

  const DbColumns& Columns() const { return columns_; }

  // What a pin of `model` numbered `pin` gets: the rows whose UMODEL contains
  // the model (ASCII letters in either case, as LIKE compares) and whose PIN
  // equals the pin, in database order; per column the last non-NULL value
  // wins, and every value stored marks stDBHIT "OK".
  const DbValues& PinValues(const std::string& model, const std::string& pin);

  // Whether the rows of `model` (as PinValues finds them) list the pin
  // numbered `pin`; and the PIN of the first such row, "" when none lists one.
  bool ListsPin(const std::string& model, const std::string& pin);
  const std::string& FirstPin(const std::string& model);
  // The database's file name, for messages.
  std::string Name() const;
  const std::string& Path() const { return path_; }
  // Whether it is there but could not be opened or read through, or lacks
  // the tables and columns of its query, and why.
  bool Failed() const;
  // Whether a lookup found no file at its path.
  bool Missing() const { return db_ && db_->Missing(); }
  const std::string& Failure() const;

  // One database pin: its PIN and one value per column (none for NULL).
  struct DbPin {
    std::string pin;
    std::vector<std::optional<std::string>> values;
  };
  // The pins of the rows whose UMODEL is the model (ASCII case aside), in
  // database order; a row without a PIN names no pin and is left out.
  const std::vector<DbPin>& ModelPins(const std::string& model);
  // The UMODEL whose pins a model took only because that name contains it
  // ("XC6SLX9-2TQG144" in "XC6SLX9-2TQG144C"); "" when the database lists
  // the model itself, or nothing for it.
  const std::string& ContainingModel(const std::string& model);

 private:
  struct Answer {
    std::unordered_map<std::string, DbValues> by_pin;  // keyed by the PIN as the database holds it
    std::vector<DbPin> pins;
    std::string first_pin;
    std::string first_umodel;  // of the first row with a PIN
  };
  const Answer& LookUp(const std::string& model);
  bool Open();

  std::string path_;
  DbColumns columns_;
  std::unique_ptr<cSqliteDb> db_;
  sqlite3_stmt* query_ = nullptr;  // owned by db_
  std::string lacking_;            // why the query could not be made, where the database is there
  std::unordered_map<std::string, Answer> answers_;
};

// The three databases of a run, in the folder `folder` (CP932, with its final
// separator): ACycIII.db, XSprtnVI.db and ACycIIIConfig.db.
inline constexpr char kACycIIIDb[] = "ACycIII.db";
inline constexpr char kXSprtnVIDb[] = "XSprtnVI.db";
inline constexpr char kCfgFlashDb[] = "ACycIIIConfig.db";
struct cDeviceDBs {
  cDeviceDB ACycIII;
  cDeviceDB XSprtnVI;
  cDeviceDB CfgFlash;
  explicit cDeviceDBs(const std::string& folder);
};

// The part workers of the three database families (called by the drivers).
void Assign_ACycIII_Part(cObject* part, cUnitList* UA, cDeviceDB& db);
void Assign_XSprtnVI_Part(cObject* part, cUnitList* UA, cDeviceDB& db);
void Assign_CfgFlash_Part(cObject* part, cUnitList* UA, cDeviceDB& db);

// Fills one Pin unit from the database by its own MODEL and PIN.
void _DevDB2PinUnit(cUnit* pin, cDeviceDB& db);
// Names the part on standard error when the database lists pins of `model`
// but none of the part's own: its pin numbers are spelled otherwise ("P55"
// for "55"), and every pin would be judged unconnected without a word.
void WarnUnlistedPins(cObject* part, cDeviceDB& db, const std::string& model);
// Appends to UA a new Pin unit, marked "NonConnect", for every database pin of
// the part's MODEL that the part lacks.
void _DevDB2AllPins(cObject* part, cUnitList* UA, cDeviceDB& db);
// A new Pin unit of the part numbered `pin`, with the column specifications
// of its page, in no list yet.
cUnit* _MakeLibPinUnit(const cUnit* part, const std::string& pin);
