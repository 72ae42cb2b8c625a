// The entry point of fennick: the common step frame around its work.
#include "core/step_frame.h"
#include "steps/analysis/fennick/power_search.h"

int main(int argc, char** argv) {
  return RunFramedStep("fennick", argc, argv, [](cModel& m) { return FennickWork(m); });
}
