// The entry point of judge: the common step frame around the whole-design
// checks.
#include "core/step_frame.h"
#include "steps/checks/judge/judge.h"

int main(int argc, char** argv) {
  return RunFramedStep("judge", argc, argv, [](cModel& m) { return JudgeMain(m); });
}
