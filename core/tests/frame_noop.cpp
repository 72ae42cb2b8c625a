// A framed step that does no work of its own, for testing the frame.
#include "core/step_frame.h"

int main(int argc, char** argv) {
  return RunFramedStep("kibbel", argc, argv, [](cModel&) { return 0; });
}
