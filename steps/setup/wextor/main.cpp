// The program that starts every check run: wextor <project file> <prefix>.
#include <string>

#include "core/step_frame.h"
#include "platform/platform.h"
#include "steps/setup/wextor/wextor.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    platform::ConsoleErr("usage: wextor <project file> <prefix>\n");
    return 2;
  }
  // Checked as the system names them, before anything is converted or made.
  const std::string project = WithoutHostQuotes(argv[1]);
  // Empty (or a host's quotes around nothing), the path would make the
  // working folder a project and put a backup folder in it.
  if (project.empty()) {
    platform::ConsoleErr("wextor: the project file path is empty\nusage: wextor <project file> <prefix>\n");
    return 2;
  }
  const std::string os_project = project[0] == '/' ? project : platform::CurrentOsFolder() + "/" + project;
  if (!PathKeepsItsName("wextor", os_project, "the project file path") ||
      !PathKeepsItsName("wextor", platform::OwnProgramOsPath(), "the program path") ||
      !PrefixIsAName("wextor", argv[2], "the prefix"))
    return 1;
  std::string args[3];
  for (int i = 1; i <= 2; ++i) {
    const char* arg = i == 1 ? project.c_str() : argv[i];
    if (!platform::ArgToCp932(arg, args[i])) {
      platform::MessageBox("Error", std::string("argument cannot be converted: ") + arg);
      return 2;
    }
  }
  // argv[0] is whatever the shell was given (a bare name when found through
  // PATH); the program's folder must be its real one for DATA to be found.
  std::string app = platform::OwnProgramPath();
  if (app.empty()) platform::ArgToCp932(argv[0], app);
  return Wextor(app, args[1], args[2], platform::CurrentFolder());
}
