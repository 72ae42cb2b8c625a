// Text utilities, each a table of cases.
#include "core/text.h"

#include <gtest/gtest.h>

#include "tests/support/testsupport.h"

namespace {

// Runs the text helpers on literal inputs and compares the exact bytes that come back, so the
// expected values fix the edge cases as well as the usual ones. Tables of cases stream a field of
// the case into the failure message, which tells which row broke. CP932 and UTF-8 input is spelled
// in hex escapes because the helpers work on bytes. Two tests depend on the order of their calls:
// the path getters read what the last split stored, and the file checks build on what earlier
// calls wrote.
TEST(Text, WordLists) {
  EXPECT_EQ(AddWordOnce("PU PD", "PD"), "PU PD");
  EXPECT_EQ(AddWordOnce("", "PD"), "PD");
  // An empty word counts as already present; appending it would leave "PU " with a trailing blank.
  EXPECT_EQ(AddWordOnce("PU", ""), "PU");
  EXPECT_EQ(AddWordOnce("NearPU", "PU"), "NearPU");
  EXPECT_EQ(AddWordOnce("PU", "PD"), "PU PD");
  EXPECT_EQ(AddWord("PU", "PU"), "PU PU");
  EXPECT_EQ(AddWord("", "PU"), "PU");
}

TEST(Text, SplitAllKeepsEmptyPieces) {
  using V = std::vector<std::string>;
  // Three separators give four pieces, the last one empty because the text ends in a comma.
  EXPECT_EQ(SplitAll("a,,b,", ','), (V{"a", "", "b", ""}));
  EXPECT_EQ(SplitAll("", ','), (V{""}));
  EXPECT_EQ(SplitAll("abc", ','), (V{"abc"}));
}

TEST(Text, SplitNext) {
  struct Case {
    std::string target, token;
    int pos;
    std::string ret, rest;
  } cases[] = {
      {"KEY:P1:X", ":", 3, "KEY", "P1:X"},
      {"abc", ":", -1, "unchanged", "abc"},
      {"a::b", "::", 1, "a", "b"},
      {":x", ":", 0, "", "x"},
  };
  for (const auto& c : cases) {
    // The marker text in `ret` shows that a failed split leaves it alone. `target` is a copy
    // because the call cuts it down.
    std::string target = c.target, ret = "unchanged";
    EXPECT_EQ(SplitNext(&target, &ret, c.token), c.pos) << c.target;
    EXPECT_EQ(ret, c.ret) << c.target;
    EXPECT_EQ(target, c.rest) << c.target;
  }
}

TEST(Text, CountAndCut) {
  EXPECT_EQ(CountStr("aaaa", "aa"), 2);
  // After the match at 0 the search resumes at 2, where a single 'a' is left.
  EXPECT_EQ(CountStr("aaa", "aa"), 1);
  EXPECT_EQ(CountStr("A[1]B[2]", "["), 2);
  EXPECT_EQ(CountStr("abc", ""), 0);
  EXPECT_EQ(CutBetween("IO[1]X", "[", "]"), "IOX");
  EXPECT_EQ(CutBetween("A[x]B[y]", "[", "]"), "AB[y]");
  // The end marker is found at 3 and the text resumes at 4, so the second byte of "])" stays in
  // the result.
  EXPECT_EQ(CutBetween("A[x])B", "[", "])"), "A)B");
  EXPECT_EQ(CutBetween("A[x", "[", "]"), "A");
  // The first "]" stands before the "[", so it does not close the cut and the text from 3 on is
  // dropped.
  EXPECT_EQ(CutBetween("A]x[y", "[", "]"), "A]x");
  EXPECT_EQ(CutBetween("plain", "[", "]"), "plain");
  std::string s = "a[b[c]";
  // The guard ends the loop after ten rounds, so a cut that makes no progress fails the check
  // below instead of hanging the test.
  for (int guard = 0; s.find('[') != std::string::npos && guard < 10; ++guard) s = CutBetween(s, "[", "]");
  EXPECT_EQ(s.find('['), std::string::npos);
}

TEST(Text, TrimmingAndCleaning) {
  EXPECT_EQ(trim(" \tab \r\n"), "ab");
  EXPECT_EQ(trim("  "), "");
  EXPECT_EQ(trim(" a b "), "a b");
  EXPECT_EQ(DeleteSpace(" a b\t"), "ab\t");
  EXPECT_EQ(DeleteTab("\ta b\t"), "a b");
  EXPECT_EQ(TrimLeft("   "), "");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("a\t"), "a\t");
  EXPECT_EQ(TrimRight(" a  "), " a");
}

TEST(Text, TransString) {
  EXPECT_EQ(TransString("Gnd_1", "U"), "GND_1");
  EXPECT_EQ(TransString("Gnd_1", "L"), "gnd_1");
  // The mode letter is matched by case, so "u" is an unknown mode and the text is copied.
  EXPECT_EQ(TransString("Gnd_1", "u"), "Gnd_1");
}

TEST(Text, Integers) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"12abc", 12}, {"4.7", 4}, {" -3", -3}, {"0x1F", 0}, {"abc", 0},
               {"", 0},       {"-", 0},  {"+7", 7},   {"99999999999", 0}};
  // Reading stops at the first byte that is no digit: "0x1F" gives the 0 before the x, "4.7" the
  // 4. "99999999999" does not fit in an int and gives 0 as well.
  for (const auto& c : cases) EXPECT_EQ(String2Int(c.text), c.value) << c.text;
  EXPECT_EQ(Int2String(0), "0");
  EXPECT_EQ(Int2String(-12), "-12");
}

TEST(Text, ReplaceAndPathParts) {
  // The "b" put in forms a new "ab" with the "a" before it, and that one is not replaced again.
  EXPECT_EQ(Replace("aab", "ab", "b"), "ab");
  EXPECT_EQ(Replace("aa", "a", "aa"), "aaaa");
  EXPECT_EQ(Replace("xyz", "q", "r"), "xyz");
  EXPECT_EQ(Replace("a,b,c,", ',', ' '), "a b c ");
  // This call has to come first: the two getters take no path and return the stored parts.
  SplitPathParts("C:\\res\\HTML\\DATA\\ResultNCCheck.html");
  EXPECT_EQ(GetPathFname(), "ResultNCCheck");
  EXPECT_EQ(GetPathExt(), ".html");
}

TEST(Text, ResultFileOutput) {
  ts::TempDir dir;
  std::string fn = dir / "page.html";
  EXPECT_TRUE(OutTxtRet(fn, "one", true));
  EXPECT_TRUE(OutTxtRet(fn, "two", false));
  // Both calls append, and "<br>" stands before the line end only where it was asked for.
  EXPECT_EQ(ts::ReadText(fn), "one<br>\ntwo\n");
  EXPECT_TRUE(result_file_clear(fn));
  EXPECT_EQ(ts::ReadText(fn), "");
  // The folder "missing" does not exist, so the file cannot be opened and the call reports false.
  EXPECT_FALSE(OutTxtRet(dir / "missing/page.html", "x", true));
  // Clearing a file that does not exist yet creates it empty.
  EXPECT_TRUE(result_file_clear(dir / "new.css"));
  EXPECT_EQ(ts::ReadText(dir / "new.css"), "");
}

TEST(Text, DeleteDblColonDropsOnlyDoubleQuotes) {
  EXPECT_EQ(DeleteDblColon("\"C:\\p q\\a.prj\""), "C:\\p q\\a.prj");
  EXPECT_EQ(DeleteDblColon("a\"\"b"), "ab");
  EXPECT_EQ(DeleteDblColon("plain:path"), "plain:path");
  EXPECT_EQ(DeleteDblColon(""), "");
}

TEST(Text, WideToNarrowGivesCp932) {
  // Both characters have 0x5C, the backslash byte, as their second byte in CP932.
  EXPECT_EQ(WideToNarrow(L"ソ表"), "\x83\x5C\x95\x5C");
  EXPECT_EQ(WideToNarrow(std::wstring(300, L'a')).size(), 259u);
}

}  // namespace

#include "core/designator.h"

namespace {

// A tag behind anything that shows as nothing would read as a tag on the
// screen and be passed over as text: every such character is taken, and
// named, in CP932 and in a file saved as UTF-8; a character that shows is
// not, even where its bytes look like one of them.
TEST(Text, LeadingBlanksTakeWhatShowsAsNothing) {
  struct Case {
    std::string line;
    // Counted in bytes over the whole run: an em space and a word joiner give 3 + 3 = 6, while
    // `first` names the em space alone.
    size_t length;
    std::string first;
  } cases[] = {
      {" \t[+]", 2, "a blank"},
      {"\x81\x40[+]", 2, "a full-width blank"},
      {"\xE2\x80\x8B[+]", 3, "a zero-width space (U+200B)"},
      {"\xE2\x80\x83\xE2\x81\xA0[+]", 6, "an em space (U+2003)"},
      {"\xE2\x80\xA8[+]", 3, "a line separator (U+2028)"},
      {"\xEF\xB8\x8F[+]", 3, "a variation selector (U+FE0F)"},
      {"\xF3\xA0\x80\x81[+]", 4, "an invisible tag character (U+E0001)"},
      {"\xC2\x85[+]", 2, "a control character (U+0085)"},
      {"\x1A\x7F[+]", 2, "the control byte 0x1A"},
      {"\xFD[+]", 1, "the byte 0xFD (no CP932 character)"},
      {"\x88\x9F[+]", 0, ""},      // a CP932 kanji
      {"\xE3\x81\x82[+]", 0, ""},  // a UTF-8 hiragana
      {"\xE0\x80\x8B[+]", 0, ""},  // a CP932 kanji, not the overlong UTF-8 form of VT
  };
  for (const Case& c : cases) {
    // Stays empty in the rows of length 0, since a name is written only on a match.
    std::string first;
    EXPECT_EQ(LeadingBlanks(c.line, &first), c.length) << c.first;
    EXPECT_EQ(first, c.first);
  }
  // Inside a text: looked for at each character, never inside a double-byte one.
  std::string name;
  // The literal is split after \x8B because the "2" would otherwise be read as one more hex digit.
  EXPECT_EQ(FindInvisible("B1.CN1.\xE2\x80\x8B" "2", &name), 7u);
  EXPECT_EQ(name, "a zero-width space (U+200B)");
  EXPECT_EQ(FindInvisible("\x83\x40\x83\x41"), std::string::npos);  // second bytes 0x40, 0x41
  // A key is refused only for the blanks: a netlist may hold the others.
  EXPECT_EQ(FindBlank("B1.CN1.\xE2\x80\x8B" "2"), std::string::npos);
  EXPECT_EQ(FindBlank("B1.CN1 .2", &name), 6u);
}

TEST(Text, FullWidthFormsReadAsTheirAsciiCharacters) {
  struct Case {
    std::string text, word;
    size_t length;
  } cases[] = {
      {"[+]FTYPE", "[+]", 3},
      {"\x81\x6D\x81\x7B\x81\x6E" "FTYPE", "[+]", 6},        // CP932
      {"\x81\x6D+]", "[+]", 4},                                // one bracket full-width
      {"\xEF\xBC\xBB&\xEF\xBC\xBD", "[&]", 7},                 // UTF-8
      {"\x81\x6D\x82\x94\x82\x82\x81\x6E", "[tb]", 8},         // letters too
      {"[TB]", "[tb]", 0},
      {"[+", "[+]", 0},
  };
  // The length counts bytes of the text, not of the word: four double-byte characters that read as
  // "[tb]" give 8. Case has to agree, and a text that ends early gives 0.
  for (const Case& c : cases) EXPECT_EQ(ReadsAs(c.text, c.word), c.length) << c.word;
}

TEST(Text, NamesByLabelKeepTheOrderLabelsAndNamesCameIn) {
  cNamesByLabel named;
  for (const auto& [label, name] : std::vector<std::pair<std::string, std::string>>{
           {"SW", "SW2"}, {"K", "K1"}, {"SW", "SW1"}, {"", "X1"}, {"K", "K1"}})
    named.Add(label, name);
  // "SW" keeps its first place when it returns after "K", a name added twice stays twice, and the
  // empty label forms a group like the others.
  const std::vector<cNamesByLabel::Group> expected = {{"SW", {"SW2", "SW1"}}, {"K", {"K1", "K1"}}, {"", {"X1"}}};
  EXPECT_EQ(named.Groups(), expected);
}

TEST(Designator, SplitsIntoTypeAndNumber) {
  struct Case {
    const char *ref, *type, *num;
  } cases[] = {{"R12", "R", "12"}, {"IC3", "IC", "3"}, {"U1A", "U", "1A"},
               {"TP", "TP", ""},   {"5V", "", "5V"},   {"", "", ""}};
  // The number begins at the first digit and keeps what follows, so "U1A" gives "1A" and "5V" has
  // an empty type.
  for (const auto& c : cases) {
    EXPECT_EQ(Ref2RefType(c.ref), c.type) << c.ref;
    EXPECT_EQ(Ref2RefNum(c.ref), c.num) << c.ref;
  }
}

TEST(Designator, MakeAbsolutePath) {
  struct Case {
    const char *path, *want;
  } cases[] = {{"C:\\x\\a.net", "C:\\x\\a.net"}, {"\\a.net", "\\a.net"},
               {"\\\\srv\\a.net", "\\\\srv\\a.net"}, {"/home/a.net", "/home/a.net"},
               {"a.net", "/prj/a.net"},           {"sub\\a.net", "/prj/sub\\a.net"},
               {"C:a.net", "C:a.net"},               {"", "/prj/"},
               {"\x83\x5C\\a.net", "/prj/\x83\x5C\\a.net"}};
  // The base is put in front only of paths with neither a drive nor a leading slash or backslash.
  // In the last row the first 0x5C is the second byte of a character, so the path counts as
  // relative.
  for (const auto& c : cases) EXPECT_EQ(MakeAbsolutePath(c.path, "/prj/"), c.want) << c.path;
}

}  // namespace
