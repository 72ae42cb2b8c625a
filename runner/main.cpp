// tarvex: runs a whole check on a project file by starting the step programs
// that lie beside it, in their order, under the project's lock.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include "core/list_text.h"
#include "platform/platform.h"
#include "platform/project_lock.h"
#include "runner/runner.h"

namespace {

void PrintUsage(std::ostream& out) {
  out << "usage: tarvex [--stop-after STEP] <project file>\n"
         "       tarvex --help | --version\n"
         "\n"
         "Checks the circuit board design that the project file describes: starts the\n"
         "step programs that lie beside tarvex, in their order, and stops at the first\n"
         "that fails. Each step saves the model into backup/ beside the project file\n"
         "(list files named after the step); the result pages go into the result\n"
         "folder that the project file names, with the top page HTML/Result.html.\n"
         "One run at a time per project.\n"
         "\n"
         "  --stop-after STEP   end the run after STEP, to look at the model there\n"
         "  -h, --help          show this text\n"
         "  --version           show the name and version\n"
         "\n"
         "steps, in the order of a run:";
  for (const std::string& s : runner::StepOrder()) out << " " << s;
  out << "\n"
         "\n"
         "exit codes:\n"
         "  0  the run finished (or stopped after STEP as asked)\n"
         "  1  a step failed, or another run is checking the project\n"
         "  2  wrong use: an unknown option, or no project file\n"
         "  3  a step's program is missing beside tarvex\n"
         "A run stopped with Ctrl-C or SIGTERM ends as its step ended.\n";
}

// The line that says what is wrong comes first: a usage alone leaves the
// user to guess which argument was refused.
int WrongUse(const std::string& what) {
  std::cerr << "tarvex: " << what << "\n";
  PrintUsage(std::cerr);
  return runner::kWrongUse;
}

// Refuses what is not a project file before anything is written: a folder
// given here would have the first step make backup/ beside it, and a file
// that names no input would leave a backup folder and fail later.
bool IsProjectFile(const std::string& path) {
  // A line end or TAB in a refused name is written out, so that a name that
  // looks right on the terminal is seen to hold one.
  const std::string shown = ShownListText(path);
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    std::cerr << "tarvex: the project file cannot be read: " << shown << ": " << std::strerror(errno) << "\n";
    return false;
  }
  if (S_ISDIR(st.st_mode)) {
    std::cerr << "tarvex: " << shown << " is a folder, not a project file\n";
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    std::cerr << "tarvex: " << shown << " is not a regular file, so not a project file\n";
    return false;
  }
  if (access(path.c_str(), R_OK) != 0) {
    std::cerr << "tarvex: the project file cannot be read: " << shown << ": " << std::strerror(errno) << "\n";
    return false;
  }
  if (!runner::NamesAnInput(path)) {
    std::cerr << "tarvex: " << shown << " names no input file (no [+] line), so it is not a project file\n";
    return false;
  }
  return true;
}

// Locks the project before the first step writes into it; the steps work
// under this lock. The backup folder is left to the first step, which
// refuses a path before it makes anything; one made for the lock file goes
// again when nothing else is put in it (RemoveUnusedBackup). False, after
// the line that says why, when the project cannot be locked.
bool LockRun(const std::string& backup, platform::ProjectLock& lock) {
  lock = platform::LockProject(backup);
  if (lock.state == platform::LockState::kHeld) return true;
  std::cerr << "tarvex: " << platform::LockFailureText(lock)
            << (lock.state == platform::LockState::kBusy ? "; this run changed nothing\n" : "\n");
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::string project, stop_after;
  const std::string stop_option = "--stop-after";
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "-h" || a == "--help") {
      PrintUsage(std::cout);
      return runner::kDone;
    }
    if (a == "--version") {
      std::cout << "tarvex " << TARVEX_VERSION << "\n";
      return runner::kDone;
    }
    if (a == stop_option && i + 1 < argc && *argv[i + 1]) {
      stop_after = argv[++i];
    } else if (a == stop_option || a == stop_option + "=") {
      return WrongUse(stop_option + " needs the name of a step");
    } else if (a.rfind(stop_option + "=", 0) == 0) {
      stop_after = a.substr(stop_option.size() + 1);
    } else if (a.size() > 1 && a[0] == '-') {
      return WrongUse("unknown option " + ShownListText(a));
    } else if (!project.empty()) {
      return WrongUse("one project file at a time: " + ShownListText(project) + " and " + ShownListText(a));
    } else {
      project = a;
    }
  }
  const auto& order = runner::StepOrder();
  if (project.empty()) return WrongUse("the project file is missing");
  if (!stop_after.empty() && std::find(order.begin(), order.end(), stop_after) == order.end())
    return WrongUse("no step is named " + ShownListText(stop_after));
  if (!IsProjectFile(project)) return runner::kWrongUse;
  if (project[0] != '/') {
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd)) {
      std::cerr << "tarvex: the current folder cannot be read\n";
      return runner::kWrongUse;
    }
    project = std::string(cwd) + "/" + project;
  }
  // The programs lie beside the runner, whatever folder it was started from.
  // Its folder is taken as the system names it: through CP932 and back a
  // yen sign would turn into "/" and name the programs of another folder.
  // The first step refuses such a folder, naming the characters.
  std::string bin_dir;
  const std::string self = platform::OwnProgramOsPath();
  if (self.empty()) {
    std::cerr << "tarvex: the runner's own folder cannot be found\n";
    return runner::kWrongUse;
  }
  bin_dir = self.substr(0, self.find_last_of('/'));

  const std::vector<runner::StepCall> calls = runner::PlanRun(project);
  platform::ProjectLock lock;
  if (!LockRun(runner::RunBackupFolder(calls), lock)) {
    platform::RemoveUnusedBackup(lock);
    return runner::kStepFailed;
  }
  if (!runner::RemoveEarlierTopPage(calls, std::cerr)) {
    platform::RemoveUnusedBackup(lock);
    return runner::kStepFailed;
  }
  const int code = runner::RunSteps(calls, bin_dir, stop_after, lock.fd, std::cout);
  platform::RemoveUnusedBackup(lock);
  if (code == runner::kDone && (stop_after.empty() || stop_after == order.back())) {
    const std::string page = runner::ResultPage(calls);
    if (!page.empty()) std::cout << "Result page: " << page << std::endl;
  }
  return code;
}
