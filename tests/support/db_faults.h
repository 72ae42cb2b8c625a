// Faults that a SQLite database meets on a user's machine, made by a test on
// a database it built: a damaged page, another program writing to it, and
// the hot journal of a writer that stopped part-way.
#pragma once

#include <string>
#include <vector>

#include "tests/support/testsupport.h"

struct sqlite3;

namespace ts {

// Overwrites the head of the database's last page with bytes that no page
// begins with, as a failing disk or a torn copy leaves it: every read of
// that page fails. In the test databases the last page holds rows of the
// table built last.
void DamageLastPage(const std::string& os_path);

// Another program's write transaction on the database (BEGIN EXCLUSIVE): no
// one else reads the database until it is released, by Release or at the end
// of the object. The lock is the test process's, so the test must not open
// the database file in any other way meanwhile: closing any handle of a
// file drops the process's locks on it.
class DbWriter {
 public:
  explicit DbWriter(const std::string& os_path);
  ~DbWriter();
  DbWriter(const DbWriter&) = delete;
  DbWriter& operator=(const DbWriter&) = delete;
  void Release();

 private:
  sqlite3* db_ = nullptr;
};

// Runs a program as Run does while another program writes to the database
// at `os_path`: from before it starts until `held_ms` milliseconds later,
// or, with 0, until it ends; with -1 no one else holds the database.
RunResult RunWhileWriting(const std::string& os_path, int held_ms, const std::string& program,
                          const std::vector<std::string>& args);

// Leaves beside the database ("-journal") the journal of a program that
// stopped in the middle of a change, part of which it had already written
// into the database: a hot journal, which only a connection that may write
// can roll back.
void LeaveHotJournal(const std::string& os_path);
// Opens the database once to write, as the sqlite3 tool does, which rolls a
// hot journal back.
void RollBackHotJournal(const std::string& os_path);

}  // namespace ts
