// The bill-of-materials reader: one comma- or semicolon-separated table
// becomes rows of a key unit (KEY = prefix.designator) and a data unit
// (VALUE, MODEL, MAKER, IMP). The bill-of-materials step merges the rows
// into the parts the netlist step made.
#pragma once

#include <string>
#include <vector>

#include "core/unit_list.h"

class cPartFile {
 public:
  cULList* rows = new cULList;
  std::vector<int> row_lines;  // the line of each row, from 1
  std::string symbol;
  std::string path;  // of the file read, as joined to the project folder

  // Reads the file of the file-list entry with the column settings of the
  // project (or of the entry's FORMAT). False, after the report, when the
  // file cannot be opened or is no regular file, or when a designator cannot
  // be a key in the list files (naming the line). The values are made fit
  // for the list files.
  bool _LoadBomFile(cUnit* entry, cUnit* PrjParam);
  bool _PFile2UA(int start_gyo, int nref, int nval, int nmodel, int nmaker, int nimp,
                 const std::string& path);
  // One line: a row when it holds a separator.
  void _MakePart(const std::string& v, int nref, int nval, int nmodel, int nmaker, int nimp,
                 const std::string& path);

 private:
  int line_no_ = 0;  // of the line being read, from 1, for reports
  bool bad_key_ = false;
};

// Unquotes quoted fields; their commas become the byte 0x02 so they do not
// split the row. A quote without a partner is kept as text.
std::string DblQuart2Slash(std::string tmp);
