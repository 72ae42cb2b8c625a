// The list files: line format, tokenizer, numbering and round trips.
#include "core/list_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <regex>

#include "core/keys.h"
#include "core/text.h"
#include "tests/support/testsupport.h"

namespace {

cUnit* LoadParam(const std::string& text) {
  ts::TempDir dir;
  ts::WriteListFile(dir / "p.txt", text);
  return cUnit2File::Load(dir / "p.txt");
}

TEST(ListFiles, ParameterLineFormat) {
  cUnit u;
  u.SetData("PrjDir", "/a/b/");
  u.SetData("Empty", "");
  u.UnitACT = "";
  EXPECT_EQ(cUnit2File::Text(&u),
            "UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:PrjDir,VAL:/a/b/,;\n"
            "UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:Empty,VAL:NON,;\n");
  ts::TempDir dir;
  ASSERT_TRUE(cUnit2File::Save(&u, dir / "p.txt", ""));
  EXPECT_EQ(ts::Unsealed(ts::ReadText(dir / "p.txt")), cUnit2File::Text(&u) + "\n");
  cUnit empty;
  ASSERT_TRUE(cUnit2File::Save(&empty, dir / "e.txt", ""));
  EXPECT_EQ(ts::Unsealed(ts::ReadText(dir / "e.txt")), "\n");
  EXPECT_EQ(cUnit2File::Load(dir / "e.txt")->count, 0);
}

TEST(ListFiles, TokenizerCases) {
  struct Case {
    const char* line;
    const char* entries;
  } cases[] = {
      {"CAT:K,VAL:v,ACT:a,;", "K=v/a;"},
      {"CAT:K,VAL:a,b,;", "K=a/;"},                  // "," ends the value
      {"CAT:K,VAL:a:b:c,;", "K=a:b:c/;"},            // ":" stays in a value
      {"CAT:K,VAL:CAT:x,;", "x=CAT:x/;"},             // a tag inside a value is set too
      {"CAT:K,VAL:a\tb c,;", "K=ab c/;"},            // TAB removed, blank kept
      {"C A\tT:K,V AL:v,;", "K=v/;"},                // blanks and TABs in tags removed
      {"CAT:K,VAL:v,;\r", "K=v/;"},                  // CRLF
      {"CAT:K,VAL:NON,ACT:NON,;", "K=NON/NON;"},     // "NON" stays "NON"
      {"CAT:K,VAL:v", "K=/;"},                       // text after the last "," ignored
      {"CAT:,VAL:v,;", ""},                          // empty CAT adds nothing
      {"VAL:v,;", ""},                               // missing CAT adds nothing
      {"Other:x,CAT:K,VAL:v,;", "K=v/;"},            // unknown tags skipped
      {"C AT:K,VAL:a b:c,;", "K=a b:c/;"},           // a blank after the tag's ":" stays
      {"CAT:K,VAL:a:b\tc,;", "K=a:bc/;"},             // a TAB after a later ":" goes too
      {"CAT:K,VAL:a,CAT:L,;", "L=a/;"},              // the last item of a tag wins
      {"CAT:K,VAL:CAT:x:VAL:y,;", "x:VAL:y=y/;"},     // every ":" of an item splits
      {"CAT:K,VAL:0123456789abcdef\tg h:i,AC T:a,;", "K=0123456789abcdefg h:i/a;"},  // long items too
      {"", ""},
  };
  // A closing ";" line keeps each file whole, so a line cut short is read as
  // one in the middle of a file is.
  for (const auto& c : cases)
    EXPECT_EQ(ts::marked_entries(LoadParam(std::string(c.line) + "\n;\n")), c.entries) << c.line;
}

TEST(ListFiles, RepeatedKeyOverwritesInPlace) {
  cUnit* u = LoadParam("CAT:A,VAL:1,ACT:x,;\nCAT:B,VAL:2,;\nCAT:A,VAL:3,ACT:y,;\n\n");
  EXPECT_EQ(ts::marked_entries(u), "A=3/y;B=2/;");
}

TEST(ListFiles, UnreadableFileIsNamedWithTheReasonAndGivesEmpty) {
  // A folder or a pipe named like a list file must not read as an empty
  // file, nor wait for a writer.
  ts::TempDir dir;
  ts::WriteText(dir / "folder.txt/.keep", "");
  ASSERT_EQ(mkfifo((dir / "pipe.txt").c_str(), 0600), 0);
  struct Case {
    std::string fn;
    const char* why;
  } cases[] = {
      {"/no/such/file.txt", "No such file or directory"},
      {dir / "folder.txt", "Is a directory"},
      {dir / "pipe.txt", "not a regular file"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    bool ok = true;
    cUnit* u = cUnit2File::Load(c.fn, &ok);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: list file cannot be read: " + c.fn + ": " + c.why + "\n");
    EXPECT_FALSE(ok) << c.fn;
    EXPECT_EQ(u->count, 0) << c.fn;
  }
}

TEST(ListFiles, RepeatedKeysOverwriteOnlyWithinTheirUnit) {
  ts::TempDir dir;
  ts::WriteListFile(dir / "u.txt",
                "UnitNumber:0,ACT:a,CAT:A,VAL:1,;\nUnitNumber:0,CAT:B,VAL:2,;\nUnitNumber:0,ACT:c,CAT:A,VAL:3,;\n"
                "UnitNumber:1,CAT:B,VAL:4,;\nUnitNumber:1,CAT:A,VAL:5,;\nUnitNumber:1,CAT:B,VAL:6,;\n");
  cUnitList* l = cUL2File::Load(dir / "u.txt");
  ASSERT_EQ(l->count, 2);
  EXPECT_EQ(ts::marked_entries(l->first->next->unit), "A=3/c;B=2/;");
  EXPECT_EQ(ts::marked_entries(l->last->unit), "B=6/;A=5/;");
}

// A save goes to the file a piece at a time; the bytes are those of Text.
TEST(ListFiles, LargeFileIsSavedWhole) {
  cUnitList ul;
  for (int i = 0; i < 20000; ++i)
    ul.Add(ts::unit({{KEY, "U" + std::to_string(i)}, {VALUE, std::string(40, 'v')}, {"", ""}}));
  const std::string text = cUL2File::Text(&ul);
  ASSERT_GT(text.size(), size_t{4} << 20);
  ts::TempDir dir;
  ASSERT_TRUE(cUL2File::Save(&ul, dir / "u.txt", ""));
  // Compared whole, not with EXPECT_EQ: a diff of megabytes takes minutes.
  EXPECT_TRUE(ts::Unsealed(ts::ReadText(dir / "u.txt")) == text + "\n");
  EXPECT_TRUE(cUL2File::Text(cUL2File::Load(dir / "u.txt")) == text);
  // Added to, the file is sealed again over all its lines.
  ASSERT_TRUE(cUL2File::Save(&ul, dir / "u.txt", "add"));
  EXPECT_TRUE(ts::Unsealed(ts::ReadText(dir / "u.txt")) == text + "\n" + text + "\n");
  bool ok = false;
  EXPECT_EQ(cUL2File::Load(dir / "u.txt", &ok)->count, 40000);  // numbered from 0 again
  EXPECT_TRUE(ok);
}

TEST(ListFiles, UnitListNumberingSkipsEmptyUnits) {
  cUnitList ul;
  ul.Add(ts::unit({{"A", "1"}}));
  ul.Add(new cUnit);
  ul.Add(ts::unit({{"B", "2"}, {"C", ""}}));
  EXPECT_EQ(cUL2File::Text(&ul),
            "UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:A,VAL:1,;\n"
            "UnitNumber:2,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:B,VAL:2,;\n"
            "UnitNumber:2,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:C,VAL:NON,;\n");
  ts::TempDir dir;
  cUL2File::Save(&ul, dir / "u.txt", "");
  cUnitList* back = cUL2File::Load(dir / "u.txt");
  ASSERT_EQ(back->count, 2);
  EXPECT_EQ(ts::marked_entries(back->last->unit), "B=2/NotHit;C=NON/NotHit;");
}

TEST(ListFiles, LeadingEmptyUnitLoadsAsOneEmptyUnit) {
  cUnitList ul;
  ul.Add(new cUnit);
  ul.Add(new cUnit);
  ul.Add(ts::unit({{"A", "1"}}));
  ts::TempDir dir;
  cUL2File::Save(&ul, dir / "u.txt", "");
  cUnitList* back = cUL2File::Load(dir / "u.txt");
  ASSERT_EQ(back->count, 2);
  EXPECT_EQ(back->first->next->unit->count, 0);
  cUnitList empty;
  cUL2File::Save(&empty, dir / "e.txt", "");
  EXPECT_EQ(ts::Unsealed(ts::ReadText(dir / "e.txt")), "\n");
  EXPECT_EQ(cUL2File::Load(dir / "e.txt")->count, 0);
}

TEST(ListFiles, BrokenUnitNumberGivesEmptyListAndReports) {
  ts::TempDir dir;
  ts::WriteListFile(dir / "u.txt", "UnitNumber:0,CAT:A,VAL:1,;\nUnitNumber:x,CAT:B,VAL:2,;\n");
  testing::internal::CaptureStderr();
  bool ok = true;
  cUnitList* l = cUL2File::Load(dir / "u.txt", &ok);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(l->count, 0);
  EXPECT_FALSE(ok);
  EXPECT_EQ(err, "Error: [cUL2File::Load(string fn)] *** error  " + dir / "u.txt" +
                     " line 2: UnitNumber cannot be read as a number\n");
}

TEST(ListFiles, RuleListRoundTrip) {
  cULList rules;
  cUnitList a, b;
  a.name = "[os]";
  a.Add(ts::unit({{"X", "1"}}));
  a.Add(ts::unit({{"Y", "2"}}));
  b.Add(ts::unit({{"Z", "3"}}));
  rules.Add(&a);
  rules.AddEmpty();  // an empty list uses up its number
  rules.Add(&b);
  std::string text = cULL2File::Text(&rules);
  EXPECT_NE(text.find("ULNumber:0,UnitNumber:1,"), std::string::npos);
  EXPECT_NE(text.find("ULNumber:2,UnitNumber:0,"), std::string::npos);
  ts::TempDir dir;
  cULL2File::Save(&rules, dir / "r.txt", "");
  cULList* back = cULL2File::Load(dir / "r.txt");
  ASSERT_EQ(back->count, 2);
  EXPECT_EQ(back->first->next->count, 2);
  EXPECT_EQ(back->first->next->name, "");
  EXPECT_EQ(back->last->count, 1);
  // Without ULNumber the units are cut at every change of UnitNumber.
  ts::WriteListFile(dir / "n.txt", "UnitNumber:0,CAT:A,VAL:1,;\nUnitNumber:1,CAT:A,VAL:2,;\n");
  cULList* flat = cULL2File::Load(dir / "n.txt");
  ASSERT_EQ(flat->count, 1);
  EXPECT_EQ(flat->last->count, 2);
}

TEST(ListFiles, ConnectionFile) {
  cConList ca;
  ca.Add(nullptr, nullptr, "N1", "U1.1");
  ca.Add(nullptr, nullptr, "", "U1.2");   // not written
  ca.Add(nullptr, nullptr, "N2", "");
  ca.first->next->A = ts::net("N1");
  ca.first->next->again = true;
  EXPECT_EQ(cCon2File::Text(&ca),
            "KEY_A:N1,KEY_B:U1.1,CON_A:N1,AGAIN:true,;\n"
            "KEY_A:N2,KEY_B:,AGAIN:false,;\n");
  ts::TempDir dir;
  cCon2File::Save(&ca, dir / "c.txt", "");
  cConList* back = cCon2File::Load(dir / "c.txt");
  ASSERT_EQ(back->count, 2);  // the closing empty line is no connection
  EXPECT_EQ(back->first->next->keyB, "U1.1");
  EXPECT_FALSE(back->first->next->again);
  EXPECT_EQ(back->first->next->A, nullptr);
}

TEST(ListFiles, ConnectionLineTokenizer) {
  struct Case {
    const char *line, *a, *b;
  } cases[] = {
      {"KEY_A:a:b,KEY_B:c,AGAIN:true,;", "a:b", "c"},  // ":" kept
      {"KEY_A:x,y,KEY_B:c,;", "y", "c"},               // "," starts a further value
      {"K EY_A:a\t1,KEY_B:\tc,;", "a1", "c"},
      {"KEY_A:a,KEY_B:b,CON_A:zz,;", "a", "b"},
  };
  for (const auto& c : cases) {
    cCon* con = cCon2File::_1Gyo2Con(c.line);
    EXPECT_EQ(con->keyA, c.a) << c.line;
    EXPECT_EQ(con->keyB, c.b) << c.line;
  }
  EXPECT_TRUE(cCon2File::_1Gyo2Con("KEY_A:a,AGAIN:true,;")->again);
  EXPECT_FALSE(cCon2File::_1Gyo2Con("KEY_A:a,AGAIN:TRUE,;")->again);
}

TEST(ListFiles, PathFileResolvesKeysAgainstTheUnitArray) {
  cUnit* r1 = ts::part("R1");
  cUnit* p1 = ts::pin("R1", "1");
  cUnit* n = ts::net("N");
  cUnit* twin = ts::net("N");
  cUnit* nokey = ts::unit({{TYPE, Pin}});
  cUnitList* ua = ts::list({r1, p1, n, twin, nokey});
  cULList paths;
  paths.Add(ts::list({r1, p1, n}));
  paths.Add(new cUnitList);
  paths.Add(ts::list({r1, nokey, ts::net("gone"), n}));
  EXPECT_EQ(cPath2File::Text(&paths),
            "PLKEY:R1,PLKEY:R1.1,PLKEY:N,;\n;\nPLKEY:R1,PLKEY:NotHit,PLKEY:gone,PLKEY:N,;\n");
  ts::TempDir dir;
  cPath2File::Save(&paths, dir / "p.txt", "");
  cULList* back = cPath2File::Load(dir / "p.txt", ua);
  ASSERT_EQ(back->count, 2);
  EXPECT_EQ(back->first->next->first->next->unit, r1);
  EXPECT_EQ(back->first->next->last->unit, n);  // the first unit with the KEY
  EXPECT_EQ(ts::keys(back->last), "R1 N");     // "NotHit" and unknown keys drop out
}


// The sum is the standard CRC32C, the same from the instruction and from
// the tables: a stage written on one machine must read on another.
TEST(ListSeal, SumIsCrc32cOnEveryPath) {
  EXPECT_EQ(ListSum(0, "123456789", 9), 0xE3069283u);
  EXPECT_EQ(ListSumTable(0, "123456789", 9), 0xE3069283u);
  std::mt19937 random(7);
  std::string bytes(70000, '\0');
  for (char& c : bytes) c = static_cast<char>(random() % 7 == 0 ? '\n' : random());
  for (size_t from : {0, 1, 3, 7}) {
    for (size_t n : {0, 1, 15, 16, 17, 255 * 16, 255 * 16 + 1, 69993}) {
      const char* p = bytes.data() + from;
      EXPECT_EQ(ListSum(0, p, n), ListSumTable(0, p, n)) << from << " " << n;
      EXPECT_EQ(ListSum(ListSum(0, p, n / 3), p + n / 3, n - n / 3), ListSum(0, p, n)) << from << " " << n;
      EXPECT_EQ(CountLineEnds(p, n), static_cast<size_t>(std::count(p, p + n, '\n'))) << from << " " << n;
    }
  }
}

// The lines' sum leaves out the CR of each CR LF and nothing else, as the
// sum of the same text with LF line ends, without copying the text.
TEST(ListSeal, LinesSumLeavesOutOnlyTheCrOfEachCrLf) {
  struct Case {
    std::string text, as_summed;
  } cases[] = {
      {"a,;\r\nb,;\r\n\r\n", "a,;\nb,;\n\n"},
      {"\r\n\r\r\n", "\n\r\n"},
      {"a\rb\n\r", "a\rb\n\r"},
      {"\r", "\r"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ListLinesSum(c.text.data(), c.text.size()), ListSum(0, c.as_summed.data(), c.as_summed.size()))
        << testing::PrintToString(c.text);
}

// The second byte of a CP932 double-byte character can be 0x5C, the byte
// of "\\": a name is never cut there.
TEST(ListSeal, FileNameIsCutOnlyAtASeparator) {
  const std::string hyo = "\x95\x5C";  // 表
  EXPECT_EQ(ListFileName("backup\\" + hyo + "_UnitList.txt"), hyo + "_UnitList.txt");
  EXPECT_EQ(ListFileName("/p/" + hyo + "\\x_UnitList.txt"), "x_UnitList.txt");
  EXPECT_EQ(ListFileName("u.txt"), "u.txt");
  EXPECT_EQ(ListFileName("a/"), "");
}

TEST(ListSeal, SavedFileEndsWithItsSeal) {
  cUnit u;
  u.SetData("A", "1");
  ts::TempDir dir;
  ASSERT_TRUE(cUnit2File::Save(&u, dir / "p.txt", ""));
  const std::string lines = cUnit2File::Text(&u) + "\n";
  cListSeal seal;
  seal.name = "p.txt";
  seal.lines = 2;
  seal.sum = ListSum(0, lines.data(), lines.size());
  seal.save = ListSaveSum(&seal, 1);
  EXPECT_EQ(ts::ReadText(dir / "p.txt"), lines + ListSealLine(seal));
  EXPECT_TRUE(std::regex_match(ListSealLine(seal), std::regex("SEAL:p\\.txt,LINES:2,SUM:[0-9a-f]{8},SAVE:[0-9a-f]{8},;\n")))
      << ListSealLine(seal);
  cListSeal read;
  bool ok = false;
  EXPECT_EQ(ts::entries(cUnit2File::Load(dir / "p.txt", &ok, &read)), "A=1;");
  EXPECT_TRUE(ok);
  EXPECT_EQ(ListSealLine(read), ListSealLine(seal));
}

// Each damage is refused naming the file, and the file reads as nothing.
TEST(ListSeal, FileThatDoesNotMatchItsSealIsRefusedByName) {
  ts::TempDir dir;
  cUnitList ul;
  for (int i = 0; i < 5; ++i) ul.Add(ts::unit({{KEY, "U" + std::to_string(i)}}));
  ASSERT_TRUE(cUL2File::Save(&ul, dir / "u.txt", ""));
  ASSERT_TRUE(cUL2File::Save(&ul, dir / "other.txt", ""));
  const std::string whole = ts::ReadText(dir / "u.txt");
  const std::string first_line = whole.substr(0, whole.find('\n') + 1);
  struct Case {
    const char* what;
    std::string text;
    const char* says;
  } cases[] = {
      {"cut at a line end", whole.substr(0, whole.find("UnitNumber:3")), "has no seal line at its end"},
      {"a line dropped", Replace(whole, first_line, ""), "holds 5 lines before its seal, which counts 6: lines were cut off"},
      {"a line added", first_line + whole, "holds 7 lines before its seal, which counts 6: lines were added"},
      {"edited in a line", Replace(whole, "VAL:U2,", "VAL:U7,"), "does not match the checksum of its seal"},
      {"lone CR line ends", Replace(whole, "\n", "\r"), "has lines that end in a lone CR"},
      {"a lone CR under a seal that matches it", "", "has lines that end in a lone CR"},
      {"saved under another name", ts::ReadText(dir / "other.txt"), "was saved as other.txt"},
  };
  for (const Case& c : cases) {
    if (c.text.empty())
      ts::WriteListFile(dir / "u.txt", Replace(ts::Unsealed(whole), ",;\nUnitNumber:2,", ",;\rUnitNumber:2,"));
    else
      ts::WriteText(dir / "u.txt", c.text);
    testing::internal::CaptureStderr();
    bool ok = true;
    cUnitList* l = cUL2File::Load(dir / "u.txt", &ok);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ok) << c.what;
    EXPECT_EQ(l->count, 0) << c.what;
    EXPECT_EQ(err.rfind("Error: list file is damaged: " + dir / "u.txt " + c.says, 0), 0u) << c.what << ": " << err;
  }
  // Line ends turned into CR LF on the way still read.
  ts::WriteText(dir / "u.txt", Replace(whole, "\n", "\r\n"));
  bool ok = false;
  EXPECT_EQ(cUL2File::Load(dir / "u.txt", &ok)->count, 5);
  EXPECT_TRUE(ok);
}
}  // namespace

namespace {

TEST(ListFiles, DamagedFilesLoadWithoutCrashing) {
  const std::string damaged[] = {
      ",", ":", ",;", ":::,,,", std::string("CAT:\0x,VAL:\0,;", 15), "UnitNumber:,CAT:a,;",
      "ULNumber:99999999999,CAT:a,;", "PLKEY:,PLKEY::,;", "KEY_A,KEY_B:,;", std::string(100000, ':') + ",",
      "\xff\xfe\x81,\x81:\x81,;",
  };
  ts::TempDir dir;
  cUnitList* ua = ts::list({ts::part("A")});
  for (const auto& text : damaged) {
    ts::WriteListFile(dir / "f.txt", text + "\n" + text);
    cUnit2File::Load(dir / "f.txt");
    testing::internal::CaptureStderr();
    cUL2File::Load(dir / "f.txt");
    cULL2File::Load(dir / "f.txt");
    testing::internal::GetCapturedStderr();
    cCon2File::Load(dir / "f.txt");
    cPath2File::Load(dir / "f.txt", ua);
  }
  SUCCEED();
}

}  // namespace
