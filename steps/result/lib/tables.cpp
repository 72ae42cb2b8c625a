// List tables and property tables. Design texts are escaped as they go into
// a cell; PATH_TERMS and R_JOTAI hold HTML that the steps built (icon rows,
// page links) and go in as they stand.
#include "steps/result/lib/tables.h"

#include "core/compare.h"
#include "core/html_fragments.h"
#include "core/keys.h"
#include "core/text.h"
#include "steps/result/lib/html_text.h"
#include "steps/result/lib/page_scratch.h"
#include "steps/result/lib/page_texts.h"

namespace {

const char kError[] = "Error";

bool IsStatusKey(const std::string& k) {
  for (const char* s : {Status, R_JUDGE, stLOGIC, stIO, stPOW, stPOWLOGIC, stBANKVOLT, stSELVOLT})
    if (k == s) return true;
  return false;
}

bool HoldsHtml(const std::string& k) { return k == R_JOTAI || k == PATH_TERMS; }

std::string Td(const std::string& v) { return "<td>" + v + "</td>"; }
std::string TdClass(const std::string& cls, const std::string& v) {
  return "<td class = \"" + cls + "\">" + v + "</td>";
}
std::string TdClassTight(const std::string& cls, const std::string& v) {
  return "<td class=\"" + cls + "\">" + v + "</td>";
}

std::string ListCell(const std::string& k, const cUnit* u, const std::string& level) {
  const std::string v = u->GetData(k);
  if (k == Linked) return Td(LinkTagHTML("Link", "Link", ResolveDataDir(v, level)));
  if (IsStatusKey(k)) {
    if (v == OK) return TdClassTight(OK, v);
    if (v == NG) return TdClass(NG, v);
    if (v == Warning) return TdClass(Warning, v);
    if (v == NotHit || v == NON) return TdClass(NON, "-");
    return Td(HtmlEscape(v));
  }
  if (k == SymbolFile) return Td(ImgTagHTML(ResolveBothDirs(v, level)));
  if (HoldsHtml(k)) return TdClass(NORM, ResolveBothDirs(v, level));
  if (v == NotHit) return TdClass(NON, "-");
  return Td(HtmlEscape(v));
}

std::string PropValueCell(const std::string& c, const std::string& v) {
  const std::string shown = HoldsHtml(c) ? v : HtmlEscape(v);
  if (c != Status && c != R_JUDGE) return TdClassTight(NORM, shown);
  if (v == OK || v == "Act") return TdClassTight(OK, shown);
  if (v == NotHit) return TdClassTight(NON, shown);
  if (v.find(NG) != std::string::npos || v == "NotAct") return TdClassTight(NG, shown);
  if (v == Warning) return TdClass(Warning, shown);
  return TdClassTight(NON, shown);
}

}  // namespace

void cNqTableUA::Make_Cols(const std::string& spec) {
  std::string rest = spec;
  while (!rest.empty()) {
    std::string item;
    if (SplitNext(&rest, &item, " ") < 0) break;
    std::string key;
    std::string header = item;
    if (SplitNext(&header, &key, "/") < 0) key.clear();
    cUnit* col = new cUnit;
    col->SetData(TC_NAME, header);
    col->SetData(TC_VALUE, key.empty() ? header : key);
    Add(col);
  }
}

std::string cTable::MakeTableTitle(const std::string& title) {
  return GuardedText("cTable::MakeTableTitle(string title)", kError,
                     [&] { return title.empty() ? std::string() : "<h3>" + std::string(pagetext::TITLE_OPEN) + title + pagetext::TITLE_CLOSE + "</h3>"; });
}

std::string cTable::MakeRowHeader(cNqTableUA* columns) {
  return GuardedText("cTable::MakeRowHeader(cNqTableUA* ta)", kError, [&] {
    std::string s = "<table><tr style=\"background:#ccccff\">";
    for (cULPart* p = columns->first->next; p; p = p->next) s += "<th>" + p->unit->GetData(TC_NAME) + "</th>";
    return s + "</tr>";
  });
}

std::string cTable::MakeRowFooter() { return "</table>"; }

std::string _MakeRow(cNqColAll* columns, cUnit* u, const std::string& level) {
  return GuardedText("_MakeRow(cNqColAll* ta, cUnit* u, string level)", kError, [&] {
    std::string s = u->Is(R_JUDGE, NG) ? "<tr class=\"ROW_" + std::string(NG) + "\">" : std::string("<tr>");
    for (cULPart* p = columns->first->next; p; p = p->next) s += ListCell(p->unit->GetData(TC_VALUE), u, level);
    return s + "</tr>\n";
  });
}

std::string MakeRowsAll(cUnitList* list, cUnit* filter, cNqColAll* columns, const std::string& level) {
  return GuardedText("MakeRowsAll(cUnitList* ul, cUnit* filter, cNqColAll* ta, string level)", kError, [&] {
    std::string s;
    for (cULPart* p = list->first->next; p; p = p->next)
      if (!filter || CompareUnit(filter, p->unit) == 0) s += _MakeRow(columns, p->unit, level);
    return s;
  });
}

std::string cTable::MakeTableDevice(cUnitList* list, cUnit* filter, const std::string& level, const std::string& title,
                                    const std::string& spec) {
  return GuardedText("cTable::MakeTableDevice(cUnitList* ul, cUnit* filter, string level, string title, string col)",
                     kError, [&] {
                       cNqTableUA columns;
                       columns.Make_Cols(spec);
                       std::string table = MakeTableTitle(title) + MakeRowHeader(&columns) +
                                           MakeRowsAll(list, filter, &columns, level) + MakeRowFooter();
                       ReleaseNodes(&columns, true);
                       return table;
                     });
}

std::string cTable::MakePropTableTitle(const std::string& title) {
  return GuardedText("cTable::MakePropTableTitle(string title)", kError,
                     [&] { return title.empty() ? std::string("<br>") : "<h3>" + std::string(pagetext::TITLE_OPEN) + title + pagetext::TITLE_CLOSE + "</h3>"; });
}

std::string cTable::MakePropRowHeader(cNqTableUA* columns) {
  return GuardedText("cTable::MakePropRowHeader(cNqTableUA* ta)", kError, [&] {
    std::string s =
        "<br><table border=\"1\" cellspacing=\"0\" cellpadding=\"5\" bordercolor=\"#333333\">"
        "<tr style=\"background:#ccccff\">";
    for (cULPart* p = columns->first->next; p; p = p->next) s += "<th>" + p->unit->GetData(TC_NAME) + "</th>";
    return s + "</tr>\n";
  });
}

std::string cTable::MakePropRowFooter() { return "</table>"; }

std::string MakePropertyRows(cUnit* u, const std::string& spec) {
  return GuardedText("MakePropertyRows(cUnit* u, string col)", kError, [&] {
    std::string s = "<br>";
    for (cInfo* e = u->first->next; e; e = e->next) {
      // A key is shown when it occurs anywhere in the column spec, so a column spec naming
      // stPOWLOGIC also shows LOGIC and stPOW.
      if (!spec.empty() && spec.find(e->CAT) == std::string::npos) continue;
      const std::string value = spec.empty() ? TdClassTight(NORM, HoldsHtml(e->CAT) ? e->VAL : HtmlEscape(e->VAL))
                                             : PropValueCell(e->CAT, e->VAL);
      s += "<tr><th>" + HtmlEscape(e->CAT) + "</th>" + value + "</tr>\n";
    }
    return s;
  });
}

std::string cTable::MakePropTable(cUnit* u, const std::string& title, const std::string& spec) {
  return GuardedText("cTable::MakePropTable(cUnit* u, string title, string col)", kError, [&] {
    cNqTableUA columns;
    for (const char* header : {Category, Name}) {
      cUnit* col = new cUnit;
      col->SetData(TC_NAME, header);
      col->SetData(TC_VALUE, "");
      columns.Add(col);
    }
    std::string table =
        MakePropTableTitle(title) + MakePropRowHeader(&columns) + MakePropertyRows(u, spec) + MakePropRowFooter();
    ReleaseNodes(&columns, true);
    return table;
  });
}
