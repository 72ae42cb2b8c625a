// The first step: its path parameters in memory, then the real program on a
// scratch project folder.
#include "steps/setup/wextor/wextor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/keys.h"
#include "core/list_files.h"
#include "core/project.h"
#include "core/step_frame.h"
#include "core/text.h"
#include "tests/support/testsupport.h"

namespace {

TEST(Wextor, ResolvesTheProjectPath) {
  struct Case {
    const char *arg, *cwd, *want;
  } cases[] = {
      {"/p/board.prj", "/home/u", "/p/board.prj"},
      {"\"/p/board.prj\"", "/home/u", "/p/board.prj"},
      {"board.prj", "/home/u", "/home/u/board.prj"},
      {"\"ex/board.prj\"", "/home/u", "/home/u/ex/board.prj"},
      {"board.prj", "/", "/board.prj"},
      {"board.prj", "", "board.prj"},
      {"C:\\p\\board.prj", "/home/u", "C:\\p\\board.prj"},
  };
  for (const auto& c : cases) EXPECT_EQ(ResolveProjectPath(c.arg, c.cwd), c.want) << c.arg;
}

TEST(Wextor, SetsTheTenPathParametersInOrder) {
  struct Case {
    const char *prj, *want_prj;
  } cases[] = {
      {"\"/p/my.board.prj\"", "PrjPath=/p/my.board.prj;PrjDrive=;PrjDir=/p/;PrjFilename=my.board;PrjExt=.prj;"},
      {"/p/board", "PrjPath=/p/board;PrjDrive=;PrjDir=/p/;PrjFilename=board;PrjExt=;"},
  };
  for (const auto& c : cases) {
    cPrjCtrl app, prj;
    app.Set_AppPath("/opt/tarvex/bin/wextor");
    prj.Set_AppPath(c.prj);
    cUnit prm;
    SetPathParams(&prm, app, prj);
    EXPECT_EQ(ts::entries(&prm),
              std::string("AppPath=/opt/tarvex/bin/wextor;AppDrive=;AppDir=/opt/tarvex/bin/;"
                          "AppFilename=wextor;AppExt=;") + c.want_prj);
  }
}

// One line of a parameter file as the list-file writer puts it.
std::string ParamLine(int n, const std::string& cat, const std::string& val) {
  return "UnitACT:NON,InfoNumber:" + std::to_string(n) + ",ACT:NotHit,CAT:" + cat +
         ",VAL:" + (val.empty() ? "NON" : val) + ",;\n";
}

TEST(WextorProgram, WritesTheSevenListFilesIntoBackupBesideTheProject) {
  ts::TempDir dir;
  ts::WriteText(dir / "prj/board.prj", "");
  const std::string program = std::string(TARVEX_BIN_DIR) + "/wextor";
  // Started from the scratch folder with a relative path, as a user would.
  ts::RunResult r = ts::Run(program, {"prj/board.prj", "wextor"}, dir.path());
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");

  std::string bin = TARVEX_BIN_DIR;
  std::string expected = ParamLine(0, "AppPath", program) + ParamLine(1, "AppDrive", "") +
                         ParamLine(2, "AppDir", bin + "/") + ParamLine(3, "AppFilename", "wextor") +
                         ParamLine(4, "AppExt", "") + ParamLine(5, "PrjPath", dir / "prj/board.prj") +
                         ParamLine(6, "PrjDrive", "") + ParamLine(7, "PrjDir", dir / "prj/") +
                         ParamLine(8, "PrjFilename", "board") + ParamLine(9, "PrjExt", ".prj") +
                         ParamLine(10, "BUPath", "backup\\") + "\n";
  const std::string saved = ts::Unsealed(ts::ReadText(dir / "prj/backup/wextor_PrjParam.txt"));
  EXPECT_EQ(saved, expected);
  // Exactly the parameters that a project file may not set, in that order.
  std::string derived, stored;
  for (const char* key : kDerivedPathParams) derived += std::string(key) + " ";
  for (size_t at = saved.find("CAT:"); at != std::string::npos; at = saved.find("CAT:", at + 1))
    stored += saved.substr(at + 4, saved.find(',', at) - at - 4) + " ";
  EXPECT_EQ(stored, derived);
  for (const char* f : kListFileNames) {
    if (std::string(f) == "_PrjParam.txt") continue;
    EXPECT_EQ(ts::Unsealed(ts::ReadText(dir / "prj/backup/wextor" + f)), "\n") << f;
  }
  // Sealed as one save, as the next step reads them.
  cModel m;
  EXPECT_TRUE(cPrjCtrl::Load_AllList(m.UA, m.CA, m.PrjParam, m.FileList, m.ObjectList, m.PathList, m.RuleList,
                                     m.AllResultList, dir / "prj/backup/", "wextor"));

  // A second run with another prefix leaves the first run's files in place.
  r = ts::Run(program, {dir / "prj/board.prj", "again"}, dir.path());
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(ts::Unsealed(ts::ReadText(dir / "prj/backup/again_PrjParam.txt")), expected);
  EXPECT_TRUE(ts::Exists(dir / "prj/backup/wextor_UnitList.txt"));
}

TEST(WextorProgram, MissingProjectFolderIsReportedAndSavesNothing) {
  ts::TempDir dir;
  ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/wextor", {dir / "none/board.prj", "wextor"},
                            dir.path());
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("folder cannot be created: " + dir / "none/backup/: No such file or directory"),
            std::string::npos)
      << r.err;
  EXPECT_FALSE(ts::Exists(dir / "none"));
  EXPECT_FALSE(ts::Exists(dir / "backup"));
}

// A folder named without its closing "/", or a FIFO, is no project file:
// the backup folder would be made in the folder that holds it.
TEST(WextorProgram, ProjectPathThatIsNoFileIsRefusedAndNothingIsMade) {
  ts::TempDir dir;
  ts::WriteText(dir / "p/keep", "");
  ASSERT_EQ(mkfifo((dir / "fifo.prj").c_str(), 0600), 0);
  const std::pair<std::string, std::string> cases[] = {
      {"p", " is a folder, not a project file"},
      {"fifo.prj", " is not a regular file, so not a project file"},
  };
  for (const auto& [path, says] : cases) {
    ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/wextor", {dir / path, "wextor"}, dir.path());
    EXPECT_EQ(r.code, 1) << path;
    EXPECT_EQ(r.err, "Error: [wextor] *** error  the project file " + dir / path + says + "\n") << path;
    EXPECT_FALSE(ts::Exists(dir / "backup")) << path;
  }
}

TEST(WextorProgram, PathThatTheRunCannotKeepIsRefusedAndNothingIsMade) {
  // Stored as they are, "k,VAL:kk" would send the next step's files into
  // "kk/backup", and "j dir,x" would cut the folder at its comma. A name
  // that the stored path changes sends the run into another folder: quotes
  // are dropped, "\\" is a separator, and the yen sign and the wave dash
  // come back as other characters.
  const std::string list_files = ", which the list files cannot keep; rename or move it\n";
  const std::string cp932 = "holds characters that do not come back the same through CP932 ";
  struct Case {
    const char *folder, *file, *program_folder;
    std::string says;
  } cases[] = {
      {"k,VAL:kk", "board.prj", "bin", "the project file path \"<dir>k,VAL:kk/board.prj\" holds a comma" + list_files},
      {"j dir,x", "board.prj", "bin", "the project file path \"<dir>j dir,x/board.prj\" holds a comma" + list_files},
      {"tab\there", "board.prj", "bin", "the project file path \"<dir>tab\\there/board.prj\" holds a TAB" + list_files},
      {"p", "CAT:x.prj", "bin",
       "the project file path \"<dir>p/CAT:x.prj\" holds the tag word CAT and \":\"" + list_files},
      {"p", "board.prj", "j dir,x", "the program path \"<dir>j dir,x/wextor\" holds a comma" + list_files},
      {"a\"b", "board.prj", "bin", "the project file path \"<dir>a\"b/board.prj\" holds a double quote"},
      {"a\\b", "board.prj", "bin", "the project file path \"<dir>a\\b/board.prj\" holds a backslash"},
      {u8"円¥", "board.prj", "bin", cp932 + "(U+00A5); rename or move it\n"},
      {u8"波〜線−‾", "board.prj", "bin", cp932 + "(U+301C, U+2212, U+203E); rename or move it\n"},
      {"p", "board.prj", u8"プログラム〜", cp932 + "(U+301C); rename or move it\n"},
      // Bytes that are no UTF-8 are named as bytes, not read as a character.
      {"x\xF7\xB8\xBE\xAFy\xC0\xAF", "board.prj", "bin",
       cp932 + "(byte 0xF7, byte 0xB8, byte 0xBE, byte 0xAF, byte 0xC0); rename or move it\n"},
  };
  for (const Case& c : cases) {
    ts::TempDir dir;
    const std::string project = dir / c.folder + "/" + c.file;
    ts::WriteText(project, "");
    const std::string program = dir / c.program_folder + "/wextor";
    ts::WriteText(program, ts::ReadText(std::string(TARVEX_BIN_DIR) + "/wextor"));
    chmod(program.c_str(), 0755);
    ts::RunResult r = ts::Run(program, {project, "wextor"}, dir.path());
    EXPECT_EQ(r.code, 1) << c.folder;
    EXPECT_EQ(r.err.rfind("Error: [wextor] *** error  ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(Replace(c.says, "<dir>", dir.path())), std::string::npos) << r.err;
    EXPECT_FALSE(ts::Exists(dir / c.folder + "/backup")) << c.folder;
    EXPECT_FALSE(ts::Exists(dir / "kk")) << c.folder;
    EXPECT_FALSE(ts::Exists(dir / "a/backup")) << c.folder;
  }
  // Ordinary Japanese characters come back the same.
  ts::TempDir dir;
  const std::string project = dir / u8"基板〇〇/board.prj";
  ts::WriteText(project, "");
  ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/wextor", {project, "wextor"}, dir.path());
  EXPECT_EQ(r.code, 0) << r.err;
}

// A host passes the project path in one pair of double quotes, which are no
// part of it; a quote anywhere else is refused as a character of the path.
TEST(WextorProgram, AProjectPathInOnePairOfQuotesIsTakenWithoutThem) {
  struct Case {
    std::string arg;      // <dir> is the scratch folder
    const char* folder;   // the project's folder below it
    bool taken;
  } cases[] = {
      {"\"<dir>prj/board.prj\"", "prj", true},
      {"\"prj/board.prj\"", "prj", true},
      {"\"<dir>a b/board.prj\"", "a b", true},
      {"\"<dir>prj/board.prj", "prj", false},
      {"<dir>prj/board.prj\"", "prj", false},
      {"\"\"<dir>prj/board.prj\"\"", "prj", false},
      {"\"<dir>a\"b/board.prj\"", "a\"b", false},
  };
  for (const Case& c : cases) {
    ts::TempDir dir;
    ts::WriteText(dir / c.folder + "/board.prj", "");
    const std::string arg = Replace(c.arg, "<dir>", dir.path());
    ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/wextor", {arg, "wextor"}, dir.path());
    if (!c.taken) {
      EXPECT_EQ(r.code, 1) << arg;
      EXPECT_NE(r.err.find("holds a double quote, which the stored path drops"), std::string::npos) << r.err;
      EXPECT_FALSE(ts::Exists(dir / c.folder + "/backup")) << arg;
      continue;
    }
    ASSERT_EQ(r.code, 0) << arg << ": " << r.err;
    cUnit* prm = cUnit2File::Load(dir / c.folder + "/backup/wextor_PrjParam.txt");
    EXPECT_EQ(prm->GetData(PrjPath), dir / c.folder + "/board.prj") << arg;
    EXPECT_EQ(prm->GetData(PrjDir), dir / c.folder + "/") << arg;
  }
  // Quotes around nothing, like an empty path, would make the working folder
  // a project.
  for (const char* arg : {"\"\"", ""}) {
    ts::TempDir dir;
    ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/wextor", {arg, "wextor"}, dir.path());
    EXPECT_EQ(r.code, 2) << arg;
    EXPECT_EQ(r.err.rfind("wextor: the project file path is empty\nusage: ", 0), 0u) << r.err;
    EXPECT_FALSE(ts::Exists(dir / "backup")) << arg;
  }
}

TEST(WextorProgram, TooFewArgumentsGiveTheUsage) {
  ts::RunResult r = ts::Run(std::string(TARVEX_BIN_DIR) + "/wextor", {"board.prj"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("usage: wextor"), std::string::npos);
}

}  // namespace

namespace {

// The runner on the sample project, with the real first step and a framed
// step that does nothing of its own standing in for the second.
TEST(WextorProgram, AFramedStepStartedByTheRunnerFindsAndSavesIntoTheBackupFolder) {
  ts::TempDir dir;
  ts::CopySample(dir / "sample");
  const std::string bin = dir / "bin/";
  // The runner finds the steps beside itself; the third is left out.
  auto install = [&](const std::string& from, const std::string& name) {
    ts::WriteText(bin + name, ts::ReadText(from));
    chmod((bin + name).c_str(), 0755);
  };
  install(std::string(TARVEX_BIN_DIR) + "/tarvex", "tarvex");
  install(std::string(TARVEX_BIN_DIR) + "/wextor", "wextor");
  install(FRAME_NOOP, "kibbel");

  ts::RunResult r = ts::Run(bin + "tarvex", {"sample/board.prj"}, dir.path());
  EXPECT_EQ(r.code, 3) << r.out << r.err;
  EXPECT_NE(r.out.find("step 2/18 kibbel done"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("step 3/18 rindle is missing"), std::string::npos) << r.out;

  const std::string backup = dir / "sample/backup/";
  std::string prm = ts::ReadText(backup + "kibbel_PrjParam.txt");
  EXPECT_NE(prm.find("CAT:PrjDir,VAL:" + dir.path() + "sample/,;"), std::string::npos) << prm;
  EXPECT_NE(prm.find("CAT:PrjDrive,VAL:NON,;"), std::string::npos) << prm;
  EXPECT_NE(prm.find("CAT:PSD_cKibbel,VAL:PASSED,;"), std::string::npos) << prm;
  for (const char* f : kListFileNames) {
    EXPECT_TRUE(ts::Exists(backup + "wextor" + f)) << f;
    EXPECT_TRUE(ts::Exists(backup + "kibbel" + f)) << f;
  }
  EXPECT_FALSE(ts::Exists(dir / "sample/backup/NON"));
}

}  // namespace
