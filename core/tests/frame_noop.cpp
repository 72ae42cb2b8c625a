// A framed step that does no work of its own, for testing the frame. With
// FRAME_NOOP_THROWS set its work throws instead: "memory" std::bad_alloc,
// "error" a std::runtime_error of two lines, anything else an int.
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>

#include "core/step_frame.h"

int main(int argc, char** argv) {
  return RunFramedStep("kibbel", argc, argv, [](cModel&) {
    const char* what = std::getenv("FRAME_NOOP_THROWS");
    if (!what) return 0;
    if (std::string(what) == "memory") throw std::bad_alloc();
    if (std::string(what) == "error") throw std::runtime_error("first line\nsecond line");
    throw 42;
  });
}
