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
  sqlite3* Handle() const { return db_; }
  const std::string& Path() const { return path_; }

  // The console line "エラーメッセージ: <what> (<path>)"; `what` is a UTF-8
  // text of SQLite's.
  void Report(const std::string& what);
  // The `what` of the last report (CP932), "" when none was made.
  const std::string& Failure() const { return failure_; }
  // The handle's last error, reported the first time only: a database that
  // fails part-way would otherwise say so once per lookup.
  void ReportOnce();

  // Runs SQL that takes no input; a failure is reported.
  bool Exec(const std::string& sql);
  // A statement owned by this database and finalized when it closes; null,
  // after a report, when it cannot be prepared (a table or column missing).
  sqlite3_stmt* Prepare(const std::string& sql);
  void Close();

 private:
  std::string path_;
  sqlite3* db_ = nullptr;
  std::vector<sqlite3_stmt*> statements_;
  bool reported_ = false;
  std::string failure_;
};

// Binds a design text (CP932) as UTF-8, as the databases hold text. A text
// that does not convert is bound as it stands; it then matches only the same
// bytes.
std::string ToDbText(const std::string& cp932);
void BindDbText(sqlite3_stmt* st, int index, const std::string& cp932);

// Column `col` of the current row as the model holds text; false for NULL.
// See FromDbText.
bool ColumnText(sqlite3_stmt* st, int col, std::string& out);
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
