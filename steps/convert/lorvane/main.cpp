// The bill-of-materials step: merges the project's bills of materials into
// its parts and pins.
#include "core/step_frame.h"
#include "steps/convert/lorvane/lorvane.h"

int main(int argc, char** argv) {
  return RunFramedStep("lorvane", argc, argv, [](cModel& m) {
    return cLorvane().Conv(m.FileList, m.UA, m.PrjParam) ? 0 : 1;
  });
}
