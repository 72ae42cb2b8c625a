// Writing the symbol strips: each row a relatively positioned block, each
// cell an absolutely positioned linked bitmap with its label.
#include <charconv>

#include "core/html_fragments.h"
#include "core/keys.h"
#include "steps/result/lib/html_text.h"
#include "steps/result/lib/symbol_strips.h"

namespace {

const char kRowStart[] = "<div style=\"position:relative; height:";
const char kRowStartEnd[] = ";\">\n";
const char kCellStart[] = "<div style=\"position:absolute; left:";
const char kTop[] = "px; top:";
const char kTagEnd[] = "px; \">";
const char kEmptyEnd[] = "px; \"></div>\n";
const char kPinLabelStart[] = "<div class=\"TREE_PIN\" style=\"position:absolute; left:";
const char kOpenLabelEnd[] = "px; \">[OPEN]</div>\n";
const char kRefLabelStart[] = "<div class=\"TREE_REF\" style=\"position:absolute; left:";
const char kDivEnd[] = "</div>\n";

void Num(std::string& out, int n) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, end);
}

// "start" x "top" y, the opening of a positioned block.
void Place(std::string& out, const char* start, int x, int y) {
  out += start;
  Num(out, x);
  out += kTop;
  Num(out, y);
}

bool IsPassive(const cStripUnit* u) { return *u->rtype == RT_R || *u->rtype == RT_L || *u->rtype == RT_C; }

}  // namespace

void ULStr_SimpleSymbolHTML(std::string& out, const cStripCell& cell, int& x, int y, const std::string& level) {
  GuardedAppend(out, "ULStr_SimpleSymbolHTML(cUnit* u, int& x, int y, string level)", "", [&] {
    // The texts of one cell are made in buffers kept between cells.
    static thread_local std::string link, bitmap, title;
    const cStripUnit* u = cell.unit;
    link.clear();
    AppendDataDir(link, *u->linked, level);
    bitmap.clear();
    AppendBothDirs(bitmap, *cell.bitmap, level);
    const int w = cell.width;
    const bool open = *u->imp == "0";
    title = *u->key;
    title += "|";
    title += *u->model;
    if (open) title += " [OPEN]";
    Place(out, kCellStart, x, y - 6);
    out += kTagEnd;
    AppendLinkStart(out, title, link);
    AppendImgTag(out, bitmap);
    AppendLinkEnd(out);
    out += kDivEnd;
    if (open) {
      Place(out, kPinLabelStart, x + w + 3, y);
      out += kOpenLabelEnd;
    }
    const bool blank = bitmap.find(BMP_NON_40) != std::string::npos || bitmap.find(BMP_NON_20) != std::string::npos;
    if (!blank && u->is_pin && *u->pin != NotHit) {
      Place(out, kPinLabelStart, x + 2, y - 6);
      out += kTagEnd;
      AppendHtmlEscaped(out, *u->pin);
      out += kDivEnd;
    } else if (!blank && u->is_ref) {
      // Passive parts sit higher: their label stands above the drawn body.
      Place(out, kRefLabelStart, x + 6, IsPassive(u) ? y - 9 : y);
      out += kTagEnd;
      AppendHtmlEscaped(out, *u->ref);
      out += kDivEnd;
    } else {
      Place(out, kCellStart, x, y);
      out += kEmptyEnd;
    }
    x += w;
  });
}

void ULStr_SimpleSymbolRow(std::string& out, const cStripRow& row, const std::string& level) {
  GuardedAppend(out, "ULStr_SimpleSymbolRow(cUnitList* ul, string level)", "", [&] {
    int x = 0;
    const int y = 0;
    for (const cStripCell& c : row) ULStr_SimpleSymbolHTML(out, c, x, y, level);
  });
}

void ULStr_HTML_SimplePath(std::string& out, const cStripRow& row, const std::string& level) {
  GuardedAppend(out, "ULStr_HTML_SimplePath(cUnitList* ul, string level)", "", [&] {
    out += kRowStart;
    out += "25";
    out += kRowStartEnd;
    ULStr_SimpleSymbolRow(out, row, level);
    out += kDivEnd;
  });
}

void PStr_SimplePath(std::string& out, std::vector<cStripRow>& rows, const std::string& level) {
  GuardedAppend(out, "PStr_SimplePath(cULList* ull, string level)", "", [&] {
    for (cStripRow& r : rows) SetPathEndCells(r);
    MergeSimplePathRows(rows);
    for (const cStripRow& r : rows) ULStr_HTML_SimplePath(out, r, level);
    out += "<br>\n";
  });
}
