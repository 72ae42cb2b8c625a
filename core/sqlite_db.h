// Read-only access to the SQLite device databases that the user-database step
// and the pin assignment read: opening, reporting a database that cannot be
// used, and the texts that cross between the model (CP932) and SQLite (UTF-8).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/unit.h"

struct sqlite3;
struct sqlite3_stmt;

// How long a read waits for a database that another program is writing
// before it fails: TARVEX_DB_WAIT_MS, in milliseconds, or five seconds.
inline constexpr char kDbWaitVariable[] = "TARVEX_DB_WAIT_MS";
inline constexpr int kDbWaitDefaultMs = 5000;
inline constexpr int kDbWaitMostMs = 600000;
// The wait that `setting` (the variable's text, null when unset) asks for,
// in `ms`; false when it is no whole number from 0 to kDbWaitMostMs.
bool DbWaitSetting(const char* setting, int& ms);

class cSqliteDb {
 public:
  // `path` is the stored (CP932, Windows-form) path. The database is opened
  // read-only, so a mistyped path never leaves an empty database behind and
  // never lets a step pass as if it had looked everything up. A database that
  // cannot be opened or read is reported on the console, naming the path, and
  // stays closed.
  explicit cSqliteDb(const std::string& path);
  ~cSqliteDb();
  cSqliteDb(const cSqliteDb&) = delete;
  cSqliteDb& operator=(const cSqliteDb&) = delete;

  bool IsOpen() const { return db_ != nullptr; }
  const std::string& Path() const { return path_; }
  // Whether it stayed closed because no file is at its path.
  bool Missing() const { return missing_; }

  // The console line "エラーメッセージ: <what> (<path>)"; `what` is a UTF-8
  // text of SQLite's.
  void Report(const std::string& what);
  // The `what` of the last report (CP932), "" when none was made.
  const std::string& Failure() const { return failure_; }
  // Whether the database could not be read through: it could not be opened
  // (but for a missing file), or a read failed for any reason but a table or
  // column that it lacks (a damaged page, another program that held it for
  // longer than the wait, a hot journal beside it, an I/O error). Failure()
  // then says why, with what to do, and nothing more is read from it. The
  // rows read before are a part of the data: a step must not go on with them.
  bool Failed() const { return failed_; }

  // Runs SQL that takes no input; false after a failure, which is always the
  // database's (Failed).
  bool Exec(const std::string& sql);
  // A statement owned by this database and finalized when it closes; null
  // when it cannot be prepared. A table or column that the database lacks is
  // reported (unless `report_lacking` is false) and leaves it usable, so the
  // lookups that need them find nothing; any other failure is the
  // database's (Failed).
  sqlite3_stmt* Prepare(const std::string& sql, bool report_lacking = true);
  // Steps `st`: true at a row, false at the end of the rows or at a failure,
  // which is then the database's (Failed). Running out of memory throws
  // std::bad_alloc, as everywhere.
  bool Step(sqlite3_stmt* st);
  void Close();

 private:
  // Records the failure that SQLite's last call on the handle returned.
  void Fail();

  std::string path_;
  sqlite3* db_ = nullptr;
  std::vector<sqlite3_stmt*> statements_;
  int wait_ms_ = kDbWaitDefaultMs;
  bool missing_ = false;
  bool failed_ = false;
  std::string failure_;
};

// Binds a design text (CP932) as UTF-8, as the databases hold text. A text
// that does not convert is bound as it stands; it then matches only the same
// bytes.
std::string ToDbText(const std::string& cp932);
void BindDbText(sqlite3_stmt* st, int index, const std::string& cp932);
// Binds a text that is UTF-8 already (a LIKE pattern made from one).
void BindUtf8(sqlite3_stmt* st, int index, const std::string& utf8);

// Column `col` of the current row as the model holds text; false for NULL.
// See FromDbText. ColumnBytes gives the bytes as the database holds them.
// Running out of memory for a value throws std::bad_alloc: taken for a NULL,
// it would quietly drop the value.
bool ColumnText(sqlite3_stmt* st, int col, std::string& out);
bool ColumnBytes(sqlite3_stmt* st, int col, std::string& out);
// A database text as the model holds it: CP932 (a text that is not UTF-8 is
// taken as it stands), made fit for the list files (ListSafeText).
std::string FromDbText(const std::string& utf8);

// A LIKE pattern that matches every text containing `utf8`, case-blind for
// ASCII letters as LIKE is. A "%" or "_" of a model name is a character of
// the name, not a wildcard; the pattern needs the clause kLikeEscape after it.
std::string LikeContains(const std::string& utf8);
inline constexpr char kLikeEscape[] = " ESCAPE '!'";

// A missing MODEL, or an empty one (stored as "NON" in the list files), names
// no device; as a containment pattern it would match every row.
bool NamesADevice(const std::string& model);

// What a lookup writes into a unit: each key in the order it is first set,
// with the last value it gets. Setting these in order leaves a unit exactly
// as setting every row's values one by one would.
using DbValues = std::vector<std::pair<std::string, std::string>>;
void SetDbValue(DbValues& values, const std::string& key, const std::string& value);
void ApplyDbValues(cUnit* u, const DbValues& values);
