// The entry point of trellick: the common step frame around its work.
#include "core/step_frame.h"
#include "steps/setup/trellick/judge_prep.h"

int main(int argc, char** argv) {
  return RunFramedStep("trellick", argc, argv, [](cModel& m) { return TrellickWork(m); });
}
