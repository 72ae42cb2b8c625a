// The quarrow program on scratch projects: netlists named by the file list
// become units and connections in the saved list files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/keys.h"
#include "core/list_files.h"
#include "core/text.h"
#include "steps/convert/lib/tests/project_fixture.h"

namespace {

const char kNetA[] =
    "header text\n$PACKAGES\nSOP8!LT1763; U1\nR0603!RC0603; R1\n$NETS\n"
    "VCC; U1.1 R1.1,\nU1.8\nGND#1; U1.4, R1.2\n$END\n";
const char kNetB[] = "$PACKAGES\nSOP8!LM317; U1\n$NETS\nVCC; U1.1\n$END\n";

// Runs the step on a.net under the SYMBOL A and b.net under B.
ts::RunResult RunOnNetlistsAB(ProjectFixture& p, const std::string& a, const std::string& b) {
  p.Write("a.net", a);
  p.Write("b.net", b);
  p.AddFile(NET, "a.net", "A");
  p.AddFile(NET, "b.net", "B");
  EXPECT_TRUE(p.Save());
  return p.Run("quarrow");
}

TEST(QuarrowProgram, ReadsEveryNetlistOfTheFileList) {
  ProjectFixture p;
  p.Write("a.net", kNetA);
  p.Write("sub/b.net", kNetB);
  p.AddFile(NET, "a.net", "A");
  p.AddFile("net", "a.net", "X");  // other case: not a netlist entry
  p.AddFile(NET, p.dir / "sub/b.net", "B");
  ASSERT_TRUE(p.Save());
  ts::RunResult r = p.Run("quarrow");
  ASSERT_EQ(r.code, 0) << r.err;

  cUnitList* ua = cUL2File::Load(p.dir / "backup/out_UnitList.txt");
  EXPECT_EQ(ts::keys(ua),
            "A.VCC A.U1.1 A.U1 A.R1.1 A.R1 A.U1.8 A.GND[SHARP]1 A.U1.4 A.R1.2 B.VCC B.U1.1 B.U1");
  EXPECT_EQ(ua->SearchUnit(KEY, "A.U1")->GetData(MODEL), "LT1763");
  EXPECT_EQ(ua->SearchUnit(KEY, "A.R1.2")->GetData(MODEL), "RC0603");
  EXPECT_EQ(ua->SearchUnit(KEY, "B.U1")->GetData(MODEL), "LM317");
  const std::string cons = p.Saved("out", FN_CONLIST);
  EXPECT_EQ(CountStr(cons, ";\n"), 2 * 5 + 2);
  EXPECT_NE(cons.find("KEY_A:A.GND[SHARP]1,KEY_B:A.R1.2,"), std::string::npos);
  EXPECT_NE(cons.find("KEY_A:B.U1,KEY_B:B.U1.1,"), std::string::npos);
  EXPECT_NE(p.Saved("out", FN_PRJPARAM).find("CAT:PSD_cQuarrow,VAL:PASSED,;"), std::string::npos);
}

// A net named like a part or a pin would share its key, and every later
// step would take the two for one. Such a net gets a key that no unit has,
// a literal net "R1[NET]" included, and keeps it on every line it stands
// on; the part's own connections keep the part's key, and a net named like
// a part of another SYMBOL keeps its key.
TEST(QuarrowProgram, ANetNamedLikeAPartOrAPinGetsAKeyOfItsOwn) {
  ProjectFixture p;
  const ts::RunResult r = RunOnNetlistsAB(
      p,
      "$PACKAGES\nR0603!RC0603; R1\n$NETS\nR1; U1.1 R1.1\nR1[NET]; U1.2\nU1.3; R1.2\nGND; U1.3\nR1; U1.4\n$END\n",
      "$NETS\nR1; Q1.1\n$END\n");
  ASSERT_EQ(r.code, 0) << r.err;

  cUnitList* ua = cUL2File::Load(p.dir / "backup/out_UnitList.txt");
  EXPECT_EQ(ts::keys(ua),
            "A.R1[NET2] A.U1.1 A.U1 A.R1.1 A.R1 A.R1[NET] A.U1.2 A.U1.3[NET] A.R1.2 A.GND A.U1.3 A.R1[NET2] "
            "A.U1.4 B.R1 B.Q1.1 B.Q1");
  EXPECT_EQ(ts::entries(ua->first->next->unit), "KEY=A.R1[NET2];DEVKEY=A.R1[NET2];TYPE=Net;ALIAS=R1;");
  const std::string cons = p.Saved("out", FN_CONLIST);
  for (const char* con : {"KEY_A:A.R1[NET2],KEY_B:A.U1.1,", "KEY_A:A.R1,KEY_B:A.R1.1,", "KEY_A:A.R1[NET2],KEY_B:A.U1.4,",
                          "KEY_A:A.U1.3[NET],KEY_B:A.R1.2,", "KEY_A:A.U1,KEY_B:A.U1.3,", "KEY_A:B.R1,KEY_B:B.Q1.1,"})
    EXPECT_NE(cons.find(con), std::string::npos) << con;
  const std::string tail = ", and the checks would take the two for one; the net is kept apart as ";
  const std::string advice =
      " (its key on the pages and in \"[&]\" and \"[>]\" lines); rename the net in the design to keep a key of its "
      "own name\n";
  EXPECT_EQ(r.err, "Warning: [quarrow] " + p.dir / "a.net" + " line 4: the net \"R1\" would have the key A.R1 of the part R1" +
                       tail + "A.R1[NET2]" + advice + "Warning: [quarrow] " + p.dir / "a.net" +
                       " line 6: the net \"U1.3\" would have the key A.U1.3 of the pin U1.3" + tail + "A.U1.3[NET]" +
                       advice);
}

// A pin token without a "." makes a pin of no part, keyed by the token: one
// written like a designator ("R1" beside the resistor R1) had the part's
// key, and the part's own connections were linked to that pin. It gets a
// key no unit has, on every line it stands on; a token that names no part
// here (TP1, or R1 in a netlist of another SYMBOL) keeps its key.
TEST(QuarrowProgram, APinTokenWithoutADotWrittenLikeAPartGetsAKeyOfItsOwn) {
  ProjectFixture p;
  const ts::RunResult r = RunOnNetlistsAB(
      p, "$PACKAGES\nR0603!RC0603; R1\n$NETS\nVCC; R1 R1.1 TP1\nGND; R1.2,\nR1\nR1[PIN]; U1.1\n$END\n",
      "$NETS\nX; R1\n$END\n");
  ASSERT_EQ(r.code, 0) << r.err;

  cUnitList* ua = cUL2File::Load(p.dir / "backup/out_UnitList.txt");
  EXPECT_EQ(ts::keys(ua),
            "A.VCC A.R1[PIN2] A.R1.1 A.R1 A.TP1 A.GND A.R1.2 A.R1[PIN2] A.R1[PIN] A.U1.1 A.U1 B.X B.R1");
  EXPECT_EQ(ts::entries(ua->first->next->next->unit),
            "KEY=A.R1[PIN2];DEVKEY=A.R1[PIN2];TYPE=Pin;RTYPE=NON;REFNUM=NON;REF=NON;PIN=R1;");
  const std::string cons = p.Saved("out", FN_CONLIST);
  for (const char* con : {"KEY_A:A.VCC,KEY_B:A.R1[PIN2],", "KEY_A:A.GND,KEY_B:A.R1[PIN2],", "KEY_A:A.R1,KEY_B:A.R1.1,",
                          "KEY_A:A.R1,KEY_B:A.R1.2,", "KEY_A:A.VCC,KEY_B:A.TP1,", "KEY_A:B.X,KEY_B:B.R1,"})
    EXPECT_NE(cons.find(con), std::string::npos) << con;
  EXPECT_EQ(r.err, "Warning: [quarrow] " + p.dir / "a.net" +
                       " line 4: the pin token \"R1\" has no \".\", so it names no pin of a part, and would have the "
                       "key A.R1 of the part R1, and the checks would take the two for one; the token is kept apart "
                       "as A.R1[PIN2], a pin of no part; write it as designator.pin (R1.1) if it is a pin of that "
                       "part\n");
}

// Netlists with one key prefix (the same SYMBOL, or none, on both) whose
// designators meet would make one part of two: its pins under one Ref unit,
// every rule judged twice. Netlists of one SYMBOL with parts of their own
// are read, as a board drawn in two files is.
TEST(QuarrowProgram, NetlistsWhosePartsWouldShareKeysAreRefusedNamingBoth) {
  const char kA[] = "$PACKAGES\nSOP8!LT1763; U1\n$NETS\nGND; U1.4\nVCC; U1.1\n$END\n";
  const char kB[] = "$NETS\nGND; U1.2 C1.2\n$END\n";
  const char kOwnParts[] = "$NETS\nGND; U2.2 C1.2\n$END\n";
  struct Case {
    const char* what;
    std::string b_text, b_file, a_symbol, b_symbol;
    std::string says;  // "" when the step reads both
  } cases[] = {
      {"two files, one SYMBOL", kB, "b.net", "A", "A",
       "<a> and <b>: both netlists have the SYMBOL A and the parts U1, so each of these keys would name two parts; "
       "give each netlist a SYMBOL of its own"},
      {"two files, no SYMBOL on either", kB, "b.net", "", "",
       "<a> and <b>: both netlists have no SYMBOL and the parts U1, so each of these keys would name two parts; "
       "give each netlist a SYMBOL of its own"},
      {"one file twice", kA, "a.net", "A", "A",
       "<a>: the project file names this netlist twice with the SYMBOL A, so each of its parts (U1) would be two "
       "parts under one key; name it once, or give each entry a SYMBOL of its own"},
      {"one file twice, in two spellings", kA, "./a.net", "A", "A",
       "<a> and <b>: the project file names this netlist twice with the SYMBOL A, so each of its parts (U1) would be "
       "two parts under one key; name it once, or give each entry a SYMBOL of its own"},
      {"two files, two SYMBOLs", kB, "b.net", "A", "B", ""},
      {"two files, a SYMBOL on one only", kB, "b.net", "A", "", ""},
      {"one file twice, two SYMBOLs", kA, "a.net", "A", "B", ""},
      {"two files, one SYMBOL, parts of their own", kOwnParts, "b.net", "A", "A", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProjectFixture p;
    p.Write("a.net", kA);
    p.Write(c.b_file, c.b_text);
    p.AddFile(NET, "a.net", c.a_symbol);
    p.AddFile(NET, c.b_file, c.b_symbol);
    ASSERT_TRUE(p.Save());
    ts::RunResult r = p.Run("quarrow");
    if (c.says.empty()) {
      EXPECT_EQ(r.code, 0) << r.err;
      EXPECT_EQ(r.err, "");
      continue;
    }
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "Error: [quarrow] *** error  " +
                         Replace(Replace(c.says, "<a>", p.dir / "a.net"), "<b>", p.dir / c.b_file) + "\n");
    EXPECT_FALSE(p.SavedAnything("out"));
  }
}

TEST(QuarrowProgram, CrLfNetlistSavesTheSameBytesAsLf) {
  ProjectFixture p;
  p.AddFile(NET, "a.net", "A");
  ASSERT_TRUE(p.Save());
  p.Write("a.net", kNetA);
  ASSERT_EQ(p.Run("quarrow", "in", "lf").code, 0);
  p.Write("a.net", Replace(kNetA, "\n", "\r\n"));
  ASSERT_EQ(p.Run("quarrow", "in", "crlf").code, 0);
  EXPECT_EQ(p.Saved("crlf", FN_UNITLIST), p.Saved("lf", FN_UNITLIST));
  EXPECT_EQ(p.Saved("crlf", FN_CONLIST), p.Saved("lf", FN_CONLIST));
  EXPECT_NE(p.Saved("lf", FN_UNITLIST).find("VAL:A.U1.8,"), std::string::npos);
}

TEST(QuarrowProgram, UnopenableNetlistEndsTheStepSavingNothing) {
  ProjectFixture p;
  p.Write("a.net", kNetA);
  p.AddFile(NET, "a.net", "A");
  p.AddFile(NET, "missing.net", "M");
  ASSERT_TRUE(p.Save());
  ts::RunResult r = p.Run("quarrow");
  p.ExpectUnopenedInput(r, "[File2Net]", "missing.net");
}

TEST(QuarrowProgram, NetlistThatIsNoRegularFileIsReportedLikeOneThatCannotBeOpened) {
  // Read as files, /dev/zero would never end and a pipe would block the step.
  struct Case {
    const char* kind;
    int (*make)(const char* os_path);
  } cases[] = {
      {"pipe", [](const char* f) { return mkfifo(f, 0600); }},
      {"device", [](const char* f) { return symlink("/dev/zero", f); }},
      {"folder", [](const char* f) { return mkdir(f, 0700); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ProjectFixture p;
    ASSERT_EQ(c.make((p.dir / "a.net").c_str()), 0);
    p.AddFile(NET, "a.net", "A");
    ASSERT_TRUE(p.Save());
    p.ExpectUnopenedInput(p.Run("quarrow"), "[File2Net]", "a.net");
  }
}

TEST(QuarrowProgram, PathThatCannotBeShownKeepsTheRestOfTheLineReadable) {
  ProjectFixture p;
  p.AddFile(NET, "bad\x85\x40.net", "A");  // 0x85 0x40 is no CP932 character
  ASSERT_TRUE(p.Save());
  ts::RunResult r = p.Run("quarrow");
  EXPECT_EQ(r.code, 1);
  const std::string line = u8"[File2Net] *** error  入力ファイル(" + p.dir / u8"bad\\x85@.net)を開けません";
  EXPECT_EQ(r.out, line + "\n");
  EXPECT_NE(r.err.find("Error: " + line + ": "), std::string::npos) << r.err;
  EXPECT_FALSE(p.SavedAnything("out"));
}

}  // namespace
