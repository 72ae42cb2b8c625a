// The symbol strips of a pin or net page: one row of cells per path, each
// cell a small linked bitmap with its label. The rows are prepared from the
// paths (sorted, one cell per unit), their end cells get end pictures, the
// rows are merged with their neighbours, then written as HTML.
#pragma once

#include <string>
#include <vector>

#include "steps/result/lib/strip_units.h"

// One cell: the unit it draws and what the drawing changes of it. A cell is
// the page's own, so nothing done to it reaches the unit array.
struct cStripCell {
  const cStripUnit* unit;
  // The merge state (an IPS_ word); null until the merging starts.
  const char* status;
  // The picture, with the folder placeholders: the unit's SymbolFile, or a
  // bitmap of the strips' own (see StripBitmap).
  const std::string* bitmap;
  // The horizontal step to the next cell, in pixels.
  int width;
};
using cStripRow = std::vector<cStripCell>;

// The text of a bitmap of the strips' own: the bitmap name behind the data
// and image folder placeholders. The same name gives the same text object.
const std::string* StripBitmap(const char* name);

// --- Cells ---
// One row per path, in drawing order. A cell starts with the unit's
// SymbolFile and SymbolWidth; transistors, oscillators and units are drawn
// as ICs.
void PrepareSymbolCells(const std::vector<cStripPath>& paths, std::vector<cStripRow>& rows);
void SetSymbolCellData(const cStripPath& path, cStripRow& row);
// The terminal picture of the end pin and the end picture of the end net.
void SetPathEndCells(cStripRow& row);

// --- Merging of neighbouring rows ---
// Blanks the beginning a row shares with the row above, draws the net where
// a row branches off as a branch joined by a net line, and draws a part that
// neighbouring rows reach after different beginnings as one spanning symbol.
void MergeSimplePathRows(std::vector<cStripRow>& rows);
void InitSymbolStatus(std::vector<cStripRow>& rows);
void MergeRepeatedCells(cStripRow& upper, cStripRow& lower);
// `next` is null for the last row.
void MergeSameRefCells(cStripRow& row, cStripRow* next);
void MergeNetBranchCells(cStripRow& upper, cStripRow& lower);

// --- Drawing ---
// End cells, merging, then every row as a block of positioned images and
// labels, and "<br>\n", appended to `out`.
void PStr_SimplePath(std::string& out, std::vector<cStripRow>& rows, const std::string& level);
void ULStr_HTML_SimplePath(std::string& out, const cStripRow& row, const std::string& level);
void ULStr_SimpleSymbolRow(std::string& out, const cStripRow& row, const std::string& level);
// One cell at x (advanced by the cell's width) and y.
void ULStr_SimpleSymbolHTML(std::string& out, const cStripCell& cell, int& x, int y, const std::string& level);
