// The result pages written from a model in memory: which pages, what they
// show, and the paths they are written to.
#include "steps/result/corvish/corvish.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "steps/result/corvish/tests/board_model.h"

namespace {

// Each test gets a small board model and its own temporary folder, lets the result step write the
// HTML, then reads the files back as text and looks for exact fragments in them. GoogleTest builds
// the fixture anew for every test, so a test may add units to the model as long as it does so
// before calling Write. The order of rows and icons is checked by comparing the offsets at which
// fragments are found. The path test at the end calls UnitPagePath directly and writes no files.
class Pages : public testing::Test {
 protected:
  ts::TempDir dir;
  cModel m;
  void SetUp() override {
    setenv("CI", "1", 1);  // never start a browser from a test
    board::Build(m, dir.path());
  }
  // The pages, and the top page as the program writes it after its save.
  static int Write(cModel& model) {
    cTopPage top;
    const int code = CorvishWork(model, top);
    // A failing CorvishWork keeps its own code and the top page is not written; otherwise the code
    // of WriteTopPage is the result.
    return code != 0 ? code : WriteTopPage(top);
  }
  std::string Page(const std::string& name) { return ts::ReadText(dir / ("result/HTML/DATA/" + name)); }
  static size_t At(const std::string& text, const std::string& piece) {
    size_t at = text.find(piece);
    // A missing piece fails the test but does not stop it. The npos returned then is the largest
    // size_t, so a later EXPECT_LT may still hold; this check is what reports the miss.
    EXPECT_NE(at, std::string::npos) << piece;
    return at;
  }
};

TEST_F(Pages, EveryUnitGetsItsPageBesideTheAllUnitsPageAndTheSheet) {
  ASSERT_EQ(Write(m), 0);
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir / "result/HTML/DATA"))
    if (e.is_regular_file()) names.push_back(e.path().filename().string());
  // directory_iterator gives no fixed order. The sort is by bytes: "U1.1.html" comes before
  // "U1.10.html" because '.' is below '0', and "U1.2.html" before "U1.html" because '2' is below
  // 'h'.
  std::sort(names.begin(), names.end());
  // The whole list is compared, so an unexpected extra page fails the test just as a missing one
  // does.
  EXPECT_EQ(names, (std::vector<std::string>{"EachDevice_N1.html", "EachDevice_N3.html", "EachDevice_R1.1.html",
                                             "EachDevice_R1.2.html", "EachDevice_R1.html", "EachDevice_U1.1.html",
                                             "EachDevice_U1.10.html", "EachDevice_U1.2.html", "EachDevice_U1.html",
                                             "EachDevice_~93~64~8C~B9.html", "ResultAllDeviceTop.html", "style1.css"}));
  EXPECT_TRUE(ts::Exists(dir / "result/HTML/Result.html"));
  for (const std::string& n : names) {
    if (n == "style1.css") continue;
    const std::string page = Page(n);
    // The tail is 13 characters: 7 for the closing html tag, 4 for the break tag and 2 newlines.
    EXPECT_EQ(page.substr(page.size() - 13), "</html>\n<br>\n") << n;
  }
}

TEST_F(Pages, PartPageListsItsPinsByNameWithTheirRefreshedIcons) {
  ASSERT_EQ(Write(m), 0);
  const std::string page = Page("EachDevice_U1.html");
  At(page, "<title>U1</title>");
  At(page, "<h3>【 結果 】</h3>");
  const size_t table = At(page, "<h3>【 各Pinステータス 】</h3>");
  // The closing cell tag belongs to the search text; without it "U1.1" would also match the row of
  // U1.10.
  const size_t p1 = At(page, "<tr><td>U1.1</td>"), p2 = At(page, "<tr><td>U1.2</td>"),
               p10 = At(page, "<tr><td>U1.10</td>");
  EXPECT_LT(table, p1);
  EXPECT_LT(p1, p2);
  // Pins are ordered by number here: plain text order would put U1.10 before U1.2.
  EXPECT_LT(p2, p10);
  // The icon row rebuilt from R_TERMS "PU NM", drawn from the data folder.
  At(page,
     "<td class = \"NORM\"><A Href=EachDevice_U1.1.html Title=\"U1.1\"><img src = \"IMAGES\\pu.bmp\"></A>NM </td>");
  // The menu lists the IC, not the resistor.
  At(page, "<A Href=EachDevice_U1.html Title=\"U1\">U1</A><br>\n");
  EXPECT_EQ(page.find("Title=\"R1\">R1</A>"), std::string::npos);
}

TEST_F(Pages, PinPageShowsItsTablesAndTheStripOfItsPath) {
  ASSERT_EQ(Write(m), 0);
  const std::string page = Page("EachDevice_U1.1.html");
  At(page, "<title>U1.1</title>");
  At(page, "<h3>【 Status 】</h3>");
  At(page, "<tr><th>Status</th><td class=\"NG\">NG</td></tr>");
  // One row: U1, U1.1, N1, R1.1, R1, R1.2 and the powered end net.
  size_t rows = 0;
  for (size_t at = page.find("position:relative; height"); at != std::string::npos;
       at = page.find("position:relative; height", at + 1))
    ++rows;
  EXPECT_EQ(rows, 1u);
  At(page, "<A Href=EachDevice_R1.html Title=\"R1|10K\">");
  At(page, "<div class=\"TREE_REF\" style=\"position:absolute; left:126px; top:-9px; \">R1</div>");
  At(page, "<div style=\"position:absolute; left:180px; top:-6px; \"><A Href=EachDevice_~93~64~8C~B9.html");
  At(page, "<img src = \"IMAGES\\A_pow_yoko_migi_60x25.bmp\">");
}

TEST_F(Pages, NetPageDrawsThePathsThroughTheNetCutAtIt) {
  ASSERT_EQ(Write(m), 0);
  const std::string page = Page("EachDevice_N1.html");
  At(page, "<title>N1</title>");
  size_t rows = 0;
  for (size_t at = page.find("position:relative; height"); at != std::string::npos;
       at = page.find("position:relative; height", at + 1))
    ++rows;
  // The path that fills one row on the page of U1.1 needs two here, because N1 lies inside it: one
  // half leads to U1, the other through R1 to the end net.
  EXPECT_EQ(rows, 2u);
  // The longer half ([N1, R1.1, R1, R1.2, net]) is drawn first; the second
  // row branches off at the shared N1, which the first row draws as the start.
  EXPECT_LT(At(page, "Title=\"R1.1|NotHit\""), At(page, "Title=\"U1.1|NotHit\""));
  // The branching piece belongs to the first row and the piece that takes up the branch to the
  // second, so their order in the text follows the order of the rows.
  EXPECT_LT(At(page, "<img src = \"IMAGES\\A_net_hidari_migi_sita_40x25.bmp\">"),
            At(page, "<img src = \"IMAGES\\A_net_ue_migi_40x25.bmp\">"));
}

TEST_F(Pages, TopPageShowsAllResultsAndThePartTables) {
  ASSERT_EQ(Write(m), 0);
  const std::string page = ts::ReadText(dir / "result/HTML/Result.html");
  // The top page lies one folder above the unit pages, so its links and style sheet need the DATA
  // prefix.
  At(page, "href=\"DATA\\style1.css\"");
  At(page, "<title>Tarvex result page</title>");
  At(page, "<h3>【 全チェック結果 】</h3>");
  At(page, "<tr class=\"ROW_NG\"><td>XSprtnVI</td><td>MSEL</td><td>U1.1</td><td class = \"NG\">NG</td>");
  At(page, "<A Href=DATA\\ResultNCCheck.html Title=\"\">NC</A>");
  const size_t ics = At(page, "<h3>【 全IC 】</h3>");
  EXPECT_LT(ics, At(page, "<td>U1</td><td>XC6SLX9</td>"));
  At(page, "<A Href=DATA\\EachDevice_U1.html Title=\"Link\">Link</A>");
  // The model has no such part. Matching from the heading to the table's end in one piece proves
  // that the header row stands alone.
  At(page,
     "<h3>【 全発振器 】</h3><table><tr style=\"background:#ccccff\"><th>KEY</th><th>MODEL</th><th>VALUE</th>"
     "<th>MAKER</th><th>DB_Hit</th><th>Status</th><th>Linked</th></tr></table>");
  const std::string all = Page("ResultAllDeviceTop.html");
  At(all, "<th>stLOGIC</th><th>PowStatus</th><th>Linked</th>");
  EXPECT_LT(At(all, "<td>U1.10</td>"), At(all, "<td>U1.2</td>"));  // load order, not sorted
}

TEST_F(Pages, DesignTextsAreEscaped) {
  cUnit* odd = board::Part("U<2>", RT_IC, "A&B");
  // The page is named by this link, not by the KEY: 3C and 3E are the character codes of the angle
  // brackets in "U<2>".
  odd->SetData(Linked, "($DATA_DIR)EachDevice_U~3C2~3E.html");
  m.UA->Add(odd);
  ASSERT_EQ(Write(m), 0);
  const std::string page = Page("EachDevice_U~3C2~3E.html");
  At(page, "<title>U&lt;2&gt;</title>");
  EXPECT_EQ(page.find("U<2>"), std::string::npos);
  At(ts::ReadText(dir / "result/HTML/Result.html"), "<td>U&lt;2&gt;</td><td>A&amp;B</td>");
}

TEST_F(Pages, UnitsWithoutALinkOrWithALinkLeavingTheFolderGetNoPage) {
  cUnit* bare = board::Part("U7", RT_IC, "M");
  cUnit* climbing = board::Part("U8", RT_IC, "M");
  // Three steps up from result/HTML/DATA end in the temporary folder itself, which is where the
  // test looks for escaped.html.
  climbing->SetData(Linked, "($DATA_DIR)..\\..\\..\\escaped.html");
  m.UA->Add(bare);
  m.UA->Add(climbing);
  ASSERT_EQ(Write(m), 0);
  EXPECT_FALSE(ts::Exists(dir / "escaped.html"));
  // The pages show "NotHit" where a value is not set. Taken for a link it would name a file
  // directly below HTML, as links without the data placeholder do.
  EXPECT_FALSE(ts::Exists(dir / "result/HTML/NotHit"));
  EXPECT_TRUE(ts::Exists(dir / "result/HTML/DATA/EachDevice_U1.html"));
}

TEST_F(Pages, MissingPagePathsEndTheStep) {
  cModel bare;
  // Only the project folder is set, since board::Build is not run on this model.
  bare.PrjParam->SetData(PrjDir, dir.path());
  EXPECT_EQ(Write(bare), 1);
}

// A link with a ".." step is refused with either slash, even where the result would stay below
// HTML: "..\x.html" from DATA would give HTML\x.html. Two dots inside a file name are no step and
// pass.
TEST(PagePath, UnitPageLiesBelowTheResultsHtmlFolder) {
  const struct {
    const char* linked;
    const char* path;
  } cases[] = {
      {"($DATA_DIR)EachDevice_U1.html", "R\\HTML\\DATA\\EachDevice_U1.html"},
      {"EachDevice_U1.html", "R\\HTML\\EachDevice_U1.html"},
      {"($DATA_DIR)..\\x.html", ""},
      {"($DATA_DIR)a/../../x.html", ""},
      {"($DATA_DIR)EachDevice_..x.html", "R\\HTML\\DATA\\EachDevice_..x.html"},
  };
  for (const auto& c : cases) {
    cUnit* u = ts::unit({{Linked, c.linked}});
    EXPECT_EQ(UnitPagePath("R\\", u), c.path) << c.linked;
  }
  // A unit without a link gives the empty path too.
  EXPECT_EQ(UnitPagePath("R\\", ts::unit({{KEY, "U1"}})), "");
}

}  // namespace
