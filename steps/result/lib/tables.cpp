// List tables and property tables. Design texts are escaped as they go into
// a cell; PATH_TERMS and R_JOTAI hold HTML that the steps built (icon rows,
// page links) and go in as they stand.
#include "steps/result/lib/tables.h"

#include <memory>
#include <unordered_map>

#include "core/compare.h"
#include "core/html_fragments.h"
#include "core/keys.h"
#include "core/text.h"
#include "steps/result/lib/html_text.h"
#include "steps/result/lib/page_texts.h"

namespace {

const char kError[] = "Error";

// Keys whose list cells are coloured by their value; property tables colour fewer, only Status and
// R_JUDGE.
bool IsStatusKey(const std::string& k) {
  for (const char* s : {Status, R_JUDGE, stLOGIC, stIO, stPOW, stPOWLOGIC, stBANKVOLT, stSELVOLT})
    if (k == s) return true;
  return false;
}

bool HoldsHtml(const std::string& k) { return k == R_JOTAI || k == PATH_TERMS; }

// Cells are appended piece by piece: a table of every unit of a large board
// runs to megabytes.
void TdEscaped(std::string& out, const std::string& v) {
  out += "<td>";
  AppendHtmlEscaped(out, v);
  out += "</td>";
}
// Two spellings of the attribute are in use: this one has blanks around the equals sign, the tight
// one has none. HTML reads both alike, so the choice changes only the bytes of the page.
void TdClassStart(std::string& out, const char* cls) {
  out += "<td class = \"";
  out += cls;
  out += "\">";
}
void TdClassTightStart(std::string& out, const char* cls) {
  out += "<td class=\"";
  out += cls;
  out += "\">";
}
// The value goes in unescaped, so callers pass fixed words or text that is already HTML.
void TdClass(std::string& out, const char* cls, const std::string& v) {
  TdClassStart(out, cls);
  out += v;
  out += "</td>";
}
void TdClassTight(std::string& out, const char* cls, const std::string& v) {
  TdClassTightStart(out, cls);
  out += v;
  out += "</td>";
}

// How a column's cells are written, decided once per table from its key.
enum class CellKind { kLink, kStatus, kSymbol, kHtml, kText };

// The key is a copy, so the columns do not lean on the list they were read from.
struct Column {
  std::string key;
  CellKind kind;
};

// Turns the column list into keys with their cell kinds, in list order. TC_VALUE holds the key to
// read from each unit, while TC_NAME is the heading and plays no part here. A key that fits no
// special kind becomes escaped text.
std::vector<Column> Columns(cNqColAll* columns) {
  std::vector<Column> out;
  for (cULPart* p = columns->first->next; p; p = p->next) {
    const std::string& k = p->unit->DataRef(TC_VALUE);
    CellKind kind = CellKind::kText;
    if (k == Linked)
      kind = CellKind::kLink;
    else if (IsStatusKey(k))
      kind = CellKind::kStatus;
    else if (k == SymbolFile)
      kind = CellKind::kSymbol;
    else if (HoldsHtml(k))
      kind = CellKind::kHtml;
    out.push_back({k, kind});
  }
  return out;
}

// Writes one cell of a list table by the kind chosen in Columns. In status and text columns a
// value of NotHit shows as a dash in the NON class.
void ListCell(std::string& out, const Column& c, const cUnit* u, const std::string& level) {
  const std::string& v = u->DataRef(c.key);
  switch (c.kind) {
    case CellKind::kLink: {
      static thread_local std::string href;
      // The buffer is kept between cells to reuse its memory, and AppendDataDir adds to what is
      // there, so without the clear each link would also carry the ones before it.
      href.clear();
      AppendDataDir(href, v, level);
      out += "<td>";
      AppendLinkStart(out, "Link", href);
      out += "Link";
      AppendLinkEnd(out);
      out += "</td>";
      return;
    }
    case CellKind::kStatus:
      // The whole value must equal a status word to be coloured; other text falls through to a
      // plain escaped cell.
      if (v == OK) return TdClassTight(out, OK, v);
      if (v == NG) return TdClass(out, NG, v);
      if (v == Warning) return TdClass(out, Warning, v);
      if (v == NotHit || v == NON) return TdClass(out, NON, "-");
      return TdEscaped(out, v);
    case CellKind::kSymbol:
      out += "<td>";
      AppendImgTag(out, ResolveBothDirs(v, level));
      out += "</td>";
      return;
    case CellKind::kHtml:
      TdClassStart(out, NORM);
      AppendBothDirs(out, v, level);
      out += "</td>";
      return;
    case CellKind::kText:
      if (v == NotHit) return TdClass(out, NON, "-");
      return TdEscaped(out, v);
  }
}

// A row of the table's columns.
void Row(std::string& out, const std::vector<Column>& columns, cUnit* u, const std::string& level) {
  GuardedAppend(out, "_MakeRow(cNqColAll* ta, cUnit* u, string level)", kError, [&] {
    // The row class joins ROW_ to the NG word, the same way the style sheet builds its selector,
    // so the two must change together.
    if (u->Is(R_JUDGE, NG)) {
      out += "<tr class=\"ROW_";
      out += NG;
      out += "\">";
    } else {
      out += "<tr>";
    }
    for (const Column& c : columns) ListCell(out, c, u, level);
    out += "</tr>\n";
  });
}

// Picks the class of a property value. Outside Status and R_JUDGE it is NORM. For those two, NG is
// looked for anywhere in the value, unlike in list cells, so a longer text containing it is
// coloured too. "Act" is tested by equality, so "NotAct" does not pass as OK and reaches the NG
// branch. An unknown value gets NON but keeps its text.
void PropValueCell(std::string& out, const std::string& c, const std::string& v) {
  const char* cls = NORM;
  bool tight = true;
  if (c == Status || c == R_JUDGE) {
    if (v == OK || v == "Act")
      cls = OK;
    else if (v == NotHit)
      cls = NON;
    else if (v.find(NG) != std::string::npos || v == "NotAct")
      cls = NG;
    else if (v == Warning)
      cls = Warning, tight = false;
    else
      cls = NON;
  }
  if (tight)
    TdClassTightStart(out, cls);
  else
    TdClassStart(out, cls);
  if (HoldsHtml(c))
    out += v;
  else
    AppendHtmlEscaped(out, v);
  out += "</td>";
}

// The title goes in as it stands, so markup in it takes effect.
void AppendTitle(std::string& out, const std::string& title) {
  out += "<h3>";
  out += pagetext::TITLE_OPEN;
  out += title;
  out += pagetext::TITLE_CLOSE;
  out += "</h3>";
}

// The two columns of every property table.
cNqTableUA* PropColumns() {
  // Built at the first call and shared by every property table afterwards, so callers must leave
  // it unchanged. The empty TC_VALUE does no harm because only the headings are read from these
  // columns; the rows come from the unit's entries.
  static cNqTableUA* columns = [] {
    cNqTableUA* c = new cNqTableUA;
    for (const char* header : {Category, Name}) {
      cUnit* col = new cUnit;
      col->SetData(TC_NAME, header);
      col->SetData(TC_VALUE, "");
      c->Add(col);
    }
    return c;
  }();
  return columns;
}

// Gives the appending functions a form that returns a string, so each table has a single
// implementation.
template <class Build>
std::string Text(Build build) {
  std::string out;
  build(out);
  return out;
}

}  // namespace

// Reads a spec of items parted by blanks, each a key and a heading parted by a slash. "REF/Part"
// gives a column headed Part that reads REF. Where no key comes out, the heading serves as the key
// as well. Columns are added in the order of the spec.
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

void cTable::MakeTableTitle(std::string& out, const std::string& title) {
  GuardedAppend(out, "cTable::MakeTableTitle(string title)", kError, [&] {
    if (!title.empty()) AppendTitle(out, title);
  });
}

// Opens the table element that MakeRowFooter closes, so the two have to be written as a pair
// around the rows.
void cTable::MakeRowHeader(std::string& out, cNqTableUA* columns) {
  GuardedAppend(out, "cTable::MakeRowHeader(cNqTableUA* ta)", kError, [&] {
    out += "<table><tr style=\"background:#ccccff\">";
    for (cULPart* p = columns->first->next; p; p = p->next) {
      out += "<th>";
      out += p->unit->DataRef(TC_NAME);
      out += "</th>";
    }
    out += "</tr>";
  });
}

std::string cTable::MakeRowFooter() { return "</table>"; }

// Works out the columns anew on every call, which suits a single row; for whole lists MakeRowsAll
// does it once.
void _MakeRow(std::string& out, cNqColAll* columns, cUnit* u, const std::string& level) {
  Row(out, Columns(columns), u, level);
}

std::string _MakeRow(cNqColAll* columns, cUnit* u, const std::string& level) {
  return Text([&](std::string& out) { _MakeRow(out, columns, u, level); });
}

namespace {

// Keeps the order of the list. A null filter lets every unit through; otherwise a unit is shown
// when CompareUnit returns 0 for it.
void RowsOf(std::string& out, cUnitList* list, cUnit* filter, const std::vector<Column>& columns,
            const std::string& level) {
  GuardedAppend(out, "MakeRowsAll(cUnitList* ul, cUnit* filter, cNqColAll* ta, string level)", kError, [&] {
    for (cULPart* p = list->first->next; p; p = p->next)
      if (!filter || CompareUnit(filter, p->unit) == 0) Row(out, columns, p->unit, level);
  });
}

// The columns of a column spec, parsed once: the pages repeat a few specs
// (every part page's pin table has its part's, mostly the same text).
struct ParsedSpec {
  // The column list supplies the heading row, and `read` is the same columns with their cell
  // kinds, for the rows.
  cNqTableUA columns;
  std::vector<Column> read;
};

// The lookup creates an empty entry for a new spec, which is then filled once. Each ParsedSpec
// sits behind its own pointer, so the returned reference stays good when the map grows. The exact
// text is the key: specs that differ by one blank are parsed separately.
ParsedSpec& Parsed(const std::string& spec) {
  static std::unordered_map<std::string, std::unique_ptr<ParsedSpec>> specs;
  std::unique_ptr<ParsedSpec>& parsed = specs[spec];
  if (!parsed) {
    parsed = std::make_unique<ParsedSpec>();
    parsed->columns.Make_Cols(spec);
    parsed->read = Columns(&parsed->columns);
  }
  return *parsed;
}

}  // namespace

void MakeRowsAll(std::string& out, cUnitList* list, cUnit* filter, cNqColAll* columns, const std::string& level) {
  RowsOf(out, list, filter, Columns(columns), level);
}

void cTable::MakeTableDevice(std::string& out, cUnitList* list, cUnit* filter, const std::string& level,
                             const std::string& title, const std::string& spec) {
  GuardedAppend(out, "cTable::MakeTableDevice(cUnitList* ul, cUnit* filter, string level, string title, string col)",
                kError, [&] {
                  ParsedSpec& parsed = Parsed(spec);
                  MakeTableTitle(out, title);
                  MakeRowHeader(out, &parsed.columns);
                  RowsOf(out, list, filter, parsed.read, level);
                  out += MakeRowFooter();
                });
}

std::string cTable::MakeTableDevice(cUnitList* list, cUnit* filter, const std::string& level, const std::string& title,
                                    const std::string& spec) {
  return Text([&](std::string& out) { MakeTableDevice(out, list, filter, level, title, spec); });
}

// Unlike MakeTableTitle, an empty title still writes a line break.
void cTable::MakePropTableTitle(std::string& out, const std::string& title) {
  GuardedAppend(out, "cTable::MakePropTableTitle(string title)", kError, [&] {
    if (title.empty())
      out += "<br>";
    else
      AppendTitle(out, title);
  });
}

void cTable::MakePropRowHeader(std::string& out, cNqTableUA* columns) {
  GuardedAppend(out, "cTable::MakePropRowHeader(cNqTableUA* ta)", kError, [&] {
    out +=
        "<br><table border=\"1\" cellspacing=\"0\" cellpadding=\"5\" bordercolor=\"#333333\">"
        "<tr style=\"background:#ccccff\">";
    for (cULPart* p = columns->first->next; p; p = p->next) {
      out += "<th>";
      out += p->unit->DataRef(TC_NAME);
      out += "</th>";
    }
    out += "</tr>\n";
  });
}

std::string cTable::MakePropRowFooter() { return "</table>"; }

// Walks the unit's entries rather than the spec, so rows follow the unit's order, a key the unit
// lacks gives no row, and a key entered twice gives two. An empty spec shows every entry.
void MakePropertyRows(std::string& out, cUnit* u, const std::string& spec) {
  GuardedAppend(out, "MakePropertyRows(cUnit* u, string col)", kError, [&] {
    out += "<br>";
    for (cInfo* e = u->first->next; e; e = e->next) {
      // A key is shown when it occurs anywhere in the column spec, so a column spec naming
      // stPOWLOGIC also shows LOGIC and stPOW.
      if (!spec.empty() && spec.find(e->CAT) == std::string::npos) continue;
      out += "<tr><th>";
      AppendHtmlEscaped(out, e->CAT);
      out += "</th>";
      // Status colours are applied only when a spec is given; with an empty one every value is in
      // the NORM class.
      if (!spec.empty()) {
        PropValueCell(out, e->CAT, e->VAL);
      } else if (HoldsHtml(e->CAT)) {
        TdClassTight(out, NORM, e->VAL);
      } else {
        TdClassTightStart(out, NORM);
        AppendHtmlEscaped(out, e->VAL);
        out += "</td>";
      }
      out += "</tr>\n";
    }
  });
}

std::string MakePropertyRows(cUnit* u, const std::string& spec) {
  return Text([&](std::string& out) { MakePropertyRows(out, u, spec); });
}

// The heading row opens the table and the footer closes it, so this order of calls has to stay.
void cTable::MakePropTable(std::string& out, cUnit* u, const std::string& title, const std::string& spec) {
  GuardedAppend(out, "cTable::MakePropTable(cUnit* u, string title, string col)", kError, [&] {
    MakePropTableTitle(out, title);
    MakePropRowHeader(out, PropColumns());
    MakePropertyRows(out, u, spec);
    out += MakePropRowFooter();
  });
}

std::string cTable::MakePropTable(cUnit* u, const std::string& title, const std::string& spec) {
  return Text([&](std::string& out) { MakePropTable(out, u, title, spec); });
}
