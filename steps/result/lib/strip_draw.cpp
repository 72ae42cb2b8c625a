// Writing the symbol strips: each row a relatively positioned block, each
// cell an absolutely positioned linked bitmap with its label.
#include "core/html_fragments.h"
#include "core/keys.h"
#include "core/text.h"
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

std::string Num(int n) { return Int2String(n); }

}  // namespace

std::string ULStr_SimpleSymbolHTML(cUnit* cell, int& x, int y, const std::string& level) {
  return GuardedText("ULStr_SimpleSymbolHTML(cUnit* u, int& x, int y, string level)", "", [&] {
    const std::string link = ResolveDataDir(cell->GetData(IP_Linked), level);
    const std::string bitmap = ResolveBothDirs(cell->GetData(IP_BmpFile), level);
    // A width that is not a number (a unit without SymbolWidth) steps by 0.
    const int w = String2Int(cell->GetData(IP_BmpWidth));
    const bool open = cell->Is(IMP, "0");
    std::string title = cell->GetData(KEY) + "|" + cell->GetData(MODEL);
    if (open) title += " [OPEN]";
    std::string s =
        kCellStart + Num(x) + kTop + Num(y - 6) + kTagEnd + LinkTagHTML(ImgTagHTML(bitmap), title, link) + kDivEnd;
    if (open) s += kPinLabelStart + Num(x + w + 3) + kTop + Num(y) + kOpenLabelEnd;
    const bool blank = bitmap.find(BMP_NON_40) != std::string::npos || bitmap.find(BMP_NON_20) != std::string::npos;
    const std::string empty_label = kCellStart + Num(x) + kTop + Num(y) + kEmptyEnd;
    if (blank) {
      s += empty_label;
    } else if (cell->Is(TYPE, Pin) && !cell->Is(PIN, NotHit)) {
      s += kPinLabelStart + Num(x + 2) + kTop + Num(y - 6) + kTagEnd + HtmlEscape(cell->GetData(PIN)) + kDivEnd;
    } else if (cell->Is(TYPE, Ref)) {
      // Passive parts sit higher: their label stands above the drawn body.
      const bool passive = cell->Is(RTYPE, RT_R) || cell->Is(RTYPE, RT_L) || cell->Is(RTYPE, RT_C);
      s += kRefLabelStart + Num(x + 6) + kTop + Num(passive ? y - 9 : y) + kTagEnd + HtmlEscape(cell->GetData(REF)) +
           kDivEnd;
    } else {
      s += empty_label;
    }
    x += w;
    return s;
  });
}

std::string ULStr_SimpleSymbolRow(cUnitList* row, const std::string& level) {
  return GuardedText("ULStr_SimpleSymbolRow(cUnitList* ul, string level)", "", [&] {
    int x = 0;
    const int y = 0;
    std::string s;
    for (cULPart* p = row->first->next; p; p = p->next) s += ULStr_SimpleSymbolHTML(p->unit, x, y, level);
    return s;
  });
}

std::string ULStr_HTML_SimplePath(cUnitList* row, const std::string& level) {
  return GuardedText("ULStr_HTML_SimplePath(cUnitList* ul, string level)", "", [&] {
    return kRowStart + std::string("25") + kRowStartEnd + ULStr_SimpleSymbolRow(row, level) + kDivEnd;
  });
}

std::string PStr_SimplePath(cULList* rows, const std::string& level) {
  return GuardedText("PStr_SimplePath(cULList* ull, string level)", "", [&] {
    for (cUnitList* r = rows->first->next; r; r = r->next) SetPathEndCells(r);
    MergeSimplePathRows(rows);
    std::string s;
    for (cUnitList* r = rows->first->next; r; r = r->next) s += ULStr_HTML_SimplePath(r, level);
    return s + "<br>\n";
  });
}
