// List tables, column specs and property tables.
#include "steps/result/lib/tables.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "tests/support/testsupport.h"

namespace {

// The columns of a spec as "key=header;" pairs.
std::string Columns(const std::string& spec) {
  // Each column is a unit in a list, holding the data key under TC_VALUE and the header text under
  // TC_NAME. Joining the pairs in list order lets one string comparison check the split, the order
  // and the number of columns.
  cNqTableUA cols;
  cols.Make_Cols(spec);
  std::string out;
  // The list's first node is a head without a column, so the walk starts at the one after it. A
  // spec that yields no column leaves next null and the result empty.
  for (cULPart* p = cols.first->next; p; p = p->next)
    out += p->unit->GetData(TC_VALUE) + "=" + p->unit->GetData(TC_NAME) + ";";
  return out;
}

// An item counts only once its closing blank is read, so "KEY MODEL" loses MODEL while "KEY MODEL
// " keeps it. An item without a slash serves as both key and header. In "a/b/c " only the first
// slash splits, giving key a and header b/c. Two blanks in a row close an empty item, which still
// takes up a column.
TEST(ColumnSpec, ItemsEndWithABlankAndSplitAtTheFirstSlash) {
  const struct {
    const char* spec;
    const char* columns;
  } cases[] = {
      {"KEY/KEY NAME stDBHIT/DB_Hit ", "KEY=KEY;NAME=NAME;stDBHIT=DB_Hit;"},
      {"KEY MODEL", "KEY=KEY;"},
      {"KEY MODEL ", "KEY=KEY;MODEL=MODEL;"},
      {"a/b/c ", "a=b/c;"},
      {"/x ", "x=x;"},
      {"x/ ", "x=;"},
      {"A  B ", "A=A;=;B=B;"},
      {"SIG/正解<br>SIG ", "SIG=正解<br>SIG;"},
      {"", ""},
      {"nothing", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Columns(c.spec), c.columns) << c.spec;
}

TEST(ListTable, TitleHeaderRowsAndEnd) {
  // U2 lacks MODEL and Status, so both cells fall back to a dash of class NON. Its R_JUDGE is not
  // among the columns, yet the NG there still classes the whole row as ROW_NG.
  cUnitList* list =
      ts::list({ts::unit({{KEY, "U1"}, {MODEL, "M<1>"}, {Status, OK}}), ts::unit({{KEY, "U2"}, {R_JUDGE, NG}})});
  EXPECT_EQ(cTable::MakeTableDevice(list, nullptr, RDATA, "全IC", "KEY/KEY MODEL/Model Status/Status "),
            "<h3>【 全IC 】</h3>"
            "<table><tr style=\"background:#ccccff\"><th>KEY</th><th>Model</th><th>Status</th></tr>"
            "<tr><td>U1</td><td>M&lt;1&gt;</td><td class=\"OK\">OK</td></tr>\n"
            "<tr class=\"ROW_NG\"><td>U2</td><td class = \"NON\">-</td><td class = \"NON\">-</td></tr>\n"
            "</table>");
}

TEST(ListTable, EmptyListAndEmptySpec) {
  // With no units the header row is still written, and an empty title leaves out the h3 line
  // altogether.
  cUnitList empty;
  EXPECT_EQ(cTable::MakeTableDevice(&empty, nullptr, RDATA, "", "KEY "),
            "<table><tr style=\"background:#ccccff\"><th>KEY</th></tr></table>");
  // An empty spec gives no cells, but each unit still gets its row, and the row class still
  // follows R_JUDGE.
  cUnitList* list = ts::list({ts::unit({{R_JUDGE, NG}}), ts::unit({{KEY, "x"}})});
  EXPECT_EQ(cTable::MakeTableDevice(list, nullptr, RDATA, "", ""),
            "<table><tr style=\"background:#ccccff\"></tr><tr class=\"ROW_NG\"></tr>\n<tr></tr>\n</table>");
}

// The rule is chosen by the column's key first and the value second. RDATA drops the ($DATA_DIR)
// placeholder, while RTOP turns it into the DATA folder. A missing entry reads as NotHit: links,
// pictures and PATH_TERMS show that word, and the other columns tested without a value show a
// dash. Status words match by exact case, so "ok" and "Ng" stay plain. R_JOTAI keeps its markup,
// whereas NAME is escaped. The blanks around "=" in some class attributes are part of the expected
// text.
TEST(ListTable, CellRules) {
  const struct {
    const char* key;
    const char* value;  // nullptr: the unit lacks the key
    const char* level;
    const char* cell;
  } cases[] = {
      {Linked, "($DATA_DIR)EachDevice_U1.html", RDATA, "<td><A Href=EachDevice_U1.html Title=\"Link\">Link</A></td>"},
      {Linked, "($DATA_DIR)EachDevice_U1.html", RTOP,
       "<td><A Href=DATA\\EachDevice_U1.html Title=\"Link\">Link</A></td>"},
      {Linked, nullptr, RDATA, "<td><A Href=NotHit Title=\"Link\">Link</A></td>"},
      {Status, "OK", RDATA, "<td class=\"OK\">OK</td>"},
      {stLOGIC, "NG", RDATA, "<td class = \"NG\">NG</td>"},
      {stSELVOLT, "Warning", RDATA, "<td class = \"Warning\">Warning</td>"},
      {stPOW, "NON", RDATA, "<td class = \"NON\">-</td>"},
      {stBANKVOLT, nullptr, RDATA, "<td class = \"NON\">-</td>"},
      {R_JUDGE, "ok", RDATA, "<td>ok</td>"},
      {stIO, "Ng", RDATA, "<td>Ng</td>"},
      {SymbolFile, "($DATA_DIR)($IMAGE_DIR)A_ic_yoko_40x25.bmp", RDATA,
       "<td><img src = \"IMAGES\\A_ic_yoko_40x25.bmp\"></td>"},
      {SymbolFile, nullptr, RDATA, "<td><img src = \"NotHit\"></td>"},
      {R_JOTAI, "<A Href=($DATA_DIR)ResultNCCheck.html>x</A>", RTOP,
       "<td class = \"NORM\"><A Href=DATA\\ResultNCCheck.html>x</A></td>"},
      {PATH_TERMS, nullptr, RDATA, "<td class = \"NORM\">NotHit</td>"},
      {MODEL, nullptr, RDATA, "<td class = \"NON\">-</td>"},
      {MODEL, "NON", RDATA, "<td>NON</td>"},
      {NAME, "A&B", RDATA, "<td>A&amp;B</td>"},
  };
  for (const auto& c : cases) {
    // The unit holds no NG judge, so the row tag stays a bare tr and the comparison turns on the
    // cell alone.
    cUnit* u = ts::unit({{KEY, "U1"}});
    if (c.value) u->SetData(c.key, c.value);
    cNqColAll cols;
    // The blank added here closes the item; without it the spec would give no column and the row
    // would be empty.
    cols.Make_Cols(std::string(c.key) + " ");
    EXPECT_EQ(_MakeRow(&cols, u, c.level), std::string("<tr>") + c.cell + "</tr>\n") << c.key << " " << c.level;
  }
}

TEST(ListTable, FilterKeepsUnitsMatchingEveryEntry) {
  // The pins stand between a part and a net, so the result shows that units are skipped one by one
  // and that the survivors keep their list order.
  cUnitList* list = ts::list({ts::part("U1"), ts::pin("U1", "1"), ts::net("N1"), ts::pin("U1", "2")});
  cUnit* filter = ts::unit({{TYPE, Pin}});
  const std::string t = cTable::MakeTableDevice(list, filter, RDATA, "", "KEY ");
  EXPECT_EQ(t,
            "<table><tr style=\"background:#ccccff\"><th>KEY</th></tr>"
            "<tr><td>U1.1</td></tr>\n<tr><td>U1.2</td></tr>\n</table>");
}

TEST(PropertyTable, TitledTableShowsEntriesNamedAnywhereInTheSpec) {
  // An entry is shown when its key occurs as a substring of the spec. LOGIC and stPOW both appear
  // because stPOWLOGIC contains them, while KEY and VOLT occur nowhere and are left out. Rows
  // follow the unit's order, not the spec's, so LOGIC comes before Status.
  cUnit* pin = ts::unit({{KEY, "U1.1"},
                         {LOGIC, "H"},
                         {Status, "NG Output Duplicate"},
                         {stPOW, "OK"},
                         {stPOWLOGIC, "x<y"},
                         {VOLT, "3.3"}});
  EXPECT_EQ(cTable::MakePropTable(pin, "Status", "PowStatus Status stPOWLOGIC "),
            "<h3>【 Status 】</h3>"
            "<br><table border=\"1\" cellspacing=\"0\" cellpadding=\"5\" bordercolor=\"#333333\">"
            "<tr style=\"background:#ccccff\"><th>Category</th><th>Name</th></tr>\n"
            "<br>"
            "<tr><th>LOGIC</th><td class=\"NORM\">H</td></tr>\n"
            "<tr><th>Status</th><td class=\"NG\">NG Output Duplicate</td></tr>\n"
            "<tr><th>stPOW</th><td class=\"NORM\">OK</td></tr>\n"
            "<tr><th>stPOWLOGIC</th><td class=\"NORM\">x&lt;y</td></tr>\n"
            "</table>");
}

TEST(PropertyTable, UntitledEmptyUnitAndEmptySpec) {
  // Without a title an extra br stands where the h3 would be, and a unit without entries leaves
  // only the table's frame.
  cUnit empty;
  EXPECT_EQ(cTable::MakePropTable(&empty, "", "KEY "),
            "<br><br><table border=\"1\" cellspacing=\"0\" cellpadding=\"5\" bordercolor=\"#333333\">"
            "<tr style=\"background:#ccccff\"><th>Category</th><th>Name</th></tr>\n<br></table>");
  // An empty spec means no selection, so every entry is shown. Status is then classed NORM even
  // though its value is OK, unlike in a table whose spec names it.
  cUnit* u = ts::unit({{Status, OK}, {KEY, "U1"}});
  EXPECT_EQ(
      MakePropertyRows(u, ""),
      "<br><tr><th>Status</th><td class=\"NORM\">OK</td></tr>\n<tr><th>KEY</th><td class=\"NORM\">U1</td></tr>\n");
}

// The words are looked for inside the value, so "XNG" counts as NG. "NotAct" contains "Act" but
// must come out as NG, which makes the order of the checks matter. Case counts too: "ng" falls
// through to NON. MODEL with the value NG stays NORM because its key is neither Status nor
// R_JUDGE.
TEST(PropertyTable, StatusWordsAreClassedOnlyForStatusAndJudge) {
  const struct {
    const char* key;
    const char* value;
    const char* cell;
  } cases[] = {
      {R_JUDGE, "OK", "<td class=\"OK\">OK</td>"},         {Status, "Act", "<td class=\"OK\">Act</td>"},
      {Status, "NotHit", "<td class=\"NON\">NotHit</td>"}, {R_JUDGE, "XNG", "<td class=\"NG\">XNG</td>"},
      {Status, "NotAct", "<td class=\"NG\">NotAct</td>"},  {R_JUDGE, "Warning", "<td class = \"Warning\">Warning</td>"},
      {R_JUDGE, "ng", "<td class=\"NON\">ng</td>"},        {Status, "NON", "<td class=\"NON\">NON</td>"},
      {MODEL, "NG", "<td class=\"NORM\">NG</td>"},
  };
  for (const auto& c : cases) {
    cUnit* u = ts::unit({{c.key, c.value}});
    EXPECT_EQ(MakePropertyRows(u, std::string(c.key) + " "),
              std::string("<br><tr><th>") + c.key + "</th>" + c.cell + "</tr>\n")
        << c.key << " " << c.value;
  }
}

TEST(PropertyTable, SpecJudgeShowsOnlyTheJudgeOfARecordOnce) {
  // Rows come from a walk over the unit's entries, so naming R_JUDGE twice in the spec cannot show
  // it twice.
  cUnit* rec = ts::unit({{R_CATEGORY, "ALL"}, {R_TITLE, "t"}, {R_JUDGE, NG}, {R_JOTAI, "j"}, {R_TARGET, "x"}});
  EXPECT_EQ(MakePropertyRows(rec, "R_JUDGE R_JUDGE "), "<br><tr><th>R_JUDGE</th><td class=\"NG\">NG</td></tr>\n");
  // When nothing matches, the leading br is still returned, so the result is never an empty string
  // here.
  EXPECT_EQ(MakePropertyRows(rec, "MODEL "), "<br>");
}

}  // namespace
