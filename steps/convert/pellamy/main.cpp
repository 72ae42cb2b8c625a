// The user-database step program: loads the model, completes parts and pins
// from the user's device databases, and saves the model for the next step.
#include "core/step_frame.h"
#include "steps/convert/pellamy/pellamy.h"

int main(int argc, char** argv) {
  return RunFramedStep("pellamy", argc, argv, [](cModel& m) { return cPellamy::Work(m); });
}
