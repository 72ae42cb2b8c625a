// The file-list step: its work on lists in memory, then the real program on a
// started project folder.
#include "steps/convert/kibbel/kibbel.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "core/list_files.h"
#include "steps/convert/lib/tests/project_fixture.h"
#include "tests/support/testsupport.h"

namespace {

// Each entry of the file list as "FTYPE FILEPATH [SYMBOL]".
std::string Entries(cUnitList* fl) {
  std::string s;
  for (cULPart* p = fl->first->next; p; p = p->next) {
    if (!s.empty()) s += "|";
    s += p->unit->GetData(FTYPE) + " " + p->unit->GetData(FILEPATH);
    if (p->unit->Find(SYMBOL)) s += " " + p->unit->GetData(SYMBOL);
  }
  return s;
}

const char kProject[] =
    "[#] board\n"
    "[$]ResultPath:res\\,;\n"
    "[+]FTYPE:NET,FILEPATH:board.net,SYMBOL:N1,;FTYPE:BOM,FILEPATH:board.csv,;\n"
    "[include]FILEPATH:more.txt,;\n"
    "[+]FTYPE:ETC,FILEPATH:sub\\x.dremlib,;\r\n"
    "[+]FTYPE:NET,FILEPATH:c.net,;  // the comment after a record\n";

TEST(Kibbel, ProjectEntryThenRecordsInOrder) {
  ts::TempDir dir;
  ts::WriteText(dir / "board.prj", kProject);
  cUnit* prm = ts::unit({{PrjPath, dir / "board.prj"}});
  cUnitList* fl = new cUnitList;
  ASSERT_EQ(cKibbel::Kibbel(fl, prm), 0);
  // The include is not followed (more.txt does not even exist).
  const std::string once =
      "PRJ " + (dir / "board.prj") + "|NET board.net N1|BOM board.csv|ETC sub\\x.dremlib|NET c.net";
  EXPECT_EQ(Entries(fl), once);
  // Run again on a list that holds entries: everything is appended again.
  ASSERT_EQ(cKibbel::Kibbel(fl, prm), 0);
  EXPECT_EQ(Entries(fl), once + "|" + once);
}

TEST(Kibbel, ProjectWithoutFileLinesGivesOnlyItsOwnEntry) {
  ts::TempDir dir;
  ts::WriteText(dir / "board.prj", "[$]a:1,;\n");
  cUnitList* fl = new cUnitList;
  ASSERT_EQ(cKibbel::Kibbel(fl, ts::unit({{PrjPath, dir / "board.prj"}})), 0);
  EXPECT_EQ(Entries(fl), "PRJ " + (dir / "board.prj"));
}

TEST(Kibbel, RecordOfAKindNoStepReadsIsKeptWithAWarning) {
  ts::TempDir dir;
  ts::WriteText(dir / "board.prj",
                "[+]FTYPE:NET,FILEPATH:a.net,;FTYPE:net,FILEPATH:b.net,;;FILEPATH:c.csv,;\n"
                "[+]FTYPE:PRJ,;FTYPE:BOM,;FTYPE:ETC,;FTYPE:DB,;FTYPE: ETC,;\n");
  cUnitList* fl = new cUnitList;
  testing::internal::CaptureStderr();
  ASSERT_EQ(cKibbel::Kibbel(fl, ts::unit({{PrjPath, dir / "board.prj"}})), 0);
  const std::string head = "Warning: [kibbel] " + dir / "board.prj" + ": the file-list entry \"";
  const std::string tail = "\" is of a kind no step reads (FTYPE PRJ, NET, BOM, ETC or DB); its file is left out\n";
  // The empty record between ";;" names no file and is not reported.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), head + "FTYPE:net,FILEPATH:b.net," + tail + head +
                                                        "FILEPATH:c.csv," + tail + head + "FTYPE: ETC," + tail);
  EXPECT_EQ(fl->count, 10);  // its own entry and every record, the empty one too
}

TEST(Kibbel, UnreadableProjectEndsTheStep) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  // Without PrjPath the file "NotHit" is asked for.
  EXPECT_EQ(cKibbel::Kibbel(new cUnitList, new cUnit), 1);
  EXPECT_NE(testing::internal::GetCapturedStdout().find(u8"入力ファイル(NotHit)を開けません"),
            std::string::npos);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("[LoadOtherFile] ETC"), std::string::npos);
}

// A started project whose project file is board.prj, or `project`.
struct KibbelFixture : ProjectFixture {
  explicit KibbelFixture(const std::string& project = "board.prj") {
    m.PrjParam->SetData(PrjPath, dir / project);
    Save("wextor");
  }
};

TEST(KibbelProgram, WritesTheFileListAndItsCompletion) {
  KibbelFixture p;
  p.Write("board.prj", kProject);
  ts::RunResult r = p.Run("kibbel", "wextor", "kibbel");
  ASSERT_EQ(r.code, 0) << r.err;
  // The include is not followed, but named.
  EXPECT_EQ(r.err, "Warning: [kibbel] " + (p.dir / "board.prj") +
                       " line 4: \"[include]\" lines of a project file are not read, so the inputs that " +
                       (p.dir / "more.txt") + " names are left out; write its \"[+]\" lines in the project file\n");

  cUnitList* fl = cUL2File::Load(p.dir / "backup/kibbel_FileList.txt");
  EXPECT_EQ(Entries(fl),
            "PRJ " + (p.dir / "board.prj") + "|NET board.net N1|BOM board.csv|ETC sub\\x.dremlib|NET c.net");
  cUnit* prm = cUnit2File::Load(p.dir / "backup/kibbel_PrjParam.txt");
  EXPECT_EQ(prm->GetData("PSD_cKibbel"), PASSED);
  EXPECT_EQ(prm->GetData(PrjPath), p.dir / "board.prj");
  // The project's parameters are the next step's business.
  EXPECT_EQ(prm->GetData(ResultPath), NotHit);
}

TEST(KibbelProgram, MissingProjectFileEndsWithExit1AndSavesNothing) {
  KibbelFixture p("gone.prj");
  p.ExpectUnopenedInput(p.Run("kibbel", "wextor", "kibbel"), "[LoadOtherFile] ETC", "gone.prj", "kibbel");
}

}  // namespace
