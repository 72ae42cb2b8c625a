// The sample board project through the runner up to the power-input
// evaluation, then the judge and output preparation and the whole-design
// checks on what it saved: the checks run on a converted real design.
#include <gtest/gtest.h>

#include "core/keys.h"
#include "core/list_files.h"
#include "steps/checks/judge/design_checks.h"
#include "tests/support/testsupport.h"

namespace {

std::string Bin(const char* program) { return std::string(TARVEX_BIN_DIR) + "/" + program; }

TEST(SampleRun, WholeDesignChecksOnTheSampleProject) {
  ts::TempDir dir;
  ts::CopySample(dir / "sample");
  ts::RunResult r = ts::Run(Bin("tarvex"), {"--stop-after", "vintrel", "sample/board.prj"}, dir.path());
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  const std::string folder = dir / "sample/";
  // The device judging only adds records before the checks' own; the
  // runner takes it in once it is built.
  std::string prev = "vintrel";
  for (const char* step : {"trellick", "ulbray", "judge"}) {
    r = ts::Run(Bin(step), {folder, "backup/", prev, step});
    ASSERT_EQ(r.code, 0) << step << ": " << r.err;
    prev = step;
  }

  cUnitList* all = cUL2File::Load(folder + "backup/judge_AllResultList.txt");
  ASSERT_GE(all->count, 5);
  cULPart* p = all->last;
  for (int i = 1; i < 5; ++i) p = p->prev;
  for (const cCheckText* check : {&kGNDMultText, &kNCCheckText, &kPowShortText, &kIOCheckText, &kInputNCText}) {
    cUnit* record = p->unit;
    EXPECT_EQ(record->GetData(R_TITLE), check->title);
    EXPECT_EQ(record->GetData(R_CATEGORY), ALL);
    const std::string page = record->GetData(Linked).substr(std::string(PH_DATA_DIR).size());
    EXPECT_TRUE(ts::Exists(folder + "result/HTML/DATA/" + page)) << page;
    p = p->next;
  }
  // The sample leaves unconnected pins, as most boards do.
  EXPECT_EQ(all->last->prev->prev->prev->unit->GetData(R_JUDGE), Warning);
  cUnit* prm = cUnit2File::Load(folder + "backup/judge_PrjParam.txt");
  EXPECT_EQ(prm->GetData(std::string(PSD_) + "cJudge"), PASSED);
}

}  // namespace
