// A framed step that does no work of its own, for testing the frame. With
// FRAME_NOOP_THROWS set its work throws instead: "memory" std::bad_alloc,
// "error" a std::runtime_error of two lines, anything else an int. With
// FRAME_NOOP_ENDS set it ends before the frame stands, as no handler
// catches: "memory" by std::bad_alloc, "error" by a std::runtime_error,
// "terminate" by std::terminate with no exception.
#include <cstdlib>
#include <exception>
#include <new>
#include <stdexcept>
#include <string>

#include "core/step_frame.h"

namespace {

void ThrowOutside(const std::string& how) noexcept(false) {
  if (how == "memory") throw std::bad_alloc();
  if (how == "error") throw std::runtime_error("first line\nsecond line");
  std::terminate();
}

// An exception out of a function that may throw none ends the program
// through the terminate handler, with the exception in flight.
void EndOutsideTheFrame(const std::string& how) noexcept { ThrowOutside(how); }

}  // namespace

int main(int argc, char** argv) {
  if (const char* how = std::getenv("FRAME_NOOP_ENDS")) EndOutsideTheFrame(how);
  return RunFramedStep("kibbel", argc, argv, [](cModel&) {
    const char* what = std::getenv("FRAME_NOOP_THROWS");
    if (!what) return 0;
    if (std::string(what) == "memory") throw std::bad_alloc();
    if (std::string(what) == "error") throw std::runtime_error("first line\nsecond line");
    throw 42;
  });
}
