// The project-parameter step: its work on lists in memory, the default
// terminal, then the real program after the real file-list step.
#include "steps/convert/rindle/rindle.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "core/list_files.h"
#include "core/project.h"
#include "core/text.h"
#include "platform/platform.h"
#include "steps/convert/lib/tests/project_fixture.h"
#include "tests/support/testsupport.h"

namespace {

const char kProject[] =
    "[$]SetBOMRowStart:1,SetBOMColRef:0,;[sJudge]Result Type:HTML,;\n"
    "[$]ResultPath:out\\,ResultName: My board ,;\n"
    "[$]SetBOMRowStart:2,;\r\n"
    "[tb]COL:1,;COL:2,;\n"
    "[+]FTYPE:NET,FILEPATH:a.net,;\n"
    "[include]FILEPATH:missing.txt,;\n";

TEST(Rindle, ProjectParametersMergeInPlaceAndAppend) {
  ts::TempDir dir;
  ts::WriteText(dir / "board.prj", kProject);
  cUnitList* fl = ts::list({ts::unit({{FTYPE, NET}, {FILEPATH, "x.net"}}),
                            ts::unit({{FTYPE, PRJ}, {FILEPATH, dir / "board.prj"}})});
  cUnit* prm = ts::unit({{PrjDir, "/p/"}, {"Other", "kept"}});
  cULList* tables = new cULList;
  ASSERT_TRUE(_PrjFile2PrjParam(fl, prm, tables));
  // The "[+]" line adds nothing here, and the include of a missing file is
  // not even tried.
  EXPECT_EQ(ts::entries(prm),
            "PrjDir=/p/;Other=kept;SetBOMRowStart=2;SetBOMColRef=0;ResultType=HTML;"
            "ResultPath=out\\;ResultName= My board ;");
  EXPECT_EQ(tables->count, 1);
  EXPECT_EQ(tables->last->count, 2);
  EXPECT_EQ(fl->count, 2);
}

TEST(Rindle, ProjectWithoutParametersChangesNothing) {
  ts::TempDir dir;
  ts::WriteText(dir / "board.prj", "[+]FTYPE:NET,FILEPATH:a.net,;\n");
  cUnit* prm = ts::unit({{PrjDir, "/p/"}});
  EXPECT_EQ(Rindle(ts::list({ts::unit({{FTYPE, PRJ}, {FILEPATH, dir / "board.prj"}})}), prm), 0);
  EXPECT_EQ(ts::entries(prm), "PrjDir=/p/;");
}

TEST(Rindle, FileListWithoutProjectEntryEndsTheStep) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(Rindle(ts::list({ts::unit({{FTYPE, NET}, {FILEPATH, "a.net"}})}), new cUnit), 1);
  EXPECT_NE(testing::internal::GetCapturedStdout().find(u8"入力ファイル(NotHit)を開けません"),
            std::string::npos);
  testing::internal::GetCapturedStderr();
}

TEST(Rindle, DefaultTerminalFromParameters) {
  cUnit term;
  cPrjCtrl::_PrjParam2DefaultTerm(ts::unit({{TermRType, "R"}, {TermValue, "10k  "}}), &term);
  EXPECT_EQ(ts::entries(&term), "TYPE=Term;RTYPE=R;SIG=NotHit;VALUE=10k;");
}

// A started project whose project file is board.prj.
struct RindleFixture : ProjectFixture {
  RindleFixture() {
    m.PrjParam->SetData(PrjPath, dir / "board.prj");
    Save("wextor");
  }
};

TEST(RindleProgram, RunsAfterTheFileListStepAndSavesWhereItsCommandLineSays) {
  RindleFixture p;
  p.Write("board.prj",
          "[+]FTYPE:NET,FILEPATH:board.net,;\n"
          "[$]ResultPath:res\\,ResultType:HTML,SetBOMColVal:2,;\n");
  ts::RunResult r = p.Run("kibbel", "wextor", "kibbel");
  ASSERT_EQ(r.code, 0) << r.err;
  r = p.Run("rindle", "kibbel", "rindle");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");

  cUnit* prm = cUnit2File::Load(p.dir / "backup/rindle_PrjParam.txt");
  EXPECT_EQ(ts::entries(prm), "PrjDrive=NON;PrjDir=" + p.dir.path() +
                             ";BUPath=backup\\;PrjPath=" + (p.dir / "board.prj") +
                             ";PSD_cKibbel=PASSED;ResultPath=res\\;ResultType=HTML;"
                             "SetBOMColVal=2;PSD_cRindle=PASSED;");
  // The file list goes on unchanged (the sub-header marks of its units are
  // not kept by the list files, so compare what loads back).
  EXPECT_EQ(cUL2File::Text(cUL2File::Load(p.dir / "backup/rindle_FileList.txt")),
            cUL2File::Text(cUL2File::Load(p.dir / "backup/kibbel_FileList.txt")));

  // Run again on its own output, nothing changes.
  r = p.Run("rindle", "rindle", "again");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(p.Saved("again", FN_PRJPARAM), p.Saved("rindle", FN_PRJPARAM));
}

TEST(RindleProgram, FileListWithoutProjectEntryEndsWithExit1AndSavesNothing) {
  // Started but never through the file-list step: the file list is empty,
  // so the project file is looked for as "NotHit".
  RindleFixture p;
  p.Write("board.prj", "[$]ResultType:HTML,;\n");
  ts::RunResult r = p.Run("rindle", "wextor", "rindle");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, u8"[LoadOtherFile] ETC *** error  入力ファイル(NotHit)を開けません\n");
  EXPECT_EQ(r.err, u8"Error: [LoadOtherFile] ETC *** error  入力ファイル(NotHit)を開けません: "
                   u8"No such file or directory\n");
  EXPECT_FALSE(p.SavedAnything("rindle"));
}

// A step saves its seven list files or none: a folder in the place of one
// of them fails the step before any of the others is in place, and no
// temporary file is left behind.
TEST(RindleProgram, AFolderInThePlaceOfOneListFileSavesNone) {
  RindleFixture p;
  p.Write("board.prj", "[$]ResultType:HTML,;\n");
  ts::RunResult r = p.Run("kibbel", "wextor", "kibbel");
  ASSERT_EQ(r.code, 0) << r.err;
  p.Write("backup/rindle_ConList.txt/.keep", "");
  const std::string before = p.Saved("kibbel", FN_UNITLIST);
  r = p.Run("rindle", "kibbel", "rindle");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("rindle_ConList.txt"), std::string::npos) << r.err;
  for (const char* fn : {FN_PRJPARAM, FN_FILELIST, FN_UNITLIST, FN_PATHLIST, FN_RULELIST, FN_ALLRESULTLIST})
    EXPECT_FALSE(ts::Exists(p.dir / ("backup/rindle" + std::string(fn)))) << fn;
  EXPECT_TRUE(platform::FolderExists(p.dir / "backup/rindle_ConList.txt"));
  EXPECT_EQ(p.Saved("kibbel", FN_UNITLIST), before);
  std::vector<platform::FolderEntry> left;
  ASSERT_TRUE(platform::ListEntries(p.dir / "backup", left));
  for (const auto& e : left) EXPECT_EQ(e.name.find(".tmp"), std::string::npos) << e.name;
}

// A project file cannot send the pages, or the removal of an earlier top
// page, out of its folder: a ResultPath that leaves it stops the run at the
// project parameters, naming the file and the line, and nothing beside the
// project changes.
TEST(RindleProgram, AResultPathLeavingTheProjectFolderStopsTheRun) {
  for (const std::string result_path : {"..\\", "..\\..\\evil\\", "result\\..\\..\\evil\\", "\\evil\\",
                                        "C:\\evil\\"}) {
    ts::TempDir dir;
    ts::CopySample(dir / "a/b/sample");
    ts::WriteText(dir / "a/b/HTML/Result.html", "the top page of another project");
    ts::WriteText(dir / "a/evil/HTML/DATA/style1.css", "another project's style sheet");
    ts::Edit(dir / "a/b/sample/board.prj", "ResultPath:result\\", "ResultPath:" + result_path);
    const auto before = ts::FilesBelow(dir.path(), dir / "a/b/sample/");

    ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/tarvex", {"sample/board.prj"}, dir / "a/b");
    EXPECT_EQ(r.code, 1) << result_path << r.out;
    EXPECT_NE(r.err.find("[LoadOtherFile] ETC *** error  " + (dir / "a/b/sample/board.prj") + " line 9: ResultPath \"" +
                         result_path + "\" leaves the project folder"),
              std::string::npos)
        << result_path << r.err;
    EXPECT_NE(r.out.find("step 3/18 rindle failed"), std::string::npos) << r.out;
    EXPECT_EQ(ts::FilesBelow(dir.path(), dir / "a/b/sample/"), before) << result_path;
    EXPECT_FALSE(ts::Exists(dir / "a/b/sample/backup/rindle_PrjParam.txt"));
  }
}

// A ResultPath that is no CP932 text cannot be kept as a folder name: one
// ending in the first byte of a double-byte character would take its closing
// separator as the second, and the pages would go to "result能HTML\".
TEST(RindleProgram, AResultPathThatIsNoCP932TextStopsTheRun) {
  for (const std::string result_path : {"result\x94", "\x85\x40\\"}) {
    ts::TempDir dir;
    ts::CopySample(dir / "sample");
    ts::Edit(dir / "sample/board.prj", "ResultPath:result\\", "ResultPath:" + result_path);
    ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/tarvex", {"board.prj"}, dir / "sample");
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.err.find((dir / "sample/board.prj") + " line 9: ResultPath \"" + platform::ForDisplay(result_path) +
                         "\" is not CP932 text"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.out.find("step 3/18 rindle failed"), std::string::npos) << r.out;
    EXPECT_FALSE(ts::Exists(dir / "sample/backup/rindle_PrjParam.txt"));
  }
}

// The first step derives the run's folders from where the project file and
// the programs lie. Set by a project file, PrjDir would send the pages into
// another project and replace its top page; so each of them stops the run
// at the project parameters, naming the file and the line.
TEST(RindleProgram, AProjectFileCannotSetThePathsTheFirstStepDerives) {
  struct Case {
    const char *item, *key;  // <other> is the other project's folder, written with "\"
  } cases[] = {
      {"PrjDir:<other>", "PrjDir"},         {"Prj Dir:<other>", "PrjDir"},
      {"PrjDrive:<other>", "PrjDrive"},     {"PrjPath:<other>board.prj", "PrjPath"},
      {"PrjFilename:x", "PrjFilename"},     {"PrjExt:.x", "PrjExt"},
      {"BUPath:..\\other\\", "BUPath"},    {"AppDir:<other>", "AppDir"},
      {"AppPath:<other>wextor", "AppPath"}, {"AppDrive:C:", "AppDrive"},
      {"AppFilename:x", "AppFilename"},     {"AppExt:.x", "AppExt"},
  };
  for (const Case& c : cases) {
    ts::TempDir dir;
    ts::CopySample(dir / "a/sample");
    ts::WriteText(dir / "a/other/result/HTML/Result.html", "the top page of another project");
    const std::string item = Replace(c.item, "<other>", Replace(dir / "a/other/", "/", "\\"));
    ts::Edit(dir / "a/sample/board.prj", "ResultType:HTML,", "ResultType:HTML," + item + ",");
    const auto before = ts::FilesBelow(dir.path(), dir / "a/sample/");

    ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/tarvex", {"sample/board.prj"}, dir / "a");
    EXPECT_EQ(r.code, 1) << c.item << r.out;
    EXPECT_NE(r.err.find("Error: [LoadOtherFile] ETC *** error  " + (dir / "a/sample/board.prj") + " line 9: " +
                         c.key + " is set by the run from where the project file and the programs lie; a project "
                                 "file cannot set it"),
              std::string::npos)
        << c.item << r.err;
    EXPECT_NE(r.out.find("step 3/18 rindle failed"), std::string::npos) << r.out;
    EXPECT_EQ(ts::FilesBelow(dir.path(), dir / "a/sample/"), before) << c.item;
    EXPECT_FALSE(ts::Exists(dir / "a/sample/backup/rindle_PrjParam.txt"));
  }
}

// The sample board's project file through the first step, the file-list
// step and this step, started by the runner.
TEST(RindleProgram, SampleProjectThroughTheRunner) {
  ts::TempDir dir;
  ts::CopySample(dir / "sample");
  ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/tarvex",
                            {"--stop-after", "rindle", "sample/board.prj"}, dir.path());
  ASSERT_EQ(r.code, 0) << r.out << r.err;

  const std::string backup = dir / "sample/backup/";
  cUnitList* fl = cUL2File::Load(backup + "kibbel_FileList.txt");
  std::string entries;
  for (cULPart* e = fl->first->next; e; e = e->next)
    entries += e->unit->GetData(FTYPE) + " " + e->unit->GetData(FILEPATH) + "|";
  EXPECT_EQ(entries, "PRJ " + (dir / "sample/board.prj") +
                         "|NET board.net|BOM board_bom.csv|ETC cable.txt|ETC lib\\board_lib.txt|DB user_device.db|");
  cUnit* prm = cUnit2File::Load(backup + "rindle_PrjParam.txt");
  struct Want {
    const char *key, *val;
  } wants[] = {
      {SetBOMRowStart, "1"},           {SetBOMColImp, "4"},
      {ResultPath, "result\\"},        {ResultType, "HTML"},
      {ResultName, "Sample board B1"}, {"PSD_cKibbel", PASSED},
      {"PSD_cRindle", PASSED},         {BUPath, "backup\\"},
  };
  for (const auto& w : wants) EXPECT_EQ(prm->GetData(w.key), w.val) << w.key;
}

}  // namespace
