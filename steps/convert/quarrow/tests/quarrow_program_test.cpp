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
