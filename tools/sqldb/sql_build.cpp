// The database builder shared by the build-time tool and the tests.
#include "tools/sqldb/sql_build.h"

#include <sqlite3.h>

#include <cstdio>

// Runs the whole text in one sqlite3_exec between BEGIN and COMMIT, so `sql` must not begin a
// transaction itself.
bool BuildSqliteDb(const std::string& os_path, const std::string& sql, std::string& error) {
  std::remove(os_path.c_str());
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(os_path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    error = db ? sqlite3_errmsg(db) : "out of memory";
    // SQLite usually gives a handle even when opening fails; it holds the message and still has to
    // be closed.
    sqlite3_close(db);
    return false;
  }
  char* err = nullptr;
  int rc = sqlite3_exec(db, ("BEGIN;\n" + sql + "\n;COMMIT;").c_str(), nullptr, nullptr, &err);
  if (rc != SQLITE_OK) error = err ? err : sqlite3_errstr(rc);
  sqlite3_free(err);
  sqlite3_close(db);
  if (rc != SQLITE_OK) std::remove(os_path.c_str());
  return rc == SQLITE_OK;
}
