// tarvex: runs a whole check on a project file by starting the step programs
// that lie beside it, in their order.
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <string>

#include "platform/platform.h"
#include "platform/runner/runner.h"

namespace {

int Usage() {
  std::cerr << "usage: tarvex [--stop-after STEP] <project file>\n"
               "steps, in the order of a run:";
  for (const std::string& s : runner::StepOrder()) std::cerr << " " << s;
  std::cerr << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string project, stop_after;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--stop-after" && i + 1 < argc) {
      stop_after = argv[++i];
    } else if (a.rfind("--", 0) == 0 || !project.empty()) {
      return Usage();
    } else {
      project = a;
    }
  }
  const auto& order = runner::StepOrder();
  if (project.empty()) return Usage();
  if (!stop_after.empty() && std::find(order.begin(), order.end(), stop_after) == order.end()) {
    std::cerr << "tarvex: no step is named " << stop_after << "\n";
    return Usage();
  }
  if (project[0] != '/') {
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd)) {
      std::cerr << "tarvex: the current folder cannot be read\n";
      return 2;
    }
    project = std::string(cwd) + "/" + project;
  }
  if (access(project.c_str(), R_OK) != 0) {
    std::cerr << "tarvex: the project file cannot be read: " << project << "\n";
    return 2;
  }
  // The programs lie beside the runner, whatever folder it was started from.
  std::string self, bin_dir;
  if (!platform::OsPath(platform::OwnProgramPath(), self) || self.empty()) {
    std::cerr << "tarvex: the runner's own folder cannot be found\n";
    return 2;
  }
  bin_dir = self.substr(0, self.find_last_of('/'));
  return static_cast<int>(runner::RunSteps(runner::PlanRun(project), bin_dir, stop_after, std::cout));
}
