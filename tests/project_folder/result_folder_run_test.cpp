// The real runner on copies of the sample, run twice over one result
// folder: a run that does not reach its pages leaves no top page of the run
// before it, and a run that does leaves no page or picture of the run before
// it that it did not write again, while every other file of the user's in
// the result folder stays.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/testsupport.h"

namespace {

namespace fs = std::filesystem;

const std::string kBin = std::string(TARVEX_BIN_DIR) + "/";

ts::RunResult Tarvex(const std::string& project, const std::vector<std::string>& args) {
  return ts::Run(kBin + "tarvex", args, project);
}

// The sample checked once in `project` (a path ending with "/").
void FirstRun(const std::string& project) {
  ts::CopySample(project);
  const ts::RunResult r = Tarvex(project, {"board.prj"});
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  ASSERT_TRUE(ts::Exists(project + "result/HTML/Result.html"));
}

// Once the run holds the project's lock, the top page of the run before goes
// first; a run refused for the lock changes nothing.
TEST(ResultFolder, ARunThatDoesNotReachItsPagesLeavesNoTopPageOfTheRunBefore) {
  struct Case {
    const char* what;
    std::function<ts::RunResult(const std::string& p)> run;
    int code;
    bool page_stays;  // the top page of the run before
  } cases[] = {
      {"a step that fails",
       [](const std::string& p) {
         ts::WriteText(p + "board.net", "");
         return Tarvex(p, {"board.prj"});
       },
       1, false},
      {"stopped after a step", [](const std::string& p) { return Tarvex(p, {"--stop-after", "velmora", "board.prj"}); },
       0, false},
      {"stopped by SIGTERM during a step",
       [](const std::string& p) {
         const std::string paused = p + "../paused";
         setenv("TARVEX_TEST_PAUSE", ("kibbel:save:" + paused).c_str(), 1);
         ts::Background run(kBin + "tarvex", {"board.prj"}, p);
         unsetenv("TARVEX_TEST_PAUSE");
         if (ts::WaitForFile(paused)) kill(run.pid(), SIGTERM);
         const ts::RunResult r = run.Wait();
         fs::remove(paused);
         return r;
       },
       128 + SIGTERM, false},
      {"refused for the lock",
       [](const std::string& p) {
         const int held = open(p.c_str(), O_RDONLY | O_DIRECTORY);
         flock(held, LOCK_EX);
         const ts::RunResult r = Tarvex(p, {"board.prj"});
         close(held);
         return r;
       },
       1, true},
      // The page the stage names is taken below the project folder that
      // holds the stage: a copy's own, never the original's.
      {"a copy of the project stopped after a step",
       [](const std::string& p) {
         ts::CopyTree(p, p + "../copy");
         const ts::RunResult r = Tarvex(p + "../copy/", {"--stop-after", "kibbel", "board.prj"});
         EXPECT_FALSE(ts::Exists(p + "../copy/result/HTML/Result.html"));
         return r;
       },
       0, true},
      {"a whole run", [](const std::string& p) { return Tarvex(p, {"board.prj"}); }, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ts::TempDir dir;
    const std::string p = dir / "p/";
    FirstRun(p);
    const ts::RunResult r = c.run(p);
    EXPECT_EQ(r.code, c.code) << r.out << r.err;
    EXPECT_EQ(ts::Exists(p + "result/HTML/Result.html"), c.page_stays) << r.out << r.err;
  }
}

// A part renamed between two runs: the pages of its old name, and a bitmap
// the programs no longer ship, go with the output preparation; the pages of
// the new name come. Files of other names or in other folders, folders of a
// page's name, and the rest of the user's, stay.
TEST(ResultFolder, ARunLeavesNoEarlierPageOrPictureThatItDidNotWrite) {
  ts::TempDir dir;
  const std::string p = dir / "p/", data = p + "result/HTML/DATA/";
  FirstRun(p);
  const std::vector<std::string> gone = {data + "EachDevice_B1.R1.html", data + "EachDevice_B1.R1.1.html",
                                         data + "EachDevice_B1.R1.2.html", data + "EachDevice_X~2FY.html",
                                         data + "IMAGES/retired.bmp"};
  const std::vector<std::string> kept = {data + "notes.html",
                                         data + "EachDevice_B1.R1 (copy).html",
                                         data + "EachDevice_B1.R1.htm",
                                         data + "EachDevice_~ZZ.html",
                                         data + "ResultSpecificPath.html",
                                         data + "IMAGES/photo.png",
                                         p + "result/HTML/EachDevice_B1.R1.html",
                                         p + "result/notes.txt"};
  for (const std::string& file : gone) ts::WriteText(file, "of the run before");
  for (const std::string& file : kept) ts::WriteText(file, "the user's");
  fs::create_directory(data + "EachDevice_Folder.html");
  ts::Edit(p + "board.net", "; R1\n", "; R101\n");
  ts::Edit(p + "board.net", " R1.1 ", " R101.1 ");
  ts::Edit(p + "board.net", " R1.2\n", " R101.2\n");
  ts::Edit(p + "board_bom.csv", "\nR1,", "\nR101,");

  const ts::RunResult r = Tarvex(p, {"board.prj"});
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  for (const std::string& file : gone) EXPECT_FALSE(ts::Exists(file)) << file;
  for (const std::string& file : kept) EXPECT_EQ(ts::ReadText(file), "the user's") << file;
  EXPECT_TRUE(fs::is_directory(data + "EachDevice_Folder.html"));
  EXPECT_TRUE(ts::Exists(data + "EachDevice_B1.R101.html"));
  EXPECT_TRUE(ts::Exists(data + "EachDevice_B1.R101.2.html"));
  for (const auto& e : fs::directory_iterator(kBin + "DATA/IMAGES"))
    EXPECT_TRUE(ts::Exists(data + "IMAGES/" + e.path().filename().string())) << e.path();
}

}  // namespace
