// The ulbray program run on the fixture board, copying the installed bitmaps.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/list_files.h"
#include "steps/setup/fixtures/board.h"

namespace {

const std::string kProgram = std::string(TARVEX_BIN_DIR) + "/ulbray";
const std::string kImages = std::string(TARVEX_BIN_DIR) + "/DATA/IMAGES/";

class UlbrayRun : public testing::Test {
 protected:
  ts::TempDir dir;
  void SetUp() override {
    fixture::CopyBoard(dir.path());
    // The first step records the programs' folder; here the build's.
    std::string prm = ts::Unsealed(ts::ReadText(dir / "backup/in_PrjParam.txt"));
    prm += "UnitACT:NON,InfoNumber:4,ACT:NotHit,CAT:AppDrive,VAL:NON,;\n"
           "UnitACT:NON,InfoNumber:5,ACT:NotHit,CAT:AppDir,VAL:" + std::string(TARVEX_BIN_DIR) + "/,;\n";
    ts::WriteText(dir / "backup/in_PrjParam.txt", prm);
    ts::SealStage(dir / "backup/", "in");
  }
  ts::RunResult Run() { return ts::Run(kProgram, {dir.path(), "backup/", "in", "out"}, dir.path()); }
};

TEST_F(UlbrayRun, StoresPagePathsMakesFoldersAndCopiesBitmaps) {
  ts::RunResult r = Run();
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string prm = ts::ReadText(dir / "backup/out_PrjParam.txt");
  EXPECT_NE(prm.find("CAT:Result.html,VAL:" + dir / "result\\HTML\\Result.html,;"), std::string::npos) << prm;
  EXPECT_NE(prm.find("CAT:ResultNCCheck.html,VAL:" + dir / "result\\HTML\\DATA\\ResultNCCheck.html,;"),
            std::string::npos);
  EXPECT_NE(prm.find("CAT:PSD_cUlbray,VAL:PASSED,;"), std::string::npos);
  int copied = 0;
  for (const auto& e : std::filesystem::directory_iterator(kImages)) {
    const std::string name = e.path().filename().string();
    EXPECT_EQ(ts::ReadText(dir / "result/HTML/DATA/IMAGES/" + name), ts::ReadText(e.path().string())) << name;
    ++copied;
  }
  EXPECT_GE(copied, 28);

  // Over an existing tree: nothing new, the same parameters.
  r = ts::Run(kProgram, {dir.path(), "backup/", "out", "again"}, dir.path());
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(ts::Unsealed(ts::ReadText(dir / "backup/again_PrjParam.txt")), ts::Unsealed(prm));
}

// The checks and the pages that follow write into the result folder: an
// earlier run's top page must not stand over them if the run stops first.
TEST_F(UlbrayRun, EarlierRunsTopPageGoesBeforeTheFolderIsWrittenInto) {
  ts::WriteText(dir / "result/HTML/Result.html", "an earlier run's top page");
  ts::WriteText(dir / "result/HTML/DATA/ResultNCCheck.html", "an earlier run's check page");
  ts::RunResult r = Run();
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "result/HTML/Result.html"));
  EXPECT_TRUE(std::filesystem::exists(dir / "result/HTML/DATA/ResultNCCheck.html"));

  // A top page that cannot be removed ends the step, with the reason.
  std::filesystem::create_directories(dir / "result/HTML/Result.html/blocker");
  r = ts::Run(kProgram, {dir.path(), "backup/", "in", "again"}, dir.path());
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("result/HTML/Result.html: Is a directory"), std::string::npos) << r.err;
  EXPECT_FALSE(fixture::AnyListFile(dir / "backup/", "again"));
}

TEST_F(UlbrayRun, ResultFolderThatCannotBeMadeEndsTheStepWithoutSaving) {
  ts::Edit(dir / "backup/in_PrjParam.txt", "result\\", "gone\\result\\");
  ts::SealStage(dir / "backup/", "in");
  ts::RunResult r = Run();
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("gone/result/: No such file or directory"), std::string::npos) << r.err;
  EXPECT_FALSE(fixture::AnyListFile(dir / "backup/", "out"));
}

// A stage whose ResultPath leaves the project folder (edited after the
// project parameter step refused none) makes nothing outside it.
TEST_F(UlbrayRun, AResultPathLeavingTheProjectFolderEndsTheStepWithoutWritingThere) {
  const std::string outside = std::filesystem::path(dir.path()).parent_path().filename().string() + "-outside";
  cUnit* prm = cUnit2File::Load(dir / "backup/in_PrjParam.txt");
  prm->SetData(ResultPath, "..\\" + outside + "\\");
  ASSERT_TRUE(cUnit2File::Save(prm, dir / "backup/in_PrjParam.txt", ""));
  ts::SealStage(dir / "backup/", "in");
  ts::RunResult r = Run();
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("ulbray: the result folder ResultPath \"..\\" + outside + "\\\" of the project "
                       "parameters leaves the project folder"),
            std::string::npos)
      << r.err;
  EXPECT_FALSE(std::filesystem::exists(dir / ("../" + outside)));
  EXPECT_FALSE(fixture::AnyListFile(dir / "backup/", "out"));
}

TEST_F(UlbrayRun, BitmapThatCannotBeCopiedEndsTheStepWithoutSaving) {
  ts::WriteText(dir / "result/HTML/DATA/IMAGES/A_res_yoko_40x25.bmp/blocker", "");
  ts::RunResult r = Run();
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("A_res_yoko_40x25.bmp"), std::string::npos) << r.err;
  EXPECT_FALSE(fixture::AnyListFile(dir / "backup/", "out"));
}

// The first step records the programs' folder; the preparation steps run
// one after another on its output, as the runner starts them, and the output
// preparation finds the bitmaps installed beside the programs.
TEST(PreparationChain, RunsOnTheFirstStepsOutputAndFindsTheInstalledBitmaps) {
  ts::TempDir dir;
  ts::WriteText(dir / "board.prj", "");
  const std::string bin = std::string(TARVEX_BIN_DIR) + "/";
  ts::RunResult r = ts::Run(bin + "wextor", {dir / "board.prj", "wextor"});
  ASSERT_EQ(r.code, 0) << r.err;
  // The project-parameter step would add the result folder.
  std::string prm = ts::Unsealed(ts::ReadText(dir / "backup/wextor_PrjParam.txt"));
  prm += "UnitACT:NON,InfoNumber:11,ACT:NotHit,CAT:ResultPath,VAL:result\\,;\n";
  ts::WriteText(dir / "backup/wextor_PrjParam.txt", prm);
  ts::SealStage(dir / "backup/", "wextor");
  const char* chain[] = {"wextor", "mabrick", "trellick", "ulbray"};
  for (int i = 1; i < 4; ++i) {
    r = ts::Run(bin + chain[i], {dir.path(), "backup/", chain[i - 1], chain[i]});
    ASSERT_EQ(r.code, 0) << chain[i] << ": " << r.err;
  }
  EXPECT_EQ(ts::ReadText(dir / "result/HTML/DATA/IMAGES/A_gnd_yoko_migi_60x25.bmp"),
            ts::ReadText(kImages + "A_gnd_yoko_migi_60x25.bmp"));
  EXPECT_NE(ts::ReadText(dir / "backup/ulbray_PrjParam.txt").find("CAT:PSD_cUlbray,VAL:PASSED,;"),
            std::string::npos);
}

}  // namespace
