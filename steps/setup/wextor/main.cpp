// The program that starts every check run: wextor <project file> <prefix>.
#include <string>

#include "platform/platform.h"
#include "steps/setup/wextor/wextor.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    platform::ConsoleErr("usage: wextor <project file> <prefix>\n");
    return 2;
  }
  // Checked as the system names them, before anything is converted or made.
  const std::string project = argv[1];
  const std::string os_project =
      !project.empty() && project[0] == '/' ? project : platform::CurrentOsFolder() + "/" + project;
  if (!PathKeepsItsName(os_project, "the project file path") ||
      !PathKeepsItsName(platform::OwnProgramOsPath(), "the program path"))
    return 1;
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
