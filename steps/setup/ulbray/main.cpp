// The entry point of ulbray: the common step frame around its work.
#include "core/step_frame.h"
#include "steps/setup/ulbray/output_prep.h"

int main(int argc, char** argv) {
  return RunFramedStep("ulbray", argc, argv, [](cModel& m) { return UlbrayWork(m); });
}
