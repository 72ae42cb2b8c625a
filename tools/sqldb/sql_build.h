// Builds an SQLite database from SQL text: the device databases beside the
// programs are made this way at build time, and the tests make theirs so too.
#pragma once

#include <string>

// Writes a new database at the file-system path `os_path` (an existing file
// is replaced) and runs `sql` in it as one transaction. On failure the file is
// removed and `error` says why.
bool BuildSqliteDb(const std::string& os_path, const std::string& sql, std::string& error);
