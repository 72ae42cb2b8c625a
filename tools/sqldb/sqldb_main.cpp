// tarvex_sqldb <database> <sql file>: builds a database from SQL text, as the
// build does for the device databases beside the programs.
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/sqldb/sql_build.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: tarvex_sqldb <database> <sql file>\n";
    return 2;
  }
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::cerr << "tarvex_sqldb: cannot read " << argv[2] << "\n";
    return 1;
  }
  std::ostringstream sql;
  sql << in.rdbuf();
  std::string error;
  if (!BuildSqliteDb(argv[1], sql.str(), error)) {
    std::cerr << "tarvex_sqldb: " << argv[2] << ": " << error << "\n";
    return 1;
  }
  return 0;
}
