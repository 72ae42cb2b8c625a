// The real programs on copies of the sample: a run, and a step started by
// hand, write only inside their own project folder, whatever a copied or
// edited stage or a link in the result folder says; and the result folder
// is where ResultPath names it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/keys.h"
#include "core/text.h"
#include "platform/project_lock.h"
#include "runner/runner.h"
#include "tests/support/testsupport.h"

namespace {

namespace fs = std::filesystem;

const std::string kBin = std::string(TARVEX_BIN_DIR) + "/";

// The sample in `project` (a path ending with "/"), checked by the runner up
// to and including `last` (all steps when empty).
void RunSample(const std::string& project, const std::string& last = "") {
  ts::CopySample(project);
  std::vector<std::string> args = {project + "board.prj"};
  if (!last.empty()) args.insert(args.begin(), {"--stop-after", last});
  ts::RunResult r = ts::Run(kBin + "tarvex", args, project);
  ASSERT_EQ(r.code, 0) << r.out << r.err;
}

// The seven list files of a stage, to put back after a test edited them.
std::map<std::string, std::string> Stage(const std::string& backup, const std::string& prefix) {
  std::map<std::string, std::string> files;
  for (const char* f : kListFileNames) files[backup + prefix + f] = ts::ReadText(backup + prefix + f);
  return files;
}

void PutBack(const std::map<std::string, std::string>& files) {
  for (const auto& f : files) ts::WriteText(f.first, f.second);
}

// `cp -r a b`, then every step by hand on b: each would read a's inputs and
// write a's pages, without a's lock. Each refuses the stage, naming both
// folders, and no file changes anywhere.
TEST(ProjectFolder, AStageCopiedFromAnotherProjectIsRefusedByEveryStep) {
  ts::TempDir dir;
  RunSample(dir / "a/");
  ts::CopyTree(dir / "a", dir / "b");
  const auto before = ts::FilesBelow(dir.path());
  const std::vector<std::string>& steps = runner::StepOrder();
  for (size_t i = 1; i < steps.size(); ++i) {
    ts::RunResult r = ts::Run(kBin + steps[i], {dir / "b/", "backup/", steps[i - 1], steps[i]}, dir.path());
    EXPECT_EQ(r.code, 1) << steps[i];
    EXPECT_EQ(r.err.rfind("Error: " + steps[i] + ": the list files in " + dir / "b/backup/" +
                              " are of the project folder " + dir / "a/" + ", not of " + dir / "b/" +
                              " that holds them; ",
                          0),
              0u)
        << r.err;
  }
  EXPECT_EQ(ts::FilesBelow(dir.path()), before);
}

// A stage edited by hand and sealed anew to name another project's folder
// would have the output preparation replace that project's top page.
TEST(ProjectFolder, AStageEditedToNameAnotherFolderIsRefused) {
  ts::TempDir dir;
  RunSample(dir / "a/", "velmora");
  ts::WriteText(dir / "other/result/HTML/Result.html", "the top page of another project");
  ts::Edit(dir / "a/backup/velmora_PrjParam.txt", "CAT:PrjDir,VAL:" + dir / "a/,", "CAT:PrjDir,VAL:" + dir / "other/,");
  ts::SealStage(dir / "a/backup/", "velmora");
  const auto before = ts::FilesBelow(dir.path());
  ts::RunResult r = ts::Run(kBin + "ulbray", {dir / "a/", "backup/", "velmora", "ulbray"}, dir.path());
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("are of the project folder " + dir / "other/" + ", not of " + dir / "a/"), std::string::npos)
      << r.err;
  EXPECT_EQ(ts::FilesBelow(dir.path()), before);
}

// "a¥b/" converts to "a\b/", which every step opens as "a/b/": a step
// started by hand on it would read and save another project's stage.
TEST(ProjectFolder, AStepStartedOnAFolderThatCP932WouldChangeIsRefused) {
  ts::TempDir dir;
  RunSample(dir / "a/b/", "kibbel");
  const auto before = ts::FilesBelow(dir.path());
  ts::RunResult r = ts::Run(kBin + "rindle", {u8"a¥b/", "backup/", "kibbel", "rindle"}, dir.path());
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err.rfind("Error: [rindle] *** error  the folder \"", 0), 0u) << r.err;
  EXPECT_NE(r.err.find("holds characters that do not come back the same through CP932 (U+00A5)"), std::string::npos)
      << r.err;
  EXPECT_EQ(ts::FilesBelow(dir.path()), before);
}

// A folder of the result tree that is a link is followed, and checked where
// it leads: inside the project it is the user's own choice; out of it, the
// output preparation stops before it makes or writes anything there.
TEST(ProjectFolder, AResultFolderLinkedOutOfTheProjectIsRefusedWhereItIsMade) {
  struct Case {
    const char* link;    // in the project
    bool leads_out;      // to the outside folder, or to "kept/" in the project
    const char* folder;  // the folder named as refused
  } cases[] = {
      {"result", true, "result/"},
      {"result/HTML/DATA", true, "result/HTML/DATA/"},
      {"result", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    ts::TempDir dir;
    const std::string p = dir / "p/";
    ts::CopySample(p);
    ts::WriteText(dir / "outside/HTML/Result.html", "another project's top page");
    ts::WriteText(dir / "outside/HTML/DATA/style1.css", "another project's style sheet");
    ts::WriteText(p + "kept/.keep", "");
    fs::create_directories(fs::path(p + c.link).parent_path());
    fs::create_directory_symlink(c.leads_out ? dir / "outside" : p + "kept", p + c.link);
    const auto before = ts::FilesBelow(dir.path(), p);

    ts::RunResult r = ts::Run(kBin + "tarvex", {"board.prj"}, p);
    EXPECT_EQ(ts::FilesBelow(dir.path(), p), before);
    if (!c.leads_out) {
      ASSERT_EQ(r.code, 0) << r.out << r.err;
      EXPECT_TRUE(ts::Exists(p + "kept/HTML/Result.html"));
      continue;
    }
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("step 16/18 ulbray failed"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("Error: folder outside the project folder: " + p + c.folder + " (it leads to " +
                         fs::canonical(dir / "outside").string()),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("a run writes only inside its project folder " + p), std::string::npos) << r.err;
  }
}

// The backup folder as a link: inside the project it is followed like any
// folder; leading out, the first step, or a step started by hand on a stage
// whose backup folder was moved out and linked back, stops before it saves
// or removes a list file there.
TEST(ProjectFolder, ABackupFolderLinkedOutOfTheProjectIsRefused) {
  for (const bool leads_out : {true, false}) {
    SCOPED_TRACE(leads_out);
    ts::TempDir dir;
    const std::string p = dir / "p/";
    ts::CopySample(p);
    ts::WriteText(dir / "outside/wextor_PrjParam.txt", "another project's list file");
    ts::WriteText(p + "kept/.keep", "");
    fs::create_directory_symlink(leads_out ? dir / "outside" : p + "kept", p + "backup");
    const auto before = ts::FilesBelow(dir.path(), p);
    ts::RunResult r = ts::Run(kBin + "tarvex", {"--stop-after", "kibbel", "board.prj"}, p);
    EXPECT_EQ(ts::FilesBelow(dir.path(), p), before);
    if (!leads_out) {
      ASSERT_EQ(r.code, 0) << r.out << r.err;
      EXPECT_TRUE(ts::Exists(p + "kept/kibbel_PrjParam.txt"));
      continue;
    }
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("step 1/18 wextor failed"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("Error: folder outside the project folder: " + p + "backup/ (it leads to " +
                         fs::canonical(dir / "outside").string() + "); a run writes only inside its project folder " +
                         p),
              std::string::npos)
        << r.err;
  }

  // Where the folder cannot be locked, the lock file would be made there
  // first: the lock is refused before it.
  {
    ts::TempDir dir;
    const std::string p = dir / "p/";
    ts::CopySample(p);
    fs::create_directory(dir / "outside");
    fs::create_directory_symlink(dir / "outside", p + "backup");
    setenv(platform::kFolderLockErrorVariable, std::to_string(ENOLCK).c_str(), 1);
    ts::RunResult r = ts::Run(kBin + "tarvex", {"board.prj"}, p);
    unsetenv(platform::kFolderLockErrorVariable);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "tarvex: the project lock cannot be taken: " + p + "backup/: the backup folder is a link that "
                     "leads out of the project folder, and a run writes only inside its project folder\n");
    EXPECT_TRUE(fs::is_empty(dir / "outside"));
    // A link to nothing is named as one.
    fs::remove(p + "backup");
    fs::create_directory_symlink(dir / "outside/gone", p + "backup");
    setenv(platform::kFolderLockErrorVariable, std::to_string(ENOLCK).c_str(), 1);
    r = ts::Run(kBin + "tarvex", {"board.prj"}, p);
    unsetenv(platform::kFolderLockErrorVariable);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "tarvex: the project lock cannot be taken: " + p +
                         "backup/: the backup folder is a link to a folder that does not exist\n");
    EXPECT_TRUE(fs::is_empty(dir / "outside"));
  }

  ts::TempDir dir;
  const std::string p = dir / "p/";
  RunSample(p, "kibbel");
  fs::rename(p + "backup", dir / "outside");
  fs::create_directory_symlink(dir / "outside", p + "backup");
  const auto before = ts::FilesBelow(dir.path(), p);
  ts::RunResult r = ts::Run(kBin + "rindle", {p, "backup/", "kibbel", "rindle"}, p);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("Error: folder outside the project folder: " + p + "backup/"), std::string::npos) << r.err;
  EXPECT_EQ(ts::FilesBelow(dir.path(), p), before);
}

// The page paths come from the stage; one edited by hand and sealed anew to
// name a folder outside the project is refused by the step that would write
// there, and a page whose folder leads out through a link is too.
TEST(ProjectFolder, APageWriterRefusesAFolderOutsideTheProjectThatTheStageNames) {
  ts::TempDir dir;
  const std::string p = dir / "p/", backup = p + "backup/";
  RunSample(p, "judge");
  ts::WriteText(dir / "outside/Result.html", "another project's top page");
  ts::WriteText(dir / "outside/style1.css", "another project's style sheet");
  fs::create_directory_symlink(dir / "outside", p + "result/HTML/DATA/sub");
  const std::string html = p + "result\\HTML\\";
  struct Case {
    const char *step, *in, *file;
    std::string from, to, folder;  // the edit, and the folder named as refused
  } cases[] = {
      {"judge", "ulbray", FN_PRJPARAM, "VAL:" + html + "DATA\\ResultNCCheck.html", "VAL:" + dir / "outside/ResultNCCheck.html",
       dir / "outside/"},
      {"corvish", "judge", FN_PRJPARAM, "VAL:" + html + "Result.html", "VAL:" + dir / "outside/Result.html",
       dir / "outside/"},
      {"corvish", "judge", FN_PRJPARAM, "VAL:" + html + "DATA\\style1.css", "VAL:" + dir / "outside/style1.css",
       dir / "outside/"},
      {"corvish", "judge", FN_UNITLIST, "VAL:($DATA_DIR)EachDevice_", "VAL:($DATA_DIR)sub\\EachDevice_",
       p + "result/HTML/DATA/sub/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    const auto stage = Stage(backup, c.in);
    ts::Edit(backup + c.in + c.file, c.from, c.to);
    ts::SealStage(backup, c.in);
    const auto before = ts::FilesBelow(dir.path(), p);
    ts::RunResult r = ts::Run(kBin + c.step, {p, "backup/", c.in, "out"}, p);
    PutBack(stage);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("Error: folder outside the project folder: " + c.folder), std::string::npos) << r.err;
    EXPECT_EQ(ts::FilesBelow(dir.path(), p), before);
    EXPECT_FALSE(ts::Exists(backup + "out" + FN_PRJPARAM));
  }
}

// The list files are saved as folder + prefix + name, and the older files of
// that name are removed: a prefix that holds a folder would have a step
// started by hand save, and remove, outside the project ("¥" is "\" in
// CP932), and one with a line end would cut the seal lines that name the
// files. Each is refused before anything is read or made.
TEST(ProjectFolder, AStepStartedByHandRefusesAPrefixThatNamesAFolderOrCutsItsSeal) {
  ts::TempDir dir;
  const std::string p = dir / "p/";
  RunSample(p, "wextor");
  ts::WriteText(dir / "outside/x_PrjParam.txt", "another project's list file");
  const std::string slash = " holds a \"/\", a folder separator";
  const std::string line_end = " holds a line end, which the seal line that names each list file cannot hold";
  struct Case {
    const char* program;
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {"wextor", {p + "board.prj", "../../outside/x"}, "the prefix \"../../outside/x\"" + slash},
      {"kibbel", {p, "backup/", "wextor", "../../outside/x"}, "the output prefix \"../../outside/x\"" + slash},
      {"kibbel",
       {p, "backup/", "wextor", u8"¥..¥..¥outside¥x"},
       "the output prefix \"?..?..?outside?x\" holds characters that do not come back the same through CP932 "
       "(U+00A5)"},
      {"kibbel", {p, "backup/", "../backup/wextor", "kibbel"}, "the input prefix \"../backup/wextor\"" + slash},
      // Saved, its stage would be refused by the next step as damaged.
      {"wextor", {p + "board.prj", "a\nb"}, "the prefix \"a\\nb\"" + line_end},
      {"kibbel", {p, "backup/", "wextor", "a\rb"}, "the output prefix \"a\\rb\"" + line_end},
  };
  const auto before = ts::FilesBelow(dir.path());
  for (const Case& c : cases) {
    ts::RunResult r = ts::Run(kBin + c.program, c.args, p);
    EXPECT_EQ(r.code, 1) << c.says;
    EXPECT_EQ(r.err, "Error: [" + std::string(c.program) + "] *** error  " + c.says +
                         "; a prefix names the list files in their folder (such as velmora)\n");
  }
  EXPECT_EQ(ts::FilesBelow(dir.path()), before);
}

// A host passes the folder parts as the project stores them ("backup\"),
// and a user starting a step by hand may leave out the closing "/": joined
// as written, "backup" glued its name to each list file's and read none.
// Every part is taken with its closing separator, the folder checked as
// before; a backslash anywhere else is still refused. A separator doubled
// where the parts meet is one, and a second part that names the backup
// folder whole, from the root, is refused in one line. The project folder's
// name ends in 0x5C in CP932 (表 is 0x95 0x5C), which is no separator.
TEST(ProjectFolder, AStepStartedByHandTakesItsFolderArgumentsAsHostsPassThem) {
  ts::TempDir dir;
  const std::string p = dir / u8"表/";
  RunSample(p, "wextor");
  ts::WriteText(p + "backup/sub/.keep", "");
  const std::string backslash =
      "\" holds a backslash, which every step reads as a folder separator; rename or move it; only a folder "
      "part's closing \"\\\" is taken as its separator\n";
  const std::string absolute =
      "\" holds a second part that starts with \"/\", and the two parts are joined as written; give the backup "
      "folder below the project folder, such as backup/ or backup\\\n";
  struct Case {
    std::string part1, part2;
    std::string says;  // "" when the step reads and saves the stage
  } cases[] = {
      {p, "backup/", ""},
      {p, "backup\\", ""},
      {p, "backup", ""},
      {p, "backup/.", ""},
      {p, "backup/sub/..", ""},
      {u8"表", "backup", ""},
      {dir / u8"表\\", "backup\\", ""},
      {p + "backup", "", ""},
      {p, "backup\\\\", "the folder \"" + p + "backup\\\\" + backslash},
      {p, "sub\\backup\\", "the folder \"" + p + "sub\\backup\\" + backslash},
      {dir / u8"表", "/backup/", ""},
      {p + "/", "backup\\", ""},
      {p, p + "backup/", "the folder \"" + p + p + "backup/" + absolute},
      {".", p + "backup\\", "the folder \"./" + p + "backup\\" + absolute},
  };
  const auto before = ts::FilesBelow(dir.path());
  std::string file_list;  // as the first case saved it
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part1 + " " + c.part2);
    ts::RunResult r = ts::Run(kBin + "kibbel", {c.part1, c.part2, "wextor", "kibbel"}, dir.path());
    if (c.says.empty()) {
      EXPECT_EQ(r.code, 0) << r.err;
      const std::string saved = ts::ReadText(p + "backup/kibbel" + FN_FILELIST);
      if (file_list.empty()) file_list = saved;
      EXPECT_EQ(saved, file_list);
      EXPECT_NE(saved.find("VAL:board.net,"), std::string::npos);
      for (const char* f : kListFileNames) std::remove((p + "backup/kibbel" + f).c_str());
    } else {
      EXPECT_EQ(r.code, 1);
      EXPECT_EQ(r.err, "Error: [kibbel] *** error  " + c.says);
    }
    // Nothing else was written, under a glued name or anywhere.
    EXPECT_EQ(ts::FilesBelow(dir.path()), before);
  }
}

// Opened read-only, a database in WAL mode still has its "-shm" and "-wal"
// files made beside it: a project whose user database lies outside its
// folder wrote there. It is read as a file that does not change; one whose
// changes still wait in its "-wal" file is refused, naming it.
TEST(ProjectFolder, AUserDatabaseInWalModeOutsideTheProjectIsReadWithoutWritingBesideIt) {
  for (const bool waiting : {false, true}) {
    SCOPED_TRACE(waiting);
    ts::TempDir dir;
    const std::string p = dir / "p/";
    ts::CopySample(p);
    // Bytes 18 and 19 of the header, the file format's versions, are 2 in WAL mode.
    std::string db = ts::ReadText(p + "user_device.db");
    db[18] = db[19] = 2;
    ts::WriteText(dir / "outside/user_device.db", db);
    if (waiting) ts::WriteText(dir / "outside/user_device.db-wal", std::string(32, 'w'));
    ts::Edit(p + "board.prj", "FILEPATH:user_device.db,", "FILEPATH:..\\outside\\user_device.db,");
    const auto before = ts::FilesBelow(dir.path(), p);
    ts::RunResult r = ts::Run(kBin + "tarvex", {"board.prj"}, p);
    EXPECT_EQ(ts::FilesBelow(dir.path(), p), before);
    if (!waiting) {
      EXPECT_EQ(r.code, 0) << r.out << r.err;
      // Read as it stands: no database is reported as unusable.
      EXPECT_EQ(r.out.find(u8"エラーメッセージ"), std::string::npos) << r.out;
      continue;
    }
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find(u8"エラーメッセージ: the database is in WAL mode and changes wait in its -wal file, which "
                         "cannot be read without writing beside it; take them in first"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("(" + p + "../outside/user_device.db)"), std::string::npos) << r.out;
  }
}

// A folder swapped for a link while a step works in it: the step goes on in
// the folder it opened and checked, now moved aside inside the project, and
// nothing is written or removed where the link leads; the step after it
// refuses the link. The test hook holds the step at each of its writes while
// the folder is swapped for a link to another project's files of the same
// names.
TEST(ProjectFolder, AFolderSwappedForALinkDuringAStepTakesNothingOutOfTheProject) {
  struct Case {
    const char *step, *point;
    std::string folder;  // swapped, below the project folder
    const char* written;  // a file the step writes, found in the folder moved aside
    const char* next;     // the step that then refuses the link; none where the run ends
  } cases[] = {
      {"wextor", "save", "backup", "wextor_UnitList.txt", "step 2/18 kibbel failed"},
      {"kibbel", "seal", "backup", "kibbel_UnitList.txt", "step 3/18 rindle failed"},
      {"vintrel", "commit", "backup", "vintrel_UnitList.txt", "step 14/18 trellick failed"},
      {"ulbray", "images", "result/HTML/DATA", "IMAGES/A_NON_20x25.bmp", "step 17/18 judge failed"},
      {"judge", "check-pages", "result/HTML/DATA", "ResultNCCheck.html", "step 18/18 corvish failed"},
      {"corvish", "pages", "result/HTML/DATA", "EachDevice_B1.R1.html", nullptr},
      {"corvish", "top-page", "result/HTML", "Result.html", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.step) + " at " + c.point);
    ts::TempDir dir;
    const std::string p = dir / "p/", outside = dir / "outside/";
    ts::CopySample(p);
    for (const char* name : {"wextor_UnitList.txt", "kibbel_UnitList.txt", "vintrel_UnitList.txt", "Result.html",
                             "style1.css", "ResultNCCheck.html", "EachDevice_B1.R1.html", "EachDevice_GONE.html",
                             "IMAGES/A_NON_20x25.bmp", "IMAGES/old.bmp"})
      ts::WriteText(outside + name, "another project's file");
    const auto before = ts::FilesBelow(outside);
    const std::string paused = dir / "paused";
    setenv("TARVEX_TEST_PAUSE", (std::string(c.step) + ":" + c.point + ":" + paused).c_str(), 1);
    ts::Background run(kBin + "tarvex", {"board.prj"}, p);
    unsetenv("TARVEX_TEST_PAUSE");
    ASSERT_TRUE(ts::WaitForFile(paused));
    fs::rename(p + c.folder, p + c.folder + ".moved");
    fs::create_directory_symlink(outside, p + c.folder);
    fs::remove(paused);
    const ts::RunResult r = run.Wait();

    EXPECT_EQ(ts::FilesBelow(outside), before);
    EXPECT_TRUE(ts::Exists(p + c.folder + ".moved/" + c.written)) << r.out << r.err;
    if (!c.next) {
      EXPECT_EQ(r.code, 0) << r.out << r.err;
      continue;
    }
    EXPECT_EQ(r.code, 1) << r.out << r.err;
    EXPECT_NE(r.out.find(c.next), std::string::npos) << r.out;
  }
}

// The project folder itself swapped for a link to another project during a
// run: the next step finds the runner's lock on a folder its path no longer
// leads to, and stops, where it would have checked the other project as if
// it were this one. The other project stays as it was.
TEST(ProjectFolder, AProjectFolderReplacedDuringARunStopsItsNextStep) {
  ts::TempDir dir;
  const std::string p = dir / "p/", other = dir / "other/";
  ts::CopySample(p);
  ts::CopySample(other);
  const auto before = ts::FilesBelow(other);
  const std::string paused = dir / "paused";
  setenv("TARVEX_TEST_PAUSE", ("kibbel:save:" + paused).c_str(), 1);
  ts::Background run(kBin + "tarvex", {p + "board.prj"}, dir.path());
  unsetenv("TARVEX_TEST_PAUSE");
  ASSERT_TRUE(ts::WaitForFile(paused));
  fs::rename(dir / "p", dir / "p.moved");
  fs::create_directory_symlink(dir / "other", dir / "p");
  fs::remove(paused);
  const ts::RunResult r = run.Wait();

  EXPECT_EQ(r.code, 1) << r.out << r.err;
  EXPECT_NE(r.out.find("step 3/18 rindle failed"), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("this is not the project folder the run started on and locked"), std::string::npos) << r.err;
  EXPECT_EQ(ts::FilesBelow(other), before);
  EXPECT_TRUE(ts::Exists(dir / "p.moved/backup/kibbel_UnitList.txt"));
}

// A step started by hand under a lock variable that no runner set (a number
// the shell left in the environment, on whatever it has open there) is not
// refused for it: only a descriptor that holds a lock, on a folder that is
// not its project's, is a runner's lock on a project moved away. Nor does
// such a number let it in beside a run: the project's own lock file, left
// by a run on a network drive, is no lock while a run holds the folder.
TEST(ProjectFolder, AStepStartedByHandIsRefusedForTheLockVariableOnlyWhereItHoldsALockElsewhere) {
  ts::TempDir dir;
  RunSample(dir / "p/", "kibbel");
  fs::create_directory(dir / "other");
  ts::WriteText(dir / "other/.lock", "");
  ts::WriteText(dir / "p/backup/.lock", "");
  const std::string elsewhere = "this is not the project folder the run started on and locked";
  const std::string busy = "the project is being checked by another run";
  struct Case {
    const char* what;
    int fd;              // the number given, where nothing is opened for it
    std::string opened;  // else the file or folder opened under it
    bool locked;         // by this process, as a runner holds its lock
    bool removed;        // the file opened, once locked, removed with its folder
    bool run_holds;      // the project folder locked, as by a run
    std::string refusal;  // "" where the step runs
  } cases[] = {
      {"standard input", 0, "", false, false, false, ""},
      {"standard error", 2, "", false, false, false, ""},
      {"a closed descriptor", 999, "", false, false, false, ""},
      {"a plain file", -1, dir / "p/board.prj", false, false, false, ""},
      {"another project's lock file, locked by nobody", -1, dir / "other/.lock", false, false, false, ""},
      {"another folder, locked by nobody", -1, dir / "other", false, false, false, ""},
      {"the backup folder, locked by nobody", -1, dir / "p/backup", false, false, false, ""},
      {"the project's lock file, locked by nobody", -1, dir / "p/backup/.lock", false, false, false, ""},
      {"another folder, its lock held", -1, dir / "other", true, false, false, elsewhere},
      {"another project's lock file, its lock held", -1, dir / "other/.lock", true, false, false, elsewhere},
      {"another project's lock file, its lock held, its folder removed", -1, dir / "gone/.lock", true, true,
       false, elsewhere},
      {"the project's lock file, locked by nobody, while a run holds the folder", -1, dir / "p/backup/.lock",
       false, false, true, busy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.removed) {
      fs::create_directory(dir / "gone");
      ts::WriteText(c.opened, "");
    }
    const int fd = c.opened.empty() ? c.fd : open(c.opened.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    if (c.locked) {
      ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    }
    if (c.removed) fs::remove_all(dir / "gone");
    const int run = c.run_holds ? open((dir / "p").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (c.run_holds) {
      ASSERT_EQ(flock(run, LOCK_EX | LOCK_NB), 0);
    }
    setenv(platform::kLockFdVariable, std::to_string(fd).c_str(), 1);
    const ts::RunResult r = ts::Run(kBin + "rindle", {dir / "p/", "backup/", "kibbel", "hand"}, dir.path());
    unsetenv(platform::kLockFdVariable);
    if (!c.opened.empty()) close(fd);
    if (run >= 0) close(run);
    EXPECT_EQ(r.code, c.refusal.empty() ? 0 : 1) << r.err;
    if (c.refusal.empty()) {
      EXPECT_EQ(r.err, "");
    } else {
      EXPECT_NE(r.err.find(c.refusal), std::string::npos) << r.err;
    }
  }
}

// A project reached through a bind mount is the folder it is mounted at: a
// step started on the mount works there, although its stage names the
// project by the path it was checked under. Mounting needs the right to;
// where the test lacks it, it says so and is skipped.
TEST(ProjectFolder, AProjectReachedThroughABindMountIsItsOwnFolder) {
  ts::TempDir dir;
  RunSample(dir / "p/", "velmora");
  fs::create_directory(dir / "mnt");
  if (mount((dir / "p").c_str(), (dir / "mnt").c_str(), nullptr, MS_BIND, nullptr) != 0)
    GTEST_SKIP() << "a bind mount cannot be made here: " << std::strerror(errno);
  struct Unmount {
    std::string at;
    ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
  } unmount{dir / "mnt"};
  const std::string m = dir / "mnt/";
  std::string prev = "velmora";
  for (const char* step : {"ulbray", "judge", "corvish"}) {
    ts::RunResult r = ts::Run(kBin + step, {m, "backup/", prev, step}, m);
    ASSERT_EQ(r.code, 0) << step << ": " << r.err;
    prev = step;
  }
  EXPECT_TRUE(ts::Exists(dir / "p/result/HTML/Result.html"));
  // A folder linked out of it is still outside.
  fs::create_directory(dir / "outside");
  fs::rename(dir / "p/result/HTML/DATA", dir / "p/result/HTML/DATA.old");
  fs::create_directory_symlink(dir / "outside", dir / "p/result/HTML/DATA");
  ts::RunResult r = ts::Run(kBin + "corvish", {m, "backup/", "judge", "again"}, m);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("Error: folder outside the project folder: "), std::string::npos) << r.err;
  EXPECT_TRUE(fs::is_empty(dir / "outside"));
}

// "ResultPath:result," joined the page folders as "resultHTML\" beside an
// empty "result\". A name whose last byte is the second byte of a
// double-byte character (表 is 0x95 0x5C in CP932) has no separator either.
TEST(ProjectFolder, AResultPathWithoutItsClosingSeparatorGetsOne) {
  for (const std::string name : {"result", u8"結果表"}) {
    SCOPED_TRACE(name);
    ts::TempDir dir;
    const std::string p = dir / "p/";
    ts::CopySample(p);
    ts::Edit(p + "board.prj", "ResultPath:result\\,", "ResultPath:" + ts::Cp932(name) + ",");
    ts::RunResult r = ts::Run(kBin + "tarvex", {"board.prj"}, p);
    ASSERT_EQ(r.code, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("Result page: " + p + name + "/HTML/Result.html"), std::string::npos) << r.out;
    // The result folder holds HTML\ alone, and HTML\ the top page and DATA\.
    auto names = [](const std::string& folder) {
      std::vector<std::string> found;
      for (const auto& e : fs::directory_iterator(folder)) found.push_back(e.path().filename().string());
      std::sort(found.begin(), found.end());
      return found;
    };
    EXPECT_EQ(names(p + name), std::vector<std::string>{"HTML"});
    EXPECT_EQ(names(p + name + "/HTML"), (std::vector<std::string>{"DATA", "Result.html"}));
    for (const char* page : {"IMAGES", "style1.css", "ResultAllDeviceTop.html", "ResultNCCheck.html"})
      EXPECT_TRUE(ts::Exists(p + name + "/HTML/DATA/" + page)) << page;
    for (const auto& e : fs::directory_iterator(p))
      EXPECT_EQ(e.path().filename().string().find(name + "HTML"), std::string::npos) << e.path();
  }
}

}  // namespace
