// The image and link tags, the escape of design texts, and the icon row of a
// pin's end words.
#include <gtest/gtest.h>

#include "core/html_fragments.h"
#include "core/keys.h"
#include "tests/support/testsupport.h"

namespace {

// The start of an icon's image tag up to the file name. The "($...)" placeholders are expected in
// the output as they stand, not replaced.
const std::string kImg = "<img src = \"($DATA_DIR)($IMAGE_DIR)";

// Builds the expected link around one icon. The defaults fit the pin used in the row tests below;
// the last test passes its own link because its pin has none.
std::string Icon(const std::string& bmp, const std::string& key = "U1.3",
                 const std::string& link = "($DATA_DIR)EachDevice_U1.3.html") {
  return "<A Href=" + link + " Title=\"" + key + "\">" + kImg + bmp + "\"></A>";
}

TEST(HtmlFragments, TagsAreWrittenAsTheStoredPagesExpect) {
  EXPECT_EQ(ImgTagHTML(""), "<img src = \"\">");
  EXPECT_EQ(ImgTagHTML("IMAGES\\a.bmp"), "<img src = \"IMAGES\\a.bmp\">");
  // The arguments are the visible text, the title and the target, in that order; an empty title
  // still gets its attribute.
  EXPECT_EQ(LinkTagHTML("ResultTop", "", "Result.html"), "<A Href=Result.html Title=\"\">ResultTop</A>");
}

TEST(HtmlFragments, DesignTextsCannotBreakOutOfTheirAttribute) {
  // Each character is escaped once: an "&" that an earlier replacement brought in must not be
  // turned into "&amp;" again.
  EXPECT_EQ(HtmlEscape("a<b>&\"c"), "a&lt;b&gt;&amp;&quot;c");
  EXPECT_EQ(LinkTagHTML("x", "R\"1<", "p.html"), "<A Href=p.html Title=\"R&quot;1&lt;\">x</A>");
  EXPECT_EQ(ImgTagHTML("a\"b"), "<img src = \"a&quot;b\">");
  // Double-byte text passes unchanged.
  EXPECT_EQ(HtmlEscape(ts::Cp932(u8"異常")), ts::Cp932(u8"異常"));
}

// The texts are looked for anywhere in the word, so their order matters. "io-IC" also contains
// "o-IC" and has to be tried before it, and "PD" is tried before the IC texts, which gives
// "o-IC|U2.1[PD0]" the pd.bmp icon. A word that contains none of them gives an empty name.
TEST(PathTermIcons, FirstContainedTextDecidesTheBitmap) {
  struct Case {
    std::string word, bitmap;
  } cases[] = {
      {"DirectH", "DirectH.bmp"},
      {"DirectL", "DirectL.bmp"},
      {"PD", "pd.bmp"},
      {"PU", "pu.bmp"},
      {"PATHCAP", "pathcap.bmp"},
      {"NonConnect", "NonConnect.bmp"},
      {"i-IC|U2.1[A]", "IC_i.bmp"},
      {"io-IC|U2.1[A]", "IC_io.bmp"},  // holds "o-IC" but not "i-IC"
      {"o-IC|U2.1[A]", "IC_o.bmp"},
      {"_R_i-IC|U2.1[A]", "IC_i.bmp"},
      {"?-IC|U2.1[A]", "IC_x.bmp"},
      {"?-D|D1.1[K]", "D_x.bmp"},
      {"o-Q|Q1.2[C]", "Q_x.bmp"},
      {"i-U|U9.1[A]", "U_x.bmp"},
      {"io-CN|J1.1[1]", "CN_x.bmp"},
      {"OPEN", "OPEN.bmp"},
      {"o-IC|U2.1[PD0]", "pd.bmp"},  // the far pin's NAME decides first
      {"NM", ""},
      {"?-X|Y1.1[XIN]", ""},
      {"NotHit", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PathTermIconFile(c.word), c.bitmap) << c.word;
}

// The terms are split at blanks. A word with a bitmap becomes a linked icon with nothing after it;
// one without becomes escaped text followed by a blank. Empty terms still count as one empty word,
// hence the single blank.
TEST(PathTermIcons, RowLinksEveryIconToThePinPage) {
  cUnit* p = ts::unit({{TYPE, Pin}, {KEY, "U1.3"}, {Linked, "($DATA_DIR)EachDevice_U1.3.html"}});
  struct Case {
    std::string terms, row;
  } cases[] = {
      {"PU NM", Icon("pu.bmp") + "NM "},
      {"DirectH DirectH", Icon("DirectH.bmp") + Icon("DirectH.bmp")},
      {"NonConnect", Icon("NonConnect.bmp")},
      {"", " "},
      {"NotHit", "NotHit "},
      {"?-X|Y1.1[<A&B>]", "?-X|Y1.1[&lt;A&amp;B&gt;] "},
  };
  for (const Case& c : cases) EXPECT_EQ(PathTermsIconsText(p, c.terms), c.row) << c.terms;
}

// A blank splits words only outside brackets, and brackets nest: in "[DATA1[COMMA] ASDO]" the
// blank follows an inner "]" but still lies inside the outer pair. Split there, "ASDO]" would show
// up as text of its own.
TEST(PathTermIcons, ABlankInsideTheFarPinsNameKeepsTheWordWhole) {
  cUnit* p = ts::unit({{TYPE, Pin}, {KEY, "U1.3"}, {Linked, "($DATA_DIR)EachDevice_U1.3.html"}});
  struct Case {
    std::string terms, row;
  } cases[] = {
      {"i-IC|U2.21[FLASH_nCE[COMMA] nCSO]", Icon("IC_i.bmp")},
      {"PU o-IC|U4.6[DATA1[COMMA] ASDO] NM", Icon("pu.bmp") + Icon("IC_o.bmp") + "NM "},
      {"?-X|Y1.1[A B] NM", "?-X|Y1.1[A B] NM "},
      // A "[" that never closes holds nothing together.
      {"o-IC|U2.1[A B PU", Icon("IC_o.bmp") + "B " + Icon("pu.bmp")},
  };
  for (const Case& c : cases) EXPECT_EQ(PathTermsIconsText(p, c.terms), c.row) << c.terms;
}

TEST(PathTermIcons, OnlyPinsGetTheirRowStored) {
  cUnit* bare = ts::unit({{TYPE, Pin}});
  MakePinPathIcons(bare);
  // Missing keys read as "NotHit", which has no bitmap and so ends up in the row as plain text
  // with its blank.
  EXPECT_EQ(bare->GetData(PATH_TERMS), "NotHit ");  // no R_TERMS, no KEY, no Linked

  cUnit* linked = ts::unit({{TYPE, Pin}, {KEY, "U1.3"}, {R_TERMS, "PD"}});
  MakePinPathIcons(linked);
  EXPECT_EQ(linked->GetData(PATH_TERMS), Icon("pd.bmp", "U1.3", "NotHit"));
  // A second call gives the same row, because it is built anew from R_TERMS and replaces the
  // stored one instead of adding to it.
  MakePinPathIcons(linked);
  EXPECT_EQ(linked->GetData(PATH_TERMS), Icon("pd.bmp", "U1.3", "NotHit"));

  // Parts and nets have R_TERMS here as well, so only their type can be what keeps the old
  // PATH_TERMS in place.
  for (const char* type : {Ref, Net}) {
    cUnit* u = ts::unit({{TYPE, type}, {R_TERMS, "PU"}, {PATH_TERMS, "old"}});
    MakePinPathIcons(u);
    EXPECT_EQ(u->GetData(PATH_TERMS), "old");
  }
}

}  // namespace
