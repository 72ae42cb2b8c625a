// The shared device-database access of the user-database step and the pin
// assignment: read-only opening with one report per unusable database, owned
// statements, and the CP932/UTF-8 texts of binding and reading.
#include "core/sqlite_db.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cctype>
#include <fstream>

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

}  // namespace

cSqliteDb::cSqliteDb(const std::string& path) : path_(path) {
  std::string os;
  if (!platform::OsPath(path, os)) {
    Report("the path cannot be converted");
    return;
  }
  // A folder, device or pipe is no database: a pipe would block the open.
  if (platform::FileExists(path) && !platform::IsRegularFile(path)) {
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
    Report("the database is in WAL mode and changes wait in its -wal file, which cannot be read without writing "
           "beside it; take them in first (sqlite3 DB \"PRAGMA wal_checkpoint(TRUNCATE)\")");
    return;
  }
  int rc = wal ? sqlite3_open_v2(ImmutableUri(os).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
               : sqlite3_open_v2(os.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
  if (rc != SQLITE_OK) {
    Report(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    Close();
    return;
  }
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

void cSqliteDb::ReportOnce() {
  if (reported_) return;
  reported_ = true;
  Report(sqlite3_errmsg(db_));
}

bool cSqliteDb::Exec(const std::string& sql) {
  if (!db_) return false;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  Report(sqlite3_errmsg(db_));
  return false;
}

sqlite3_stmt* cSqliteDb::Prepare(const std::string& sql) {
  if (!db_) return nullptr;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    Report(sqlite3_errmsg(db_));
    sqlite3_finalize(st);
    return nullptr;
  }
  statements_.push_back(st);
  return st;
}

std::string ToDbText(const std::string& cp932) {
  std::string utf8;
  return platform::Cp932ToUtf8(cp932, utf8) ? utf8 : cp932;
}

void BindDbText(sqlite3_stmt* st, int index, const std::string& cp932) {
  std::string utf8 = ToDbText(cp932);
  sqlite3_bind_text(st, index, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

bool ColumnText(sqlite3_stmt* st, int col, std::string& out) {
  const unsigned char* text = sqlite3_column_text(st, col);
  if (!text) return false;
  out = FromDbText(std::string(reinterpret_cast<const char*>(text),
                               static_cast<size_t>(sqlite3_column_bytes(st, col))));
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

bool NamesADevice(const std::string& model) {
  return !model.empty() && model != NON && model != NotHit;
}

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
