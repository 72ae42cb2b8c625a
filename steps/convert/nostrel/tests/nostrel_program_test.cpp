// The nostrel program on scratch projects: other files and a scrambled
// library file add connections, rules and part data to the saved lists.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "core/keys.h"
#include "core/list_files.h"
#include "core/text.h"
#include "steps/convert/lib/other_file.h"
#include "steps/convert/lib/tests/project_fixture.h"

namespace {

const char kPass[] = "kpzh";

struct OtherProject : ProjectFixture {
  cUnit* u1 = ts::unit({{KEY, "S.U1"}, {DEVKEY, "S.U1"}, {TYPE, Ref}, {MODEL, "LT1763"}});
  cUnit* r1 = ts::unit({{KEY, "S.R1"}, {DEVKEY, "S.R1"}, {TYPE, Ref}, {MODEL, "RC0603"}});
  OtherProject() {
    setenv(LIB_PASS_ENV, kPass, 1);
    m.UA->Add(u1);
    m.UA->Add(r1);
    // The two ends of the cable: a pin of this board and one of the next.
    m.UA->Add(ts::pin("S.U1", "1"));
    m.UA->Add(ts::pin("T.J1", "1"));
    Write("board.txt",
          "[#] boards joined by the cable\n"
          "[&]KeyA:S.U1.1,KeyB:T.J1.1,;\n"
          "[@][sFilter]MODEL:LT*,;[sJudge]R_TITLE:check,;\n"
          "[>][sFilter]MODEL:LT1763,;[sAddTo]MAKER:Linear,TAIATU:20,;\n"
          "[$]ResultPath:ignored,;\n"
          "[include]FILEPATH:more.txt,;\n");
    Write("more.txt", "[>][sFilter]<ssMojiTanni>MODEL:RC*,;[sAddTo]VALUE:from include,;\n");
    Write("parts.dremlib", Buf2Enc("[>][sFilter]MODEL:LT1763,;[sAddTo]MAKER:Analog,;\r\n", kPass));
  }
};

TEST(NostrelProgram, OtherAndLibraryFilesReachTheSavedLists) {
  OtherProject p;
  p.AddFile(ETC, "board.txt", "");
  p.AddFile(ETC, p.dir / "parts.dremlib", "");
  p.AddFile(NET, "absent.net", "");  // not this step's entry
  ASSERT_TRUE(p.Save());
  ts::RunResult r = p.Run("nostrel");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "");
  // The "[$]" line is the project file's; here it is named, not read.
  EXPECT_EQ(r.err, "Warning: [nostrel] " + (p.dir / "board.txt") +
                       " line 5: this \"[$]\" line is not read: such lines are read in the project file only, so "
                       "what it says is left out\n");
  cUnitList* ua = cUL2File::Load(p.dir / "backup/out_UnitList.txt");
  cUnit* u1 = ua->SearchUnit(KEY, "S.U1");
  EXPECT_EQ(u1->GetData(MAKER), "Analog");  // the later file wins
  EXPECT_EQ(u1->GetData(TAIATU), "20");
  EXPECT_EQ(ua->SearchUnit(KEY, "S.R1")->GetData(VALUE), "from include");
  EXPECT_EQ(ua->SearchUnit(KEY, "S.R1")->GetData(MAKER), NotHit);
  EXPECT_NE(p.Saved("out", FN_CONLIST).find("KEY_A:S.U1.1,KEY_B:T.J1.1,"), std::string::npos);
  const std::string rules = p.Saved("out", FN_RULELIST);
  EXPECT_NE(rules.find("CAT:MODEL,VAL:LT*,"), std::string::npos);
  EXPECT_NE(rules.find("CAT:R_TITLE,VAL:check,"), std::string::npos);
  const std::string prm = p.Saved("out", FN_PRJPARAM);
  EXPECT_NE(prm.find("CAT:PSD_cNostrel,VAL:PASSED,;"), std::string::npos);
  EXPECT_EQ(prm.find("ignored"), std::string::npos);
  EXPECT_EQ(prm.find(kPass), std::string::npos);
}

TEST(NostrelProgram, WithoutOtherFilesTheListsStayAsLoaded) {
  OtherProject p;
  ASSERT_TRUE(p.Save());
  ASSERT_EQ(p.Run("nostrel").code, 0);
  for (const char* fn : {FN_CONLIST, FN_RULELIST, FN_FILELIST})
    EXPECT_EQ(p.Saved("out", fn), p.Saved("in", fn)) << fn;
  // The load marks units with their object type; a second run adds nothing.
  ASSERT_EQ(p.Run("nostrel", "out", "again").code, 0);
  EXPECT_EQ(p.Saved("again", FN_UNITLIST), p.Saved("out", FN_UNITLIST));
}

TEST(NostrelProgram, IncludeOfADeviceOrPipeEndsTheStepSavingNothing) {
  // Read as a file, /dev/zero grew the step until memory ran out.
  for (const char* name : {"zero", "pipe"}) {
    OtherProject p;
    if (name == std::string("zero"))
      ASSERT_EQ(symlink("/dev/zero", (p.dir / name).c_str()), 0);
    else
      ASSERT_EQ(mkfifo((p.dir / name).c_str(), 0600), 0);
    p.Write("top.txt", std::string("[&]KeyA:a,KeyB:b,;\n[include]FILEPATH:") + name + ",;\n");
    p.AddFile(ETC, "top.txt", "");
    ASSERT_TRUE(p.Save());
    p.ExpectUnopenedInput(p.Run("nostrel"), "[LoadOtherFile] ETC", name);
  }
}

TEST(NostrelProgram, UnopenableFileEndsTheStepSavingNothing) {
  struct Case {
    std::string file, head;
  } cases[] = {
      {"missing.txt", "[LoadOtherFile] ETC"},
      {"missing.dremlib", "[LoadOtherFile] LIB1"},
      {"NotHit", "[LoadOtherFile] ETC"},  // an entry without FILEPATH
  };
  for (const auto& c : cases) {
    OtherProject p;
    // A readable file before the missing one, with no line to name.
    p.Write("board.txt", "[&]KeyA:S.U1.1,KeyB:T.J1.1,;\n");
    p.AddFile(ETC, "board.txt", "");
    if (c.file == "NotHit")
      p.m.FileList->Add(ts::unit({{FTYPE, ETC}}));
    else
      p.AddFile(ETC, c.file, "");
    ASSERT_TRUE(p.Save());
    p.ExpectUnopenedInput(p.Run("nostrel"), c.head, c.file);
  }
}

}  // namespace
