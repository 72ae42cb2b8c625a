// The entry point of corvish: the common step frame around the result pages.
#include "core/step_frame.h"
#include "steps/result/corvish/corvish.h"

int main(int argc, char** argv) {
  cTopPage top;
  return RunFramedStep(
      "corvish", argc, argv, [&](cModel& m) { return CorvishWork(m, top); }, [&] { return WriteTopPage(top); });
}
