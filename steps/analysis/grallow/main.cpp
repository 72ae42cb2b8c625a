// The entry point of grallow: the common step frame around its work.
#include "core/step_frame.h"
#include "steps/analysis/grallow/signal_search.h"

int main(int argc, char** argv) {
  return RunFramedStep("grallow", argc, argv, [](cModel& m) { return GrallowWork(m); });
}
