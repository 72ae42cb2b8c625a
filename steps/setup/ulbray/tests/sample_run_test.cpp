// The sample board project through the runner up to the analysis
// preparation, then the judge and output preparation on what it saved: the
// preparation steps work on a converted real-size design, not only on
// hand-written fixtures.
#include <gtest/gtest.h>

#include "core/keys.h"
#include "core/list_files.h"
#include "tests/support/testsupport.h"

namespace {

std::string Bin(const char* program) { return std::string(TARVEX_BIN_DIR) + "/" + program; }

TEST(SampleRun, PreparationStepsOnTheSampleProject) {
  ts::TempDir dir;
  ts::CopySample(dir / "sample");
  ts::RunResult r = ts::Run(Bin("tarvex"), {"--stop-after", "mabrick", "sample/board.prj"}, dir.path());
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  const std::string folder = dir / "sample/";
  r = ts::Run(Bin("trellick"), {folder, "backup/", "mabrick", "trellick"});
  ASSERT_EQ(r.code, 0) << r.err;
  r = ts::Run(Bin("ulbray"), {folder, "backup/", "trellick", "ulbray"});
  ASSERT_EQ(r.code, 0) << r.err;

  cUnitList* ua = cUL2File::Load(folder + "backup/ulbray_UnitList.txt");
  cUnit* u4 = ua->SearchUnit(KEY, "B1.IC4");
  int pins = 0;
  for (cULPart* p = ua->first->next; p; p = p->next)
    if (p->unit->Is(DEVKEY, "B1.IC4") && p->unit->Is(TYPE, Pin)) ++pins;
  EXPECT_EQ(u4->GetData(PinCount), std::to_string(pins));               // analysis preparation
  EXPECT_NE(u4->GetData(CF_OB_PINLIST), NotHit);
  EXPECT_EQ(u4->GetData(Linked), "($DATA_DIR)EachDevice_B1.IC4.html");   // judge preparation
  EXPECT_EQ(u4->GetData(SymbolFile), "($DATA_DIR)($IMAGE_DIR)" + std::string(BMP_IC));
  cUnit* prm = cUnit2File::Load(folder + "backup/ulbray_PrjParam.txt");
  EXPECT_EQ(prm->GetData(std::string(PSD_) + "cUlbray"), PASSED);       // output preparation
  EXPECT_TRUE(ts::Exists(folder + "result/HTML/DATA/IMAGES/" + BMP_IC));
}

}  // namespace
