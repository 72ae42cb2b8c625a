// The entry point of mabrick: the common step frame around its work.
#include "core/step_frame.h"
#include "steps/setup/mabrick/analysis_prep.h"

int main(int argc, char** argv) {
  return RunFramedStep("mabrick", argc, argv, [](cModel& m) { return MabrickWork(m); });
}
