// The shared device-database access of the user-database step and the pin
// assignment: read-only opening with one report per unusable database, owned
// statements, and the CP932/UTF-8 texts of binding and reading.
#include "core/sqlite_db.h"

#include <sqlite3.h>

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
  // A plain relative name, never a "file:" URI that could change the mode.
  if (os.empty() || os[0] != '/') os = "./" + os;
  int rc = sqlite3_open_v2(os.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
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
