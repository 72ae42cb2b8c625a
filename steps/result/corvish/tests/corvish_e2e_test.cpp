// The corvish program run on a saved board: the pages it writes, the lists
// it saves, its console lines, and a result folder it cannot write into.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "steps/result/corvish/tests/board_model.h"
#include "steps/setup/fixtures/board.h"

namespace {

const std::string kProgram = std::string(TARVEX_BIN_DIR) + "/corvish";
const std::string kGoldenSheet = std::string(TARVEX_SOURCE_DIR) + "/steps/result/lib/tests/golden/style1.css";

class CorvishRun : public testing::Test {
 protected:
  ts::TempDir dir;
  cModel m;
  void SetUp() override {
    setenv("CI", "1", 1);  // the program prints the top page's path instead of opening it
    board::Build(m, dir.path());
  }
  ts::RunResult Run(const std::string& in = "in", const std::string& out = "out") {
    return ts::Run(kProgram, {dir.path(), "backup/", in, out}, dir.path());
  }
};

TEST_F(CorvishRun, WritesTheSheetAndEveryPageAndSavesTheRefreshedIcons) {
  board::Save(m, "in");
  ts::RunResult r = Run();
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "OutTXT_AllResultListHTML\nOutTXT_ObjectList\nOutTXT_ObjectListTop\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(ts::ReadText(dir / "result/HTML/DATA/style1.css"), ts::ReadText(kGoldenSheet));
  const std::string top = ts::ReadText(dir / "result/HTML/Result.html");
  EXPECT_NE(top.find("<td>XSprtnVI</td><td>MSEL</td>"), std::string::npos);
  const std::string net = ts::ReadText(dir / "result/HTML/DATA/EachDevice_~93~64~8C~B9.html");
  EXPECT_NE(net.find(ts::Cp932(u8"<title>電源</title>")), std::string::npos);
  EXPECT_NE(ts::ReadText(dir / "result/HTML/DATA/EachDevice_U1.10.html").find("<title>U1.10</title>"),
            std::string::npos);

  const std::string pin = fixture::UnitEntries(ts::ReadText(dir / "backup/out_UnitList.txt"), "U1.1");
  EXPECT_NE(pin.find("PATH_TERMS=<A Href=($DATA_DIR)EachDevice_U1.1.html Title=\"U1.1\">"
                     "<img src = \"($DATA_DIR)($IMAGE_DIR)pu.bmp\"></A>NM ;"),
            std::string::npos)
      << pin;
  EXPECT_EQ(ts::ReadText(dir / "backup/out_PrjParam.txt").find("PSD_"), std::string::npos);
  EXPECT_EQ(ts::Unsealed(ts::ReadText(dir / "backup/out_PathList.txt")), ts::Unsealed(ts::ReadText(dir / "backup/in_PathList.txt")));

  // Again over its own output: the same pages.
  const std::string unit_page = ts::ReadText(dir / "result/HTML/DATA/EachDevice_U1.html");
  r = Run("out", "again");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(ts::ReadText(dir / "result/HTML/Result.html"), top);
  EXPECT_EQ(ts::ReadText(dir / "result/HTML/DATA/EachDevice_U1.html"), unit_page);
  EXPECT_EQ(ts::Unsealed(ts::ReadText(dir / "backup/again_UnitList.txt")), ts::Unsealed(ts::ReadText(dir / "backup/out_UnitList.txt")));
}

TEST_F(CorvishRun, ResultTypeHtmlOpensTheTopPage) {
  m.PrjParam->SetData(ResultType, HTML);
  board::Save(m, "in");
  ts::RunResult r = Run();
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "OutTXT_AllResultListHTML\nOutTXT_ObjectList\nOutTXT_ObjectListTop\n" + dir.path() +
                       "result/HTML/Result.html\n");
}

TEST_F(CorvishRun, AResultFolderThatCannotBeWrittenEndsTheStepWithoutSaving) {
  board::Save(m, "in");
  std::filesystem::remove_all(dir / "result/HTML/DATA");
  ts::WriteText(dir / "result/HTML/DATA", "a file where the folder should be");
  ts::RunResult r = Run();
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("page cannot be written: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("style1.css"), std::string::npos) << r.err;
  EXPECT_FALSE(fixture::AnyListFile(dir / "backup/", "out"));
}

// The top page marks pages of a step that finished: an earlier run's goes
// first, and a run that fails writes none.
TEST_F(CorvishRun, AnUnwritablePageAfterTheSheetEndsTheStepWithNoTopPage) {
  board::Save(m, "in");
  ts::WriteText(dir / "result/HTML/Result.html", "the top page of an earlier run");
  std::filesystem::create_directories(dir / "result/HTML/DATA/EachDevice_R1.html");
  ts::RunResult r = Run();
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("EachDevice_R1.html"), std::string::npos) << r.err;
  EXPECT_FALSE(ts::Exists(dir / "result/HTML/Result.html"));
  EXPECT_FALSE(fixture::AnyListFile(dir / "backup/", "out"));
}

// The top page goes in only after the step's own save: a save that fails
// leaves none beside the pages.
TEST_F(CorvishRun, ASaveThatFailsLeavesNoTopPage) {
  board::Save(m, "in");
  ts::WriteText(dir / "result/HTML/Result.html", "the top page of an earlier run");
  std::filesystem::create_directories(dir / "backup/out_ConList.txt");
  ts::RunResult r = Run();
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("list file cannot be written: "), std::string::npos) << r.err;
  EXPECT_TRUE(ts::Exists(dir / "result/HTML/DATA/EachDevice_U1.html"));
  EXPECT_FALSE(ts::Exists(dir / "result/HTML/Result.html"));
}

// A temporary of the top page that a killed page step left goes with the
// next run; one of a step still running stays.
TEST_F(CorvishRun, ATopPageTemporaryOfAKilledRunIsRemoved) {
  board::Save(m, "in");
  ts::Background gone("/bin/true", {});
  const std::string dead = std::to_string(gone.pid());
  gone.Wait();
  const std::string living = std::to_string(getpid());
  ts::WriteText(dir / ("result/HTML/Result.html." + dead + ".tmp"), "cut");
  ts::WriteText(dir / ("result/HTML/Result.html." + living + ".tmp"), "being written");
  ts::RunResult r = Run();
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_FALSE(ts::Exists(dir / ("result/HTML/Result.html." + dead + ".tmp")));
  EXPECT_TRUE(ts::Exists(dir / ("result/HTML/Result.html." + living + ".tmp")));
}

// A symbolic link in the place of a page, the style sheet, the top page or a
// list file is replaced by the file; what it points to is left as it was.
TEST_F(CorvishRun, ALinkInAPagesOrListFilesPlaceIsReplacedNotWrittenThrough) {
  board::Save(m, "in");
  ts::TempDir outside;
  const std::vector<std::string> places = {"result/HTML/Result.html", "result/HTML/DATA/style1.css",
                                           "result/HTML/DATA/EachDevice_U1.html",
                                           "result/HTML/DATA/ResultAllDeviceTop.html", "backup/out_UnitList.txt",
                                           "backup/out_PrjParam.txt"};
  for (size_t i = 0; i < places.size(); ++i) {
    const std::string target = outside / std::to_string(i);
    ts::WriteText(target, "the user's own file");
    std::filesystem::create_symlink(target, dir / places[i]);
  }
  ts::RunResult r = Run();
  ASSERT_EQ(r.code, 0) << r.err;
  for (size_t i = 0; i < places.size(); ++i) {
    EXPECT_EQ(ts::ReadText(outside / std::to_string(i)), "the user's own file") << places[i];
    EXPECT_FALSE(std::filesystem::is_symlink(dir / places[i])) << places[i];
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / places[i])) << places[i];
  }
}

TEST_F(CorvishRun, AMissingListFileEndsTheStep) {
  board::Save(m, "in");
  fixture::ExpectMissingListFileStops(kProgram, dir.path(), FN_UNITLIST);
}

}  // namespace
