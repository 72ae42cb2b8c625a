// The symbol strips of a pin or net page: one row of cells per path, each
// cell a small linked bitmap with its label. The rows are prepared from the
// paths (sorted, one cell per unit), their end cells get end pictures, the
// rows are merged with their neighbours, then written as HTML.
#pragma once

#include <string>

#include "core/unit_list.h"

// --- Cells ---
// One new row per path, in drawing order. A cell is a new unit holding
// copies of the path unit's values and the drawing keys IP_Linked,
// IP_BmpWidth and IP_BmpFile, so nothing done to it reaches the unit array.
cULList* PrepareSymbolCells(cULList* paths);
cUnitList* SetSymbolCellData(cUnitList* path);
// The terminal picture of the end pin and the end picture of the end net.
void SetPathEndCells(cUnitList* row);

// --- Merging of neighbouring rows ---
// Blanks the beginning a row shares with the row above, draws the net where
// a row branches off as a branch joined by a net line, and draws a part that
// neighbouring rows reach after different beginnings as one spanning symbol.
void MergeSimplePathRows(cULList* rows);
void InitSymbolStatus(cULList* rows);
void MergeRepeatedCells(cUnitList* upper, cUnitList* lower);
// `next` is null for the last row.
void MergeSameRefCells(cUnitList* row, cUnitList* next);
void MergeNetBranchCells(cUnitList* upper, cUnitList* lower);

// --- Drawing ---
// End cells, merging, then every row as a block of positioned images and
// labels, and "<br>\n".
std::string PStr_SimplePath(cULList* rows, const std::string& level);
std::string ULStr_HTML_SimplePath(cUnitList* row, const std::string& level);
std::string ULStr_SimpleSymbolRow(cUnitList* row, const std::string& level);
// One cell at x (advanced by the cell's width) and y.
std::string ULStr_SimpleSymbolHTML(cUnit* cell, int& x, int y, const std::string& level);
