// The check pages: one whole page as a golden text, and the tables of the
// other pages as snippets.
#include "steps/checks/judge/check_pages.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/keys.h"
#include "steps/checks/judge/design_checks.h"
#include "tests/support/testsupport.h"

namespace {

// TARVEX_SOURCE_DIR has to come from the build as a string; anchoring the folder there lets the
// golden file be found from any working directory. The closing slash lets a file name be appended
// directly.
const std::string kGolden = std::string(TARVEX_SOURCE_DIR) + "/steps/checks/judge/tests/golden/";

// The link carries the ($DATA_DIR) placeholder, while the rows expected below show a bare
// EachDevice_U1.html, so these tests also cover the page resolving it. The same unit is returned,
// so the call can wrap a factory inside an initializer.
cUnit* Linked_(cUnit* u) {
  u->SetData(Linked, "($DATA_DIR)EachDevice_" + u->GetData(KEY) + ".html");
  return u;
}

// A fresh fixture is built for each test, so marks set on a unit in one test do not reach the
// next. The list is declared after the three units because members are initialised in declaration
// order. The all-results list starts empty; only the collision tests put records into it.
struct Page : testing::Test {
  cUnit* u1 = Linked_(ts::part("U1"));
  cUnit* r1 = Linked_(ts::part("R1"));
  cUnit* pin = Linked_(ts::pin("U1", "4"));
  cUnitList* ua = ts::list({u1, r1, pin});
  cUnitList* all = new cUnitList;
  void SetUp() override {
    u1->SetData(RTYPE, RT_IC);
    u1->SetData(MODEL, "EP3C10E144C8N");
    r1->SetData(RTYPE, RT_R);
    pin->SetData(MODEL, "EP3C10E144C8N");
    pin->SetData(NAME, "nCE");
  }
  // The search resumes one character after the last hit, so overlapping hits count too: "aa" in
  // "aaa" gives 2. The count is returned as text and is compared with a string such as "2".
  std::string Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return std::to_string(n);
  }
};

// The golden text passes through ts::Cp932 before the comparison, like the u8 literals in this
// file, so an edited golden file must keep the encoding that helper takes in. The whole page is
// compared, so a change to the shared frame shows up here as well.
TEST_F(Page, NcPageIsTheFrameAroundItsTable) {
  EXPECT_EQ(Str_NCCheckPageAll(ua, all, ts::list({pin}), true),
            ts::Cp932(ts::ReadText(kGolden + "ResultNCCheck.html")));
}

// Only the four pages that consist of a plain result table are here. The collision page also shows
// a verdict and has its own tests below.
TEST_F(Page, EachListPageHasItsTitleAndColumns) {
  struct Case {
    std::string text;
    const char* title;
    const char* header;
  };
  cUnitList* none = new cUnitList;
  // The page texts are built while this table is initialised, all from the same empty list. The
  // titles are the constants of the checks and are looked for byte for byte, whereas the header
  // literals are converted first.
  const Case cases[] = {
      {Str_MultGNDCheckPageAll(ua, all, none, true), kGNDMultText.title,
       u8"<h3>【 浮きGND箇所 】</h3><table><tr style=\"background:#ccccff\"><th>KEY</th><th>ALIAS</th><th>jSIG</th>"
       "<th>jLOGIC</th><th>jVOLT</th><th>Linked</th></tr></table>"},
      {Str_NCCheckPageAll(ua, all, none, true), kNCCheckText.title,
       u8"<h3>【 NC箇所 】</h3><table><tr style=\"background:#ccccff\"><th>MODEL</th><th>KEY</th><th>PIN</th>"
       "<th>NAME</th><th>Linked</th></tr></table>"},
      {Str_PowShortCheckPageAll(ua, all, none, true), kPowShortText.title,
       u8"<h3>【 ショート箇所 】</h3><table><tr style=\"background:#ccccff\"><th>KEY</th><th>MODEL</th>"
       "<th>LOGIC</th><th>jLOGIC</th><th>Linked</th></tr></table>"},
      {Str_InputNCCheckPageAll(ua, all, none, true), kInputNCText.title,
       u8"<h3>【 Input端子のNonConnectチェック 】</h3><table><tr style=\"background:#ccccff\"><th>KEY</th>"
       "<th>PIN</th><th>NAME</th><th>IO</th><th>LOGIC</th><th>jLOGIC</th><th>SIG</th><th>jSIG</th><th>jVOLT</th>"
       u8"<th>パス評価結果</th><th>終端詳細</th><th>Linked</th></tr></table>"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(c.text.find("<title>" + std::string(c.title) + "</title>"), std::string::npos) << c.title;
    EXPECT_NE(c.text.find("<h1>" + std::string(c.title) + "</h1>"), std::string::npos) << c.title;
    // An empty result list leaves the header row only.
    EXPECT_NE(c.text.find(" " + std::string(68, '=') + " " + ts::Cp932(c.header) + "<br>\n<br>\n</div>\n"),
              std::string::npos)
        << c.title;
  }
}

// The floating-ground list may hold a unit several times, for instance a pin reached from two
// nets, so the page has to print a row per entry and must not merge them. Here U1, the pin and U1
// again give the U1 row twice. Fields that were never set print as "-" in a cell of class NON.
TEST_F(Page, AUnitListedTwiceGivesTwoRowsLinkingItsOwnPage) {
  u1->SetData(ALIAS, "AGND");
  const std::string text = Str_MultGNDCheckPageAll(ua, all, ts::list({u1, pin, u1}), true);
  const std::string row =
      "<tr><td>U1</td><td>AGND</td><td class = \"NON\">-</td><td class = \"NON\">-</td><td class = \"NON\">-</td>"
      "<td><A Href=EachDevice_U1.html Title=\"Link\">Link</A></td></tr>\n";
  EXPECT_EQ(Count(text, row), "2");
}

// The pin number becomes part of the KEY, so one odd pin covers three cells: KEY "U1.<b>", PIN
// "<b>" and NAME "A&B". The last expectation covers the whole page, so it would also fail if the
// page frame itself came to use a bold tag.
TEST_F(Page, DesignTextsAreEscaped) {
  cUnit* odd = ts::pin("U1", "<b>");
  odd->SetData(NAME, "A&B");
  const std::string text = Str_NCCheckPageAll(ua, all, ts::list({odd}), true);
  EXPECT_NE(text.find("<td>U1.&lt;b&gt;</td><td>&lt;b&gt;</td><td>A&amp;B</td>"), std::string::npos) << text;
  EXPECT_EQ(text.find("<b>"), std::string::npos);
}

// PATH_TERMS holds markup and must reach the page as markup, unlike the design texts, which are
// escaped. Both placeholders are resolved on the way: ($DATA_DIR) disappears and ($IMAGE_DIR)
// becomes the IMAGES folder. R_TERMS fills the cell after it.
TEST_F(Page, InputPageShowsEndWordsAndResolvedIcons) {
  pin->SetData(IO, In);
  pin->SetData(R_TERMS, NonConnect);
  pin->SetData(PATH_TERMS, "<img src = \"($DATA_DIR)($IMAGE_DIR)nc.bmp\">");
  const std::string text = Str_InputNCCheckPageAll(ua, all, ts::list({pin}), true);
  EXPECT_NE(text.find("<td class = \"NORM\"><img src = \"IMAGES\\nc.bmp\"></td><td>NonConnect</td>"), std::string::npos)
      << text;
}

TEST_F(Page, CollisionPageShowsTheVerdictOfTheFirstRecord) {
  const std::string head =
      "<h3>【 Check 】</h3><br><table border=\"1\" cellspacing=\"0\" cellpadding=\"5\" bordercolor=\"#333333\">"
      "<tr style=\"background:#ccccff\"><th>Category</th><th>Name</th></tr>\n<br>";
  cULList paths, collisions;
  // No record: the header and no row.
  EXPECT_NE(Str_IOCheckPageAll(ua, all, &collisions, true).find(head + "</table>"), std::string::npos);

  // With no paths the walk sets no verdict, so CompleteCheckRecord fills in OK. The page path
  // given here only feeds the link in the record; nothing is written to it.
  JudgeIOCheckResult(&paths, all, &collisions, "x\\ResultIOCheck.html");
  EXPECT_NE(
      Str_IOCheckPageAll(ua, all, &collisions, true).find(head + "<tr><th>R_JUDGE</th><td class=\"OK\">OK</td></tr>\n</table>"),
      std::string::npos);
  // A later record with another verdict (a second run) does not change it.
  cUnit* later = ts::unit({{R_TITLE, kIOCheckText.title}, {R_JUDGE, NG}});
  // It has the same title and the opposite verdict, so a page that took the last matching record
  // would now show NG.
  all->Add(later);
  EXPECT_NE(Str_IOCheckPageAll(ua, all, &collisions, true).find("<td class=\"OK\">OK</td>"), std::string::npos);
  // The head of the list is a node without a record, so its successor is the first record.
  // Changing that one must change the page, which shows that the verdict is read from the record.
  all->first->next->unit->SetData(R_JUDGE, NG);
  EXPECT_NE(Str_IOCheckPageAll(ua, all, &collisions, true).find("<tr><th>R_JUDGE</th><td class=\"NG\">NG</td></tr>\n</table>"),
            std::string::npos);
}

TEST_F(Page, CollisionPageListsEachCollidingOutputOnceBelowTheVerdict) {
  // U1.4 meets U2.1 (found from both ends), then U3.1 meets U1.4.
  cUnit* u2 = Linked_(ts::part("U2"));
  cUnit* u2_1 = Linked_(ts::pin("U2", "1"));
  cUnit* u3 = Linked_(ts::part("U3"));
  cUnit* u3_1 = Linked_(ts::pin("U3", "1"));
  cUnit* n1 = ts::net("N1");
  // The check compares the second unit of a path with the last but one, and both have to be
  // exactly Out.
  for (cUnit* p : {pin, u2_1, u3_1}) p->SetData(IO, Out);
  cULList paths, collisions;
  // The three paths name six end pins: U1.4, U2.1, U2.1, U1.4, U3.1, U1.4. Printed once each in
  // order of first appearance, they give the rows U1.4, U2.1, U3.1.
  paths.Add(ts::list({u1, pin, n1, u2_1, u2}));
  paths.Add(ts::list({u2, u2_1, n1, pin, u1}));
  paths.Add(ts::list({u3, u3_1, n1, pin, u1}));
  JudgeIOCheckResult(&paths, all, &collisions, "x\\ResultIOCheck.html");
  const std::string text = Str_IOCheckPageAll(ua, all, &collisions, true);
  const std::string verdict = "<tr><th>R_JUDGE</th><td class=\"NG\">NG</td></tr>\n</table>";
  const std::string table = ts::Cp932(
      u8"<h3>【 IO不整合箇所 】</h3><table><tr style=\"background:#ccccff\"><th>KEY</th><th>MODEL</th><th>PIN</th>"
      "<th>NAME</th><th>IO</th><th>Linked</th></tr>"
      "<tr><td>U1.4</td><td>EP3C10E144C8N</td><td>4</td><td>nCE</td><td>Out</td>"
      "<td><A Href=EachDevice_U1.4.html Title=\"Link\">Link</A></td></tr>\n"
      "<tr><td>U2.1</td><td class = \"NON\">-</td><td>1</td><td class = \"NON\">-</td><td>Out</td>"
      "<td><A Href=EachDevice_U2.1.html Title=\"Link\">Link</A></td></tr>\n"
      "<tr><td>U3.1</td><td class = \"NON\">-</td><td>1</td><td class = \"NON\">-</td><td>Out</td>"
      "<td><A Href=EachDevice_U3.1.html Title=\"Link\">Link</A></td></tr>\n</table>");
  // Verdict, table and closing markup are searched as one string, so nothing may stand between
  // them and no fourth row can slip in.
  EXPECT_NE(text.find(verdict + table + "<br>\n<br>\n</div>\n"), std::string::npos) << text;

  // Without collisions the table has its header row only.
  cULList none;
  EXPECT_NE(Str_IOCheckPageAll(ua, new cUnitList, &none, true).find("<th>Linked</th></tr></table>"),
            std::string::npos);
}

// The file must hold exactly the text of the Str_ function plus one closing break. When a page
// cannot be put in place the writer returns false, which JudgeMain turns into exit value 1.
TEST_F(Page, WrittenPageEndsWithABreak) {
  ts::TempDir dir;
  platform::Folder folder;
  ASSERT_TRUE(folder.Open(dir.path()));
  cULList collisions;
  ASSERT_TRUE(OutTXT_IOCheckPage(ua, all, &collisions, folder, dir / "ResultIOCheck.html"));
  EXPECT_EQ(ts::ReadText(dir / "ResultIOCheck.html"), Str_IOCheckPageAll(ua, all, &collisions, true) + "<br>\n");
  // A folder standing in the page's place is not replaced.
  std::filesystem::create_directory(dir / "ResultNCCheck.html");
  EXPECT_FALSE(OutTXT_NCCheckPage(ua, all, new cUnitList, folder, dir / "ResultNCCheck.html"));
}

}  // namespace
