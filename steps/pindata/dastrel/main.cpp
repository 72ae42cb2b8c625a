// The pin assignment program: loads the model, attaches the device pin data,
// and saves the model for the regulator analysis.
#include "core/step_frame.h"
#include "steps/pindata/dastrel/pin_assign.h"

int main(int argc, char** argv) {
  return RunFramedStep("dastrel", argc, argv, [](cModel& m) { return DastrelWork(m); });
}
