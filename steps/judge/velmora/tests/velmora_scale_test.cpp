// The device judging on a large generated board: the paths of a pin are
// looked up, never searched for in the whole path list, so the work grows
// with the board and not with its square.
#include <gtest/gtest.h>

#include <chrono>

#include "core/keys.h"
#include "core/project.h"
#include "core/text.h"
#include "steps/judge/velmora/velmora.h"
#include "tools/modelgen/judge_load.h"
#include "tools/modelgen/model_gen.h"

namespace {

TEST(VelmoraScale, LargeBoardIsJudgedWithoutAWalkPerPin) {
  cModel m;
  GenerateModel(m, 3000, "/tmp/");  // 30,000 pins, about 14,000 paths
  cPrjCtrl::LinkCon2UA(m.UA, m.CA);
  AddJudgeLoad(m);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(VelmoraWork(m), 0);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // About a quarter of a second here; a walk of the path list per pin takes
  // many minutes.
  EXPECT_LT(seconds, 10.0);  // loose: the suite runs in parallel on small CI machines
  EXPECT_GT(m.AllResultList->count, 5000);
  // The hub pin lies on one path per IC part and sees every one of them.
  EXPECT_EQ(CountStr(m.UA->SearchUnit(KEY, "B.IC3.10")->GetData(R_TERMS), "io-IC|"), 3000 / 5);
}

}  // namespace
