// The other-file step: adds the connections, rules and library data of the
// project's other files and library files.
#include "core/step_frame.h"
#include "steps/convert/nostrel/nostrel.h"

int main(int argc, char** argv) {
  return RunFramedStep("nostrel", argc, argv, [](cModel& m) {
    return cNostrel()._link(m.PrjParam, m.FileList, m.UA, m.CA, m.RuleList) ? 0 : 1;
  });
}
