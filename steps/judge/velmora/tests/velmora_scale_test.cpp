// The device judging on a large generated board: the paths of a pin are
// looked up, never searched for in the whole path list, so the work grows
// with the board and not with its square.
#include <gtest/gtest.h>

#include "core/keys.h"
#include "core/project.h"
#include "core/text.h"
#include "steps/judge/velmora/velmora.h"
#include "tests/support/testsupport.h"
#include "tools/modelgen/judge_load.h"
#include "tools/modelgen/model_gen.h"

namespace {

// At 6,000 parts: 60,000 pins and about 28,000 paths. Without a walk of the
// path list per pin it takes about eight times the CPU time of 750 parts, not
// sixty-four.
TEST(VelmoraScale, LargeBoardIsJudgedWithoutAWalkPerPin) {
  int results = 0;
  std::string hub_terms;
  auto work = [&](int parts) {
    cModel m;
    GenerateModel(m, parts, "/tmp/");
    cPrjCtrl::LinkCon2UA(m.UA, m.CA);
    AddJudgeLoad(m);
    const double start = ts::CpuSeconds();
    EXPECT_EQ(VelmoraWork(m), 0);
    const double seconds = ts::CpuSeconds() - start;
    results = m.AllResultList->count;
    hub_terms = m.UA->SearchUnit(KEY, "B.IC3.10")->GetData(R_TERMS);
    return seconds;
  };
  EXPECT_LT(ts::EightfoldGrowth(750, work), ts::kLinearGrowth);
  EXPECT_GT(results, 5000);
  // The hub pin lies on one path per IC part and sees every one of them.
  EXPECT_EQ(CountStr(hub_terms, "io-IC|"), 6000 / 5);
}

}  // namespace
