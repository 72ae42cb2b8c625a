// The netlist step: reads the project's netlists into units and connections.
#include "core/step_frame.h"
#include "steps/convert/quarrow/quarrow.h"

int main(int argc, char** argv) {
  return RunFramedStep("quarrow", argc, argv, [](cModel& m) {
    return cQuarrow()._link(m.FileList, m.UA, m.CA, m.PrjParam) ? 0 : 1;
  });
}
