// The entry point of velmora: the common step frame around the device judging.
#include "core/step_frame.h"
#include "steps/judge/velmora/velmora.h"

int main(int argc, char** argv) {
  return RunFramedStep("velmora", argc, argv, [](cModel& m) { return VelmoraWork(m); });
}
