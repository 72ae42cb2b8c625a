// The entry point of vintrel: the common step frame around its work.
#include "core/step_frame.h"
#include "steps/analysis/vintrel/power_input_eval.h"

int main(int argc, char** argv) {
  return RunFramedStep("vintrel", argc, argv, [](cModel& m) { return VintrelWork(m); });
}
