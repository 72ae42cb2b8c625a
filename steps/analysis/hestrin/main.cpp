// The entry point of hestrin: the common step frame around its work.
#include "core/step_frame.h"
#include "steps/analysis/hestrin/regulator_analysis.h"

int main(int argc, char** argv) {
  return RunFramedStep("hestrin", argc, argv, [](cModel& m) { return HestrinWork(m); });
}
