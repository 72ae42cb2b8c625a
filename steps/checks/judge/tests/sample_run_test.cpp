// The sample board project through the runner up to the whole-design
// checks: the checks run on a converted, searched and judged real design.
#include <gtest/gtest.h>

#include "core/keys.h"
#include "core/list_files.h"
#include "steps/checks/judge/design_checks.h"
#include "tests/support/testsupport.h"

namespace {

TEST(SampleRun, WholeDesignChecksOnTheSampleProject) {
  ts::TempDir dir;
  ts::CopySample(dir / "sample");
  ts::RunResult r =
      ts::Run(std::string(TARVEX_BIN_DIR) + "/tarvex", {"--stop-after", "judge", "sample/board.prj"}, dir.path());
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("step 17/18 judge done"), std::string::npos) << r.out;
  const std::string folder = dir / "sample/";

  cUnitList* all = cUL2File::Load(folder + "backup/judge_AllResultList.txt");
  // The device judging's results come first, the five check records last.
  ASSERT_GT(all->count, 5);
  EXPECT_NE(all->first->next->unit->GetData(R_CATEGORY), ALL);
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
