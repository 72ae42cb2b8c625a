// The host runner: starts the step programs of a check run one after another
// in their order, each with its folder parts and prefixes, under the
// project's lock, and stops at the first step that fails or whose program is
// missing.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace runner {

// The step programs in the order of a run, the first step first. The last
// one writes the result pages.
const std::vector<std::string>& StepOrder();

// Whether the project file at `path` (file-system path) names an input: a
// line that starts with "[+]", or holds it behind blanks or a byte-order
// mark, which the file-list step then refuses naming the line. The steps
// read no "[include]" line of a project file, so such a line names none. An
// empty, binary or other text file names none, and a run on it would only
// fail after writing a backup folder.
bool NamesAnInput(const std::string& path);

struct StepCall {
  std::string program;
  std::vector<std::string> args;
};

// The calls of a run on the project file `project` (an absolute file-system
// path). The first step gets the project file and its prefix; every later
// step gets the project folder, "backup/", the prefix of the step before it
// and its own name as its prefix, so every stage stays on disk.
std::vector<StepCall> PlanRun(const std::string& project);

// The backup folder of a planned run (file-system path, ending with "/").
std::string RunBackupFolder(const std::vector<StepCall>& calls);

// Exit codes of the runner. A run stopped by SIGINT or SIGTERM ends as its
// step ended instead.
enum ExitCode { kDone = 0, kStepFailed = 1, kWrongUse = 2, kStepMissing = 3 };

// How a started program ended.
struct StepEnd {
  bool started = false;
  int start_error = 0;  // errno when it could not be started
  int code = 0;         // its exit code, when it exited
  int signal = 0;       // the signal that ended it, 0 when it exited
  long peak_kb = 0;     // its peak resident memory
  bool Passed() const { return started && signal == 0 && code == 0; }
};

// "exit code 4", "killed by signal 9 (KILL)" or "could not be started: ...".
std::string DescribeEnd(const StepEnd& end);

// Starts a program with its arguments (no shell), with the runner's own
// standard streams, and waits for it. The program ends when the runner ends,
// and SIGINT and SIGTERM that reach the runner are passed on to it (see
// RunSteps). `lock_fd`, when not -1, is the project lock the runner holds,
// handed to the program.
StepEnd RunProgram(const std::string& program, const std::vector<std::string>& args, int lock_fd);

// Runs `calls` from `bin_dir`, up to and including `stop_after` (all when
// empty), printing each step as it starts, and the time it took and its peak
// memory (resident set) on `log`. Returns the runner's exit code. SIGINT and
// SIGTERM to the runner are passed on to the running step; the run then stops
// and the runner ends as the step did.
int RunSteps(const std::vector<StepCall>& calls, const std::string& bin_dir, const std::string& stop_after,
             int lock_fd, std::ostream& log);

// The top result page of a run that ended with its page step: read from the
// project parameters that step saved, as a plain absolute path. "" when
// there is none on disk.
std::string ResultPage(const std::vector<StepCall>& calls);

// Removes the top result page of the run before, once this run holds the
// project's lock and before its first step: a run that fails, is stopped or
// ends early then leaves no top page that reads as its own. The page is the
// one the earlier page step's saved parameters name below their project
// folder, taken at the same place below this project's folder (a project
// copied or moved keeps it there), and only when that stage is whole and
// the page is a "Result.html" in a folder inside the project; otherwise
// nothing is touched or said (the steps name a stage they refuse). False,
// after the line on `log` that names the page and why, when it is there
// and cannot be removed.
bool RemoveEarlierTopPage(const std::vector<StepCall>& calls, std::ostream& log);

}  // namespace runner
