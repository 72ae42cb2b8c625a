// The tagged line file reader: the line format as one table of cases, then
// includes, library files and the pass-phrase setting.
#include "steps/convert/lib/other_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "core/keys.h"
#include "core/text.h"
#include "tests/support/testsupport.h"

namespace {

const std::string kAllHeads = "[+][$][&][@][>][os][or][tb][include][index]";

std::string Quote(const std::string& s) { return "'" + s + "'"; }

// A unit as "{UnitACT|key='val'#mark ...}", marks shown only when set.
std::string DumpUnit(const cUnit* u, bool act) {
  std::string s = "{";
  if (act) s += u->UnitACT + "|";
  for (cInfo* i = u->first->next; i; i = i->next) {
    if (i != u->first->next) s += " ";
    s += i->CAT + "=" + Quote(i->VAL);
    if (act && i->ACT != NotHit) s += "#" + i->ACT;
  }
  return s + "}";
}

std::string DumpList(cUnitList* ul) {
  std::string s = ul->name;
  for (cULPart* p = ul->first->next; p; p = p->next) s += DumpUnit(p->unit, true);
  return s;
}

void DumpLists(std::string& s, const char* tag, cULList* ull) {
  for (cUnitList* ul = ull->first->next; ul; ul = ul->next) s += std::string(" ") + tag + DumpList(ul);
}

// Every member of the reader, in one line, empty members left out.
std::string Dump(const cOtherFile& f) {
  std::string s;
  if (f.prjparam->count) s += " $" + DumpUnit(f.prjparam, false);
  if (f.files->count) s += " +" + DumpList(f.files);
  for (cCon* c = f.cons->first->next; c; c = c->next) s += " &" + Quote(c->keyA) + "~" + Quote(c->keyB);
  DumpLists(s, "@", f.rules);
  DumpLists(s, ">", f.libs);
  DumpLists(s, "os", f.os);
  DumpLists(s, "or", f.or_);
  DumpLists(s, "tb", f.tb);
  return s.empty() ? s : s.substr(1);
}

std::string ReadBack(const ts::TempDir& dir, const std::string& name, const std::string& text,
                     const std::string& heads = kAllHeads, bool* ok = nullptr) {
  ts::WriteText(dir / name, text);
  cOtherFile f;
  bool read = f.LoadOtherFile(dir / name, heads);
  if (ok) *ok = read;
  return Dump(f);
}

TEST(TaggedFile, LineFormat) {
  struct Case {
    const char* what;
    std::string text, heads, want;
  } cases[] = {
      {"a slash starts the comment", "[$]a:1,b:2,;// c:3,;", kAllHeads, "${a='1' b='2'}"},
      {"comment lines whatever the heads", "[#][$]a:1,;\n[$]b:2,;", "[$]", "${b='2'}"},
      {"only the asked tags", "[+]F:1,;\n[$]a:1,;\n[include]FILEPATH:none,;\n[tb]t:1,;", "[$][tb]",
       "${a='1'} tb{NotHit|t='1'}"},
      {"parameter keys lose blanks and TABs, values keep blanks", "[$]Result Path: x y ,\tk\t:\tv\t,;",
       kAllHeads, "${ResultPath=' x y ' k='v'}"},
      {"a parameter sub-header is dropped, the later record wins", "[$]a:1,;[sJudge]a:2,;", kAllHeads,
       "${a='2'}"},
      {"later parameter lines overwrite", "[$]a:1,;\n[$]b:2,a:3,;", kAllHeads, "${a='3' b='2'}"},
      {"other items of a connection are ignored", "[&]KeyA:N1.U1.1,Other:z,KeyB:N1.U2.3,;;", kAllHeads,
       "&'N1.U1.1'~'N1.U2.3'"},
      {"rule bodies: system type, sub-headers, marks, blanks kept",
       "[@][osCount][sFilter]<ssContain>MODEL:AB CD ,;[sAddTo]MAKER:X,;", kAllHeads,
       "@[osCount]{[sFilter]|MODEL='AB CD '#<ssContain>}{[sAddTo]|MAKER='X'}"},
      {"a repeated rule key overwrites value and mark", "[@]k:1,<ssNot>k:2,;", kAllHeads,
       "@{NotHit|k='2'#<ssNot>}"},
      {"every rule tag goes to its list", "[index]i:1,;\n[os]o:1,;\n[or]r:1,;\n[>][sFilter]g:1,;[sAddTo]h:2,;",
       kAllHeads, ">{NotHit|i='1'} >{[sFilter]|g='1'}{[sAddTo]|h='2'} os{NotHit|o='1'} or{NotHit|r='1'}"},
      {"file-list records in order", "[+]FTYPE:NET,FILEPATH:a.net,;FTYPE:BOM,;", kAllHeads,
       "+{NotHit|FTYPE='NET' FILEPATH='a.net'}{NotHit|FTYPE='BOM'}"},
      {"a last line without line end", "[$]a:1,;\n[$]b:2,;", kAllHeads, "${a='1' b='2'}"},
      {"CRLF reads as LF", "[$]a:1,;\r\n[@]k:v,;\r\n[+]F:1,;\r\n", kAllHeads,
       "${a='1'} +{NotHit|F='1'} @{NotHit|k='v'}"},
      {"a lone CR reads as LF", "[$]a:1,;\r[@]k:v,;\r[+]F:1,;\r", kAllHeads,
       "${a='1'} +{NotHit|F='1'} @{NotHit|k='v'}"},
      {"a rest of two characters is dropped", "[$]a:1,;\n[$", kAllHeads, "${a='1'}"},
      {"an empty file", "", kAllHeads, ""},
      {"values are made fit for the list files", "[$]a:x:CAT:y,;\n[@]k:VAL:z,;\n[+]F:UnitNumber:1,;",
       kAllHeads, "${a='x:CAT y'} +{NotHit|F='UnitNumber 1'} @{NotHit|k='VAL z'}"},
  };
  ts::TempDir dir;
  for (const auto& c : cases) {
    bool ok = false;
    EXPECT_EQ(ReadBack(dir, "a.txt", c.text, c.heads, &ok), c.want) << c.what;
    EXPECT_TRUE(ok) << c.what;
  }
}

// The bodies as the parsers take them, also what the reader refuses before
// it parses: a record without its terminators, or a connection record that
// joins nothing, is lost here, and an item without ":" has an empty key.
TEST(TaggedFile, BodyParsersDropWhatIsNotClosed) {
  cOtherFile f;
  EXPECT_EQ(DumpUnit(f._MakePrjParam("a:1,"), false), "{}");
  EXPECT_EQ(DumpUnit(f._MakePrjParam("a:1,b:2;"), false), "{a='1'}");
  EXPECT_EQ(DumpUnit(f._MakePrjParam("a\tb,;"), false), "{='ab'}");
  EXPECT_EQ(DumpList(f._MakeRule("abc,;")), "{NotHit|='abc'}");
  auto cons = [&](const std::string& body) {
    std::string s;
    for (cCon* c = f._MakeCon(body)->first->next; c; c = c->next) s += Quote(c->keyA) + "~" + Quote(c->keyB);
    return s;
  };
  EXPECT_EQ(cons("KeyA:N1.U1.1,KeyB:N1.U2.3,;KeyA:N1.U1.1,;"), "'N1.U1.1'~'N1.U2.3'");
  EXPECT_EQ(cons("KeyA : x,KeyB:y,;KeyA: a b ,KeyB:c,Other:z,;"), "' a b '~'c'");
  EXPECT_EQ(cons("[sJudge]KeyA:a,KeyB:b,;"), "");
}

TEST(TaggedFile, FileEntryThatIsNotClosedEndsTheStepNamingTheLine) {
  ts::TempDir dir;
  const char* const open[] = {
      "FTYPE:ETC,FILEPATH:lib/board_lib.txt,;",         // a Linux path, cut by its comment
      "FTYPE:NET,FILEPATH:a.net,SYMBOL:B1",             // neither "," nor ";"
      "FTYPE:NET,FILEPATH:a.net;",                      // the last item loses its ","
      "FTYPE:NET,FILEPATH:a.net,;FTYPE:BOM,FILEPATH:b", // the second record
      "",                                               // no record at all
  };
  for (const char* body : open) {
    testing::internal::CaptureStderr();
    bool ok = true;
    ReadBack(dir, "a.prj", std::string("[#] project\n[+]") + body + "\n", "[+]", &ok);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ok) << body;
    EXPECT_EQ(err.rfind("Error: [LoadOtherFile] ETC *** error  " + dir / "a.prj" +
                            " line 2: this \"[+]\" line holds a file entry that is not closed",
                        0),
              0u)
        << body << "\n" << err;
    EXPECT_NE(err.find("paths here are written with \"\\\" (FILEPATH:lib\\board_lib.txt)"), std::string::npos)
        << err;
  }
  // A file entry behind a blank would be passed over as text.
  for (const char* lead : {" ", "\t"}) {
    testing::internal::CaptureStderr();
    bool ok = true;
    ReadBack(dir, "a.prj", std::string("[#] project\n") + lead + "[+]FTYPE:ETC,FILEPATH:lib.txt,;\n", "[+]", &ok);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ok) << lead;
    EXPECT_NE(err.find(dir / "a.prj" + " line 2: " + (*lead == ' ' ? "a blank" : "a TAB") + " stands before \"[+]\""),
              std::string::npos)
        << err;
  }
  // Blanks after the terminators, a comment after the record, and empty
  // records close nothing that names a file.
  EXPECT_EQ(ReadBack(dir, "a.prj", "[+]F:1, ;; // note\n[+]F:2,\t;", "[+]"),
            "+{NotHit|F='1'}{NotHit|}{NotHit|F='2'}");
  // Other steps do not ask for "[+]" and do not refuse it.
  bool ok = false;
  EXPECT_EQ(ReadBack(dir, "a.prj", "[+]F:1\n[$]a:1,;", "[$]", &ok), "${a='1'}");
  EXPECT_TRUE(ok);
}

TEST(TaggedFile, LoadStartsFromEmptyMembers) {
  ts::TempDir dir;
  ts::WriteText(dir / "a.txt", "[$]a:1,;");
  ts::WriteText(dir / "b.txt", "[$]b:2,;");
  cOtherFile f;
  f.LoadOtherFile(dir / "a.txt", "[$]");
  f.LoadOtherFile(dir / "b.txt", "[$]");
  EXPECT_EQ(Dump(f), "${b='2'}");
}

TEST(TaggedFile, NestedRelativeIncludesReadInPlace) {
  ts::TempDir dir;
  ts::WriteText(dir / "p/a.txt", "[+]n:1,;\n[include]FILEPATH:sub\\b.txt,;\n[+]n:4,;");
  ts::WriteText(dir / "p/sub/b.txt", "[+]n:2,;\n[include]FILEPATH:c.txt,;");
  ts::WriteText(dir / "p/sub/c.txt", "[+]n:3,;");
  cOtherFile f;
  ASSERT_TRUE(f.LoadOtherFile(dir / "p/a.txt", "[+][include]"));
  EXPECT_EQ(Dump(f), "+{NotHit|n='1'}{NotHit|n='2'}{NotHit|n='3'}{NotHit|n='4'}");
  // Without "[include]" among the heads the include is just another line.
  ASSERT_TRUE(f.LoadOtherFile(dir / "p/a.txt", "[+]"));
  EXPECT_EQ(Dump(f), "+{NotHit|n='1'}{NotHit|n='4'}");
  // The same file included twice in a row is no cycle.
  ts::WriteText(dir / "p/twice.txt", "[include]FILEPATH:sub\\c.txt,;\n[include]FILEPATH:sub\\c.txt,;");
  ASSERT_TRUE(f.LoadOtherFile(dir / "p/twice.txt", "[+][include]"));
  EXPECT_EQ(Dump(f), "+{NotHit|n='3'}{NotHit|n='3'}");
}

// The project file's steps follow no include; the parameter step looks
// into the included files only to name their "[$]" and "[tb]" lines, through nested
// includes, past a cycle and a missing file, and fails on none of them.
TEST(TaggedFile, ParametersOfIncludedFilesAreNamedNotRead) {
  ts::TempDir dir;
  ts::WriteText(dir / "p.prj",
                "[include]FILEPATH:a.txt,;\n[include]FILEPATH:gone.txt,;\n[$]x:1,;\n[include]FILEPATH:a.txt,;\n");
  ts::WriteText(dir / "a.txt", "[$]y:2,;\n[include]FILEPATH:sub\\b.txt,;\n");
  ts::WriteText(dir / "sub/b.txt", "[include]FILEPATH:..\\p.prj,;\n[$]z:3,\n\t[$]w:4,;\n");
  cOtherFile f;
  f.name_included_params_as = "[rindle]";
  testing::internal::CaptureStderr();
  ASSERT_TRUE(f.LoadOtherFile(dir / "p.prj", "[$][tb]"));
  const std::string named = "Warning: [rindle] " + dir / "a.txt" +
                            " line 1: a \"[$]\" line in a file that the project file includes is not read (only "
                            "the project file's own \"[$]\" lines are); write it there\n"
                            "Warning: [rindle] " + dir / "sub/b.txt" +
                            " line 2: a \"[$]\" line in a file that the project file includes is not read (only "
                            "the project file's own \"[$]\" lines are); write it there\n"
                            "Warning: [rindle] " + dir / "sub/b.txt" +
                            " line 3: a \"[$]\" line in a file that the project file includes is not read (only "
                            "the project file's own \"[$]\" lines are); write it there\n";
  EXPECT_EQ(testing::internal::GetCapturedStderr(), named + named);
  EXPECT_EQ(Dump(f), "${x='1'}");
  // So are the table lines that the parameter step reads.
  ts::WriteText(dir / "t.prj", "[include]FILEPATH:t.txt,;\n");
  ts::WriteText(dir / "t.txt", "[#] tables\n [tb]a:1,;\n");
  cOtherFile tables;
  tables.name_included_params_as = "[rindle]";
  testing::internal::CaptureStderr();
  ASSERT_TRUE(tables.LoadOtherFile(dir / "t.prj", "[$][tb]"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Warning: [rindle] " + dir / "t.txt" +
                " line 2: a \"[tb]\" line in a file that the project file includes is not read (only the project "
                "file's own \"[tb]\" lines are); write it there\n");
  // Unset, nothing is named.
  cOtherFile quiet;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(quiet.LoadOtherFile(dir / "p.prj", "[$][tb]"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(TaggedFile, IncludeCyclesFailNamingFileAndLine) {
  ts::TempDir dir;
  ts::WriteText(dir / "self.txt", "[#] reads itself\n[include]FILEPATH:self.txt,;");
  // Through another folder the path text grows every round; only the file's
  // identity repeats.
  ts::WriteText(dir / "a.txt", "[include]FILEPATH:sub\\b.txt,;");
  ts::WriteText(dir / "sub/b.txt", "[+]x:1,;\n[include]FILEPATH:..\\a.txt,;");
  for (const char* top : {"self.txt", "a.txt"}) {
    cOtherFile f;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(f.LoadOtherFile(dir / top, kAllHeads)) << top;
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Error: [LoadOtherFile] ETC *** error  "), std::string::npos) << err;
    EXPECT_NE(err.find("line 2: the include of"), std::string::npos) << err;
    EXPECT_NE(err.find("cycle"), std::string::npos) << err;
  }
}

// Writes the chain c<from>.txt, each including the next, down to c65.txt.
void WriteIncludeChain(const ts::TempDir& dir) {
  for (int i = 0; i < 65; ++i)
    ts::WriteText(dir / ("c" + std::to_string(i) + ".txt"),
                  "[include]FILEPATH:c" + std::to_string(i + 1) + ".txt,;\n");
  ts::WriteText(dir / "c65.txt", "[+]n:end,;\n");
}

TEST(TaggedFile, IncludesNestAtMost64Deep) {
  ts::TempDir dir;
  WriteIncludeChain(dir);
  cOtherFile f;
  ASSERT_TRUE(f.LoadOtherFile(dir / "c1.txt", "[+][include]"));  // 64 includes deep
  EXPECT_EQ(Dump(f), "+{NotHit|n='end'}");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(f.LoadOtherFile(dir / "c0.txt", "[+][include]"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Error: [LoadOtherFile] ETC *** error  " + dir / "c64.txt" + " line 1: the include of " +
                dir / "c65.txt" + " nests deeper than 64 files\n");
}

TEST(TaggedFile, ConnectionKeyThatCannotBeAKeyFailsNamingFileAndLine) {
  ts::TempDir dir;
  struct Case {
    const char *record, *says;
  } cases[] = {
      {"KeyA:S.U1.2,KeyB:T.J1:CAT:x,;", "the name \"T.J1:CAT:x\" holds the tag word CAT and \":\""},
      {"KeyA:S.U1.2\t,KeyB:T.J1.2,;", "the name \"S.U1.2\\t\" holds a TAB"},
  };
  for (const Case& c : cases) {
    ts::WriteText(dir / "a.txt", std::string("[&]KeyA:S.U1.1,KeyB:T.J1.1,;\n[&]") + c.record + "\n");
    cOtherFile f;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(f.LoadOtherFile(dir / "a.txt", "[&]"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: [LoadOtherFile] ETC *** error  " + dir / "a.txt" +
                                                          " line 2: " + c.says +
                                                          ", which the list files cannot keep in a key\n");
  }
}

TEST(TaggedFile, UnopenableFilesEndTheStepWithTheirTexts) {
  ts::TempDir dir;
  ts::WriteText(dir / "a.txt", "[$]a:1,;\n[include]PATH:x,;");
  ts::WriteText(dir / "sub/b.txt", "");
  struct Case {
    std::string fn, heads, kind, named, why;
  } cases[] = {
      {dir / "missing.txt", "[$]", "ETC", dir / "missing.txt", "No such file or directory"},
      // An include without FILEPATH names the file "NotHit" beside it.
      {dir / "a.txt", "[$][include]", "ETC", dir / "NotHit", "No such file or directory"},
      {dir / "missing.dremlib", "[>]", "LIB1", dir / "missing.dremlib", "No such file or directory"},
      {dir.path() + "sub", "[$]", "ETC", dir.path() + "sub", "Is a directory"},
      {dir / "zero.txt", "[$]", "ETC", dir / "zero.txt", "not a regular file"},  // a link to /dev/zero
      {dir / "pipe.txt", "[$]", "ETC", dir / "pipe.txt", "not a regular file"},
  };
  ASSERT_EQ(symlink("/dev/zero", (dir / "zero.txt").c_str()), 0);
  ASSERT_EQ(mkfifo((dir / "pipe.txt").c_str(), 0600), 0);
  for (const auto& c : cases) {
    cOtherFile f;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(f.LoadOtherFile(c.fn, c.heads)) << c.fn;
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    const std::string line =
        "[LoadOtherFile] " + c.kind + u8" *** error  入力ファイル(" + c.named + u8")を開けません";
    EXPECT_EQ(out, line + "\n");
    EXPECT_EQ(err, "Error: " + line + ": " + c.why + "\n");
  }
}

// A path that ends with its folder names no file; read as an empty one, the
// file meant would be left out without a word.
TEST(TaggedFile, PathWithoutFileNameIsNoEmptyFile) {
  ts::TempDir dir;
  cOtherFile f;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(f.LoadOtherFile(dir.path(), kAllHeads));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find(dir.path() + ")"), std::string::npos) << err;
  EXPECT_NE(err.find(": Is a directory\n"), std::string::npos) << err;
}

// Sets the pass-phrase variable for one test and restores it after.
class PassPhrase {
 public:
  explicit PassPhrase(const char* value) {
    if (const char* old = std::getenv(LIB_PASS_ENV)) {
      old_ = old;
      had_ = true;
    }
    if (value)
      setenv(LIB_PASS_ENV, value, 1);
    else
      unsetenv(LIB_PASS_ENV);
  }
  ~PassPhrase() {
    if (had_)
      setenv(LIB_PASS_ENV, old_.c_str(), 1);
    else
      unsetenv(LIB_PASS_ENV);
  }

 private:
  std::string old_;
  bool had_ = false;
};

const std::string kLibText =
    "[#] library\r\n"
    "[>][sFilter]MODEL:kkkk AB,;[sAddTo]MAKER:qqqqjjjj````rrrr,;\r\n"
    "[@][osCount][sFilter]<ssContain>MODEL:X,;\r\n"
    "[$]ignored:here,;\n"
    "[&]KeyA:a.1,KeyB:b.2,;";

TEST(LibraryFile, ScrambledReadsBackLikeItsPlainTwin) {
  PassPhrase pass("kpzh");
  std::string scrambled = Buf2Enc(kLibText, "kpzh");
  // A letter against itself gives NUL, and "q", "j", "`", "r" against the
  // phrase's letters give 0x1A: the reader must carry both through.
  ASSERT_NE(scrambled.find('\0'), std::string::npos);
  ASSERT_NE(scrambled.find('\x1a'), std::string::npos);
  ts::TempDir dir;
  const std::string heads = "[&][>][@][include]";
  bool ok = false;
  std::string lib = ReadBack(dir, "lib.dremlib", scrambled, heads, &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(lib, ReadBack(dir, "plain.txt", kLibText, heads));
  EXPECT_EQ(lib,
            "&'a.1'~'b.2' @[osCount]{[sFilter]|MODEL='X'#<ssContain>} "
            ">{[sFilter]|MODEL='kkkk AB'}{[sAddTo]|MAKER='qqqqjjjj````rrrr'}");
  // Line ends are found after descrambling: a lone CR ends a line there too.
  const std::string cr_only = Replace(Replace(kLibText, "\r\n", "\n"), "\n", "\r");
  EXPECT_EQ(ReadBack(dir, "cr.dremlib", Buf2Enc(cr_only, "kpzh"), heads), lib);
  // Only the exact extension marks a library.
  EXPECT_EQ(ReadBack(dir, "x.DREMLIB", kLibText, heads), lib);
  // A plain file includes a library file and the other way round.
  EXPECT_EQ(ReadBack(dir, "top.txt", "[include]FILEPATH:lib.dremlib,;", heads), lib);
}

TEST(LibraryFile, WrongOrEmptyPassPhraseIsReported) {
  ts::TempDir dir;
  ts::WriteText(dir / "lib.dremlib", Buf2Enc(kLibText, "kpzh"));
  struct Case {
    const char* pass;
    std::string message;
  } cases[] = {
      {"wxyz", "the library pass phrase does not fit this file"},
      // Unset, and no tarvex.conf beside the test program.
      {nullptr, "no library pass phrase is set"},
      {"", "no library pass phrase is set"},
  };
  for (const auto& c : cases) {
    PassPhrase pass(c.pass);
    cOtherFile f;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(f.LoadOtherFile(dir / "lib.dremlib", kAllHeads));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[LoadOtherFile] LIB1 *** error  " + (dir / "lib.dremlib")), std::string::npos) << err;
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    EXPECT_EQ(err.find("wxyz"), std::string::npos) << "the pass phrase is never shown";
  }
  // An empty library holds nothing to descramble and reads as empty.
  PassPhrase pass("wxyz");
  EXPECT_EQ(ReadBack(dir, "empty.dremlib", ""), "");
}

TEST(LibraryFile, PassPhraseSetting) {
  ts::TempDir dir;
  EXPECT_EQ(LibPassSetting(nullptr, dir.path()), "");
  ts::WriteText(dir / LIB_PASS_CONF, "Other=1\r\nLibPass=kpzh\r\nLibPass=late\n");
  EXPECT_EQ(LibPassSetting(nullptr, dir.path()), "kpzh");
  EXPECT_EQ(LibPassSetting("", dir.path()), "kpzh");
  EXPECT_EQ(LibPassSetting("abcd", dir.path()), "abcd");
  ts::WriteText(dir / LIB_PASS_CONF, "LibPass=");
  EXPECT_EQ(LibPassSetting(nullptr, dir.path()), "");
}

TEST(LibraryFile, Buf2EncIsItsOwnInverse) {
  std::string bytes("a\0b\x1a\xff\r\n", 7);
  EXPECT_EQ(Buf2Enc(Buf2Enc(bytes, "kpzh"), "kpzh"), bytes);
  EXPECT_EQ(Buf2Enc(bytes, "kpzh").size(), bytes.size());
  EXPECT_EQ(Buf2Enc("", "kpzh"), "");
  EXPECT_EQ(Buf2Enc("abc", "\x01"), "`cb");
}

TEST(TaggedFile, DeleteComment) {
  EXPECT_EQ(DeleteComment("a:1,//c"), "a:1,");
  EXPECT_EQ(DeleteComment("a/b/c"), "a");
  EXPECT_EQ(DeleteComment("plain"), "plain");
  EXPECT_EQ(DeleteComment("/"), "");
}

// One line of many records and many short lines: cutting must stay linear,
// or this takes minutes instead of milliseconds.
TEST(TaggedFile, LargeFilesReadInOnePass) {
  std::string one_line = "[+]";
  for (int i = 0; i < 200000; ++i) one_line += "n:" + std::to_string(i) + ",;";
  std::string many_lines;
  for (int i = 0; i < 200000; ++i) many_lines += "[$]k:" + std::to_string(i) + ",;\n";
  ts::TempDir dir;
  ts::WriteText(dir / "a.txt", one_line + "\n" + many_lines);
  cOtherFile f;
  ASSERT_TRUE(f.LoadOtherFile(dir / "a.txt", kAllHeads));
  EXPECT_EQ(f.files->count, 200000);
  EXPECT_EQ(f.files->last->unit->GetData("n"), "199999");
  EXPECT_EQ(f.prjparam->GetData("k"), "199999");
}

}  // namespace
