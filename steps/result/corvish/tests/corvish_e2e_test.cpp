// The corvish program run on a saved board: the pages it writes, the lists
// it saves, its console lines, and a result folder it cannot write into.
#include <gtest/gtest.h>

#include <cstdlib>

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

TEST_F(CorvishRun, AMissingListFileEndsTheStep) {
  board::Save(m, "in");
  fixture::ExpectMissingListFileStops(kProgram, dir.path(), FN_UNITLIST);
}

}  // namespace
