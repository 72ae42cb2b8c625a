// The shared device-database access of the user-database step and the pin
// assignment: read-only opening with one report per unusable database, owned
// statements, and the CP932/UTF-8 texts of binding and reading.
#include "core/sqlite_db.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>

#include "core/keys.h"
#include "core/list_text.h"
#include "core/text.h"
#include "platform/platform.h"

namespace {

constexpr char kEscapeChar = '!';

std::string FromUtf8(const char* text) {
  std::string utf8 = text ? text : "";
  std::string cp932;
  return platform::Utf8ToCp932(utf8, cp932) ? cp932 : utf8;
}

// Whether the database file is in WAL mode: the file format's write or read
// version (bytes 18 and 19 of its header) is 2.
bool InWalMode(const std::string& os) {
  std::ifstream in(os, std::ios::binary);
  char head[20];
  return in.read(head, sizeof head) && (head[18] == 2 || head[19] == 2);
}

// The size of the file `os`, 0 when there is none.
off_t SizeOf(const std::string& os) {
  struct stat st;
  return stat(os.c_str(), &st) == 0 ? st.st_size : 0;
}

// `os` as a "file:" URI of a file that does not change while it is read:
// every byte but the plain ones escaped, so no "?", "#" or "%" of the name
// is read as a part of the URI.
std::string ImmutableUri(const std::string& os) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : os) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xF];
    }
  }
  return uri + "?immutable=1";
}

// Whether nothing at all is at `os`: a missing database is not the same as
// one that is there and cannot be read.
bool NoFileAt(const std::string& os) {
  struct stat st;
  return stat(os.c_str(), &st) != 0 && errno == ENOENT;
}

// A wait in milliseconds as a user reads it ("5 seconds", "0.2 seconds").
std::string Seconds(int ms) {
  std::string text = std::to_string(ms / 1000);
  if (int rest = ms % 1000) {
    std::string frac = std::to_string(1000 + rest).substr(1);
    while (frac.back() == '0') frac.pop_back();
    text += "." + frac;
  }
  return text + (ms == 1000 ? " second" : " seconds");
}

}  // namespace

bool DbWaitSetting(const char* setting, int& ms) {
  ms = kDbWaitDefaultMs;
  // Set to nothing, as `TARVEX_DB_WAIT_MS= tarvex ...` does, it is not set.
  if (!setting || !*setting) return true;
  const std::string text = setting;
  if (text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  ms = std::atoi(setting);
  return ms <= kDbWaitMostMs;
}

cSqliteDb::cSqliteDb(const std::string& path) : path_(path) {
  std::string os;
  if (!platform::OsPath(path, os)) {
    failed_ = true;
    Report("the path cannot be converted");
    return;
  }
  // A folder, device or pipe is no database: a pipe would block the open.
  if (platform::FileExists(path) && !platform::IsRegularFile(path)) {
    failed_ = true;
    Report("not a regular file");
    return;
  }
  // A plain relative name: a stored name is never read as a "file:" URI that
  // could change the mode (the one made below escapes every byte that a URI
  // could read as its own).
  if (os.empty() || os[0] != '/') os = "./" + os;
  // Read-only, a database in WAL mode still gets its "-shm" and "-wal"
  // files made beside it, which may lie outside the project or beside the
  // programs. Without changes waiting in its "-wal" file it is read as a
  // file that does not change, which makes nothing; with them, it cannot be
  // read without writing there.
  const bool wal = InWalMode(os);
  if (wal && SizeOf(os + "-wal") > 0) {
    failed_ = true;
    Report("the database is in WAL mode and changes wait in its -wal file, which cannot be read without writing "
           "beside it; take them in first (sqlite3 DB \"PRAGMA wal_checkpoint(TRUNCATE)\")");
    return;
  }
  int wait_ms;
  const char* setting = std::getenv(kDbWaitVariable);
  if (!DbWaitSetting(setting, wait_ms)) {
    failed_ = true;
    Report(std::string(kDbWaitVariable) + " is \"" + setting + "\", which is no wait: set it to a whole number of "
           "milliseconds from 0 to " + std::to_string(kDbWaitMostMs) + ", or leave it unset for " +
           Seconds(kDbWaitDefaultMs));
    return;
  }
  wait_ms_ = wait_ms;
  int rc = wal ? sqlite3_open_v2(ImmutableUri(os).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
               : sqlite3_open_v2(os.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
  if (rc != SQLITE_OK) {
    if (!db_) throw std::bad_alloc();
    // A database that is not there is the caller's to judge: the user's is
    // an input the project names, one beside the programs may be left out.
    missing_ = NoFileAt(os);
    if (missing_)
      Report(sqlite3_errmsg(db_));
    else
      Fail();
    Close();
    return;
  }
  // Another program writing to the database holds it only for a moment, as
  // a rule; a step that gave up at once would fail a run by bad luck.
  sqlite3_busy_timeout(db_, wait_ms);
  // The open reads nothing; a file that is no database shows on first read.
  if (!Exec("SELECT count(*) FROM sqlite_master")) Close();
}

cSqliteDb::~cSqliteDb() { Close(); }

void cSqliteDb::Close() {
  for (sqlite3_stmt* st : statements_) sqlite3_finalize(st);
  statements_.clear();
  sqlite3_close(db_);
  db_ = nullptr;
}

void cSqliteDb::Report(const std::string& what) {
  failure_ = FromUtf8(what.c_str());
  platform::ConsoleOut(Replace(msg::DB_ERROR_FMT, "%s", failure_ + " (" + platform::ShownPath(path_) + ")"));
}

void cSqliteDb::Fail() {
  const int code = sqlite3_extended_errcode(db_);
  if ((code & 0xFF) == SQLITE_NOMEM) throw std::bad_alloc();
  std::string what = sqlite3_errmsg(db_);
  if (code == SQLITE_READONLY_ROLLBACK) {
    // Rolling the change back would write the database, which the steps
    // only read: its owner has to.
    std::string journal;
    if (!platform::Cp932ToUtf8(platform::ShownPath(path_) + "-journal", journal)) journal = "its -journal file";
    what = "a hot journal (" + journal + ") lies beside it, left by a program that "
           "stopped while writing to it, and the database cannot be read as it stands (SQLite: " + what +
           "); open it once with the sqlite3 tool (sqlite3 FILE \"PRAGMA quick_check\") or the program that wrote "
           "it, which rolls the unfinished change back; if the journal came with a copy of the database, copy the "
           "database again or remove the journal";
  } else if ((code & 0xFF) == SQLITE_BUSY || (code & 0xFF) == SQLITE_LOCKED) {
    what += ": another program held it for longer than the " + Seconds(wait_ms_) + " waited for it (" +
            kDbWaitVariable + " sets the wait); let that program finish, or close it, and check again";
  } else if ((code & 0xFF) == SQLITE_CORRUPT) {
    what += ": the file is damaged; build it again from its SQL text, or put back a copy that is whole";
  } else if ((code & 0xFF) == SQLITE_NOTADB) {
    // Most often the SQL text itself, named where the database it builds belongs.
    what += ": build the database from its SQL text (tarvex_sqldb), or put back a copy that is whole";
  } else if ((code & 0xFF) == SQLITE_IOERR || (code & 0xFF) == SQLITE_CANTOPEN) {
    if (const int error = sqlite3_system_errno(db_)) what += " (" + std::string(std::strerror(error)) + ")";
  }
  failed_ = true;
  Report(what);
}

bool cSqliteDb::Exec(const std::string& sql) {
  if (!db_ || failed_) return false;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  Fail();
  return false;
}

sqlite3_stmt* cSqliteDb::Prepare(const std::string& sql, bool report_lacking) {
  if (!db_ || failed_) return nullptr;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    sqlite3_finalize(st);
    // A table or column that the database lacks is SQLite's plain error; a
    // damaged schema, a lock or a journal has codes of its own.
    if (sqlite3_errcode(db_) != SQLITE_ERROR)
      Fail();
    else if (report_lacking)
      Report(sqlite3_errmsg(db_));
    return nullptr;
  }
  statements_.push_back(st);
  return st;
}

bool cSqliteDb::Step(sqlite3_stmt* st) {
  if (!st || failed_) return false;
  const int rc = sqlite3_step(st);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) Fail();
  return false;
}

std::string ToDbText(const std::string& cp932) {
  std::string utf8;
  return platform::Cp932ToUtf8(cp932, utf8) ? utf8 : cp932;
}

void BindDbText(sqlite3_stmt* st, int index, const std::string& cp932) { BindUtf8(st, index, ToDbText(cp932)); }

void BindUtf8(sqlite3_stmt* st, int index, const std::string& utf8) {
  // Left unbound, the parameter would be NULL and match nothing, quietly.
  if (sqlite3_bind_text(st, index, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT) == SQLITE_NOMEM)
    throw std::bad_alloc();
}

bool ColumnBytes(sqlite3_stmt* st, int col, std::string& out) {
  if (sqlite3_column_type(st, col) == SQLITE_NULL) return false;
  // A value that is not NULL has a text; without one, its conversion ran
  // out of memory.
  const unsigned char* text = sqlite3_column_text(st, col);
  if (!text) throw std::bad_alloc();
  out.assign(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(st, col)));
  return true;
}

bool ColumnText(sqlite3_stmt* st, int col, std::string& out) {
  if (!ColumnBytes(st, col, out)) return false;
  out = FromDbText(out);
  return true;
}

std::string FromDbText(const std::string& utf8) {
  std::string cp932;
  if (!platform::Utf8ToCp932(utf8, cp932)) cp932 = utf8;
  return ListSafeText(cp932);
}

std::string LikeContains(const std::string& utf8) {
  std::string p = "%";
  for (char c : utf8) {
    if (c == '%' || c == '_' || c == kEscapeChar) p += kEscapeChar;
    p += c;
  }
  return p + "%";
}

bool NamesADevice(const std::string& model) { return IsGiven(model); }

void SetDbValue(DbValues& values, const std::string& key, const std::string& value) {
  for (auto& kv : values)
    if (kv.first == key) {
      kv.second = value;
      return;
    }
  values.emplace_back(key, value);
}

void ApplyDbValues(cUnit* u, const DbValues& values) {
  for (const auto& kv : values) u->SetData(kv.first, kv.second);
}
