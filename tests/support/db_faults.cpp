// The database faults of the tests, made with SQLite's own calls.
#include "tests/support/db_faults.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>

namespace ts {

namespace {

// Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty database. A failure is
// recorded in the running test and comes back as null, which callers must check.
sqlite3* OpenToWrite(const std::string& os_path) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(os_path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << os_path << ": " << (db ? sqlite3_errmsg(db) : "cannot be opened");
    // SQLite usually hands back a handle even when the open fails, and it must still be closed;
    // closing null does nothing.
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

void Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) ADD_FAILURE() << sql << ": " << error;
  sqlite3_free(error);
}

}  // namespace

void DamageLastPage(const std::string& os_path) {
  struct stat st;
  ASSERT_EQ(stat(os_path.c_str(), &st), 0) << os_path;
  const off_t page = 4096;  // SQLite's default, which the test databases keep
  ASSERT_GT(st.st_size, 2 * page) << os_path << " has no page past its schema to damage";
  const int fd = open(os_path.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0) << os_path;
  const char junk[8] = {'\xFF', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF'};
  // With a file of 12288 bytes the write starts at 8192, over the byte that gives a b-tree page
  // its type; 0xFF is no valid type.
  EXPECT_EQ(pwrite(fd, junk, sizeof junk, st.st_size - page), static_cast<ssize_t>(sizeof junk));
  close(fd);
}

DbWriter::DbWriter(const std::string& os_path) : db_(OpenToWrite(os_path)) {
  if (db_) Exec(db_, "BEGIN EXCLUSIVE");
}

DbWriter::~DbWriter() { Release(); }

// Clearing db_ makes a second call do nothing, so the destructor may follow an explicit release or
// a failed open.
void DbWriter::Release() {
  if (!db_) return;
  Exec(db_, "COMMIT");
  sqlite3_close(db_);
  db_ = nullptr;
}

RunResult RunWhileWriting(const std::string& os_path, int held_ms, const std::string& program,
                          const std::vector<std::string>& args) {
  // Declared before `run`, so it is destroyed after Wait has returned: with held_ms 0 the lock
  // outlasts the program.
  std::unique_ptr<DbWriter> writer;
  if (held_ms >= 0) writer = std::make_unique<DbWriter>(os_path);
  Background run(program, args);
  if (held_ms > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(held_ms));
    writer->Release();
  }
  return run.Wait();
}

void LeaveHotJournal(const std::string& os_path) {
  // A writer that spills its change into the database before committing
  // (its cache holds too few pages), then ends without a word.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(os_path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) _exit(2);
    const char* sql =
        "PRAGMA cache_size = 1; BEGIN; CREATE TABLE spill (x);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
        "INSERT INTO spill SELECT randomblob(1000) FROM n;";
    // _exit with the transaction open neither commits nor rolls back, so the journal stays. About
    // 200 KB of rows against a one-page cache forces the spill.
    _exit(sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  // A journal is hot once its header is written whole, which the spill does.
  const std::string journal = ReadText(os_path + "-journal");
  // A missing journal reads as empty text and fails here too.
  ASSERT_EQ(journal.substr(0, 8), std::string("\xD9\xD5\x05\xF9\x20\xA1\x63\xD7", 8)) << os_path;
}

void RollBackHotJournal(const std::string& os_path) {
  sqlite3* db = OpenToWrite(os_path);
  if (!db) return;
  // Opening alone does not touch the journal; the first read of the database rolls it back.
  Exec(db, "PRAGMA quick_check");
  sqlite3_close(db);
  EXPECT_FALSE(Exists(os_path + "-journal")) << os_path;
}

}  // namespace ts
