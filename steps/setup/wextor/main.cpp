// The program that starts every check run: wextor <project file> <prefix>.
#include <string>

#include "platform/platform.h"
#include "steps/setup/wextor/wextor.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    platform::ConsoleErr("usage: wextor <project file> <prefix>\n");
    return 2;
  }
  std::string args[3];
  for (int i = 1; i <= 2; ++i) {
    if (!platform::ArgToCp932(argv[i], args[i])) {
      platform::MessageBox("Error", std::string("argument cannot be converted: ") + argv[i]);
      return 2;
    }
  }
  // argv[0] is whatever the shell was given (a bare name when found through
  // PATH); the program's folder must be its real one for DATA to be found.
  std::string app = platform::OwnProgramPath();
  if (app.empty()) platform::ArgToCp932(argv[0], app);
  return Wextor(app, args[1], args[2], platform::CurrentFolder());
}
