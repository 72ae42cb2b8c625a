// The page frame and the side menu: a whole page as a golden text, the menu
// on both page levels, and the check pages' pieces.
#include "steps/result/lib/page_frame.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "tests/support/testsupport.h"

namespace {

// Pins the exact text of the page frame and of the side menu, mostly as whole strings, so a
// changed blank, break or quote fails a test. Units made with a type and a `($DATA_DIR)` link go
// in a list to the menu builders, whose text is then wrapped by the main, side and inner pieces
// and last by the page. The level argument decides how links and the style sheet are addressed,
// and the leading flag whether markup is written.
cUnit* Part(const std::string& key, const std::string& rtype) {
  cUnit* u = ts::part(key);
  u->SetData(RTYPE, rtype);
  u->SetData(Linked, "($DATA_DIR)EachDevice_" + key + ".html");
  return u;
}

// The body is built from the inside out: main and side blocks are joined first, then wrapped
// together. The title "T" must come out twice, in the title element and in the h1.
TEST(PageFrame, DataPageNestsContentAndMenuInTheFrame) {
  const std::string body = HTML_InnerHeader(true, HTML_MainHeader(true, "C\n") + HTML_SideHeader(true, "M\n"));
  EXPECT_EQ(HTML_Page(true, body, "T", RDATA),
            "<html><head><meta charset=\"Shift_JIS\"><link rel=\"stylesheet\" type=\"text/css\" href=\"style1.css\" >"
            "<!-- a:hover { color:#ff0000; position:relative; top:2; left:2; } --></style></head>\n"
            "<title>T</title>\n"
            "<body>\n"
            "<div id = \"wrap\">\n"
            "<div id=\"header\"><h1>T</h1></div><br>\n"
            "<div id = \"inner\">\n"
            "<div id = \"mainWrap\">\nC\n</div>\n"
            "<div id = \"sideWrap\">\nM\n</div>\n"
            "<div class=\"clear\">\n<hr/>\n</div>\n"
            "</div>\n"
            "<div id=\"footer\">Tarvex design check</div>\n"
            "</div>\n"
            "</body>\n"
            "</html>\n");
}

TEST(PageFrame, TopPagesFindTheSheetUnderData) {
  // Besides RTOP, the empty level and the unlisted "rdata" must also give the `DATA\` prefix, so a
  // level that is not recognised is treated as a top page.
  for (const char* level : {RTOP, "", "rdata"})
    EXPECT_NE(HTML_Page(true, "", "T", level).find("href=\"DATA\\style1.css\" >"), std::string::npos) << level;
}

TEST(PageFrame, CheckPagePiecesGiveTheSamePage) {
  cUnitList* ua = ts::list({Part("U1", "IC")});
  const std::string body =
      HTML_InnerHeader(true, HTML_MainHeader(true, "x") + HTML_SideHeader(true, OStr_ObjectALL(ua, true, RDATA)));
  // The check pages put the page together from separate pieces, so a change to the text of
  // HTML_Page has to reach these pieces too, or this comparison fails.
  EXPECT_EQ(PStr_Header(true, "T", RDATA) + Default_Header(true, "T") + body + HTML_PageFooter(true),
            HTML_Page(true, body, "T", RDATA));
}

TEST(PageFrame, WithoutHtmlOnlyBreaksRulesAndMenuTextsRemain) {
  EXPECT_EQ(HTML_Page(false, "b", "T", RDATA), "");
  EXPECT_EQ(HTML_InnerHeader(false, "b") + HTML_MainHeader(false, "b") + HTML_SideHeader(false, "b"), "");
  EXPECT_EQ(PStr_Header(false, "T", RDATA) + Default_Header(false, "T") + HTML_PageFooter(false), "");
  EXPECT_EQ(HTML_Ret(false), "\n");
  EXPECT_EQ(HTML_MainFooter(false), "<hr>\n");
  // The empty lines stand where the menu has `<br>` when the flag is true; link and heading are
  // written either way.
  EXPECT_EQ(OStr_TopLinks(false, RDATA), "<h3>Top</h3>\n\n<A Href=..\\Result.html Title=\"\">ResultTop</A>\n\n");
}

TEST(SideMenu, ListsEveryPartButPassivesInUnitOrderOnBothLevels) {
  cUnit* nameless = ts::part("Y1");  // no RTYPE, no Linked
  // R1, C1 and L1 are left out by type, but "r1" with type "r" stays, so the type is compared with
  // its case. The pin and the net are skipped, and the rest keep list order: U2, r1, J1, Y1. Y1
  // has no link, so its missing entry reads as NotHit and lands in the Href.
  cUnitList* ua = ts::list({Part("U2", "IC"), Part("R1", "R"), ts::pin("U2", "1"), ts::net("N1"), Part("C1", "C"),
                            Part("L1", "L"), Part("r1", "r"), Part("J1", "CN"), nameless});
  const std::string data = OStr_ObjectALL(ua, true, RDATA);
  EXPECT_EQ(data,
            "<br>\n"
            "<h3>Top</h3>\n<br>\n<A Href=..\\Result.html Title=\"\">ResultTop</A><br>\n<br>\n" +
                std::string("<h3>各オブジェクト</h3>\n") +
                "<br>\n<A Href=ResultAllDeviceTop.html Title=\"\">DeviceTop</A><br>\n"
                "<A Href=EachDevice_U2.html Title=\"U2\">U2</A><br>\n"
                "<A Href=EachDevice_r1.html Title=\"r1\">r1</A><br>\n"
                "<A Href=EachDevice_J1.html Title=\"J1\">J1</A><br>\n"
                "<A Href=NotHit Title=\"Y1\">Y1</A><br>\n"
                "<br>\n");
  const std::string top = OStr_ObjectALL(ua, true, RTOP);
  EXPECT_NE(top.find("<A Href=Result.html Title=\"\">ResultTop</A>"), std::string::npos);
  EXPECT_NE(top.find("<A Href=DATA\\ResultAllDeviceTop.html Title=\"\">DeviceTop</A>"), std::string::npos);
  // The same stored link serves both levels: `($DATA_DIR)` becomes `DATA\` here and nothing on a
  // data page.
  EXPECT_NE(top.find("<A Href=DATA\\EachDevice_U2.html Title=\"U2\">U2</A>"), std::string::npos);
}

TEST(SideMenu, KeysFromTheDesignAreEscaped) {
  cUnitList* ua = ts::list({Part("U<1>&\"", "IC")});
  const std::string menu = OStr_ObjectLinks(ua, true, RDATA);
  EXPECT_NE(menu.find("Title=\"U&lt;1&gt;&amp;&quot;\">U&lt;1&gt;&amp;&quot;</A>"), std::string::npos) << menu;
}

TEST(SideMenu, AnEmptyListGivesTheTopAndDeviceTopLinksOnly) {
  cUnitList ua;
  // The heading and the DeviceTop link do not depend on the units, and the closing break follows
  // even when no part was listed.
  EXPECT_EQ(OStr_ObjectLinks(&ua, true, RDATA),
            std::string("<h3>各オブジェクト</h3>\n") +
                "<br>\n<A Href=ResultAllDeviceTop.html Title=\"\">DeviceTop</A><br>\n<br>\n");
}

}  // namespace
