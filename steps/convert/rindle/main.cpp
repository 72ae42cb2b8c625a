// The project-parameter step program: project file settings to parameters.
#include "core/step_frame.h"
#include "steps/convert/rindle/rindle.h"

int main(int argc, char** argv) {
  return RunFramedStep("rindle", argc, argv, [](cModel& m) { return Rindle(m.FileList, m.PrjParam); });
}
