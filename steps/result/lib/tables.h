// The tables of the result and check pages: list tables (one row per unit
// of a list, one cell per column of a column spec) and property tables (the
// entries of one unit named by a column spec). Builders append text to a
// page; a column spec is read once per text.
#pragma once

#include <string>

#include "core/unit_list.h"

// The columns of a table: one unit per column, TC_NAME the header and
// TC_VALUE the unit key shown.
class cNqTableUA : public cUnitList {
 public:
  // Appends a column per item of the column spec. Each item ends with a blank and is
  // "key/header" or a lone header that is also the key; text after the last
  // blank is dropped.
  void Make_Cols(const std::string& spec);
};
using cNqColAll = cNqTableUA;

// Every builder appends to a page's text; the forms returning text give the
// same text on its own.
class cTable {
 public:
  // The whole list table; `filter` may be null (every unit gets a row).
  static void MakeTableDevice(std::string& out, cUnitList* list, cUnit* filter, const std::string& level,
                              const std::string& title, const std::string& spec);
  static std::string MakeTableDevice(cUnitList* list, cUnit* filter, const std::string& level, const std::string& title,
                                     const std::string& spec);
  static void MakeTableTitle(std::string& out, const std::string& title);
  static void MakeRowHeader(std::string& out, cNqTableUA* columns);
  static std::string MakeRowFooter();

  // The property table of one unit.
  static void MakePropTable(std::string& out, cUnit* u, const std::string& title, const std::string& spec);
  static std::string MakePropTable(cUnit* u, const std::string& title, const std::string& spec);
  static void MakePropTableTitle(std::string& out, const std::string& title);
  static void MakePropRowHeader(std::string& out, cNqTableUA* columns);
  static std::string MakePropRowFooter();
};

void MakeRowsAll(std::string& out, cUnitList* list, cUnit* filter, cNqColAll* columns, const std::string& level);
void _MakeRow(std::string& out, cNqColAll* columns, cUnit* u, const std::string& level);
std::string _MakeRow(cNqColAll* columns, cUnit* u, const std::string& level);
// The rows of the unit's entries whose key occurs in the column spec (all entries
// for an empty spec), in the unit's order.
void MakePropertyRows(std::string& out, cUnit* u, const std::string& spec);
std::string MakePropertyRows(cUnit* u, const std::string& spec);
