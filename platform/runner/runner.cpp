// The host runner's plan and run loop.
#include "platform/runner/runner.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

// Plans a run as a list of program calls and works through it one child process at a time. PlanRun
// pairs the names from StepOrder with their arguments; RunSteps looks for each name in the program
// folder and hands it to RunProgram, which blocks until the child has ended. Steps share nothing
// in memory: each later one gets the prefix of the step before it. The children inherit the
// runner's environment through `environ`.
extern char** environ;

namespace runner {

const std::vector<std::string>& StepOrder() {
  static const std::vector<std::string> order = {
      "wextor",  "kibbel",  "rindle",  "quarrow",  "lorvane", "nostrel",
      "pellamy", "mabrick", "dastrel", "hestrin",  "fennick", "grallow",
      "vintrel", "trellick", "velmora", "ulbray",  "judge",   "corvish"};
  return order;
}

std::vector<StepCall> PlanRun(const std::string& project) {
  // The closing slash stays: "/p/board.prj" gives "/p/". With no slash, npos + 1 wraps to 0 and
  // the folder is empty.
  std::string folder = project.substr(0, project.find_last_of('/') + 1);
  std::vector<StepCall> calls;
  const std::vector<std::string>& order = StepOrder();
  calls.push_back({order[0], {project, order[0]}});
  for (size_t i = 1; i < order.size(); ++i)
    calls.push_back({order[i], {folder, "backup/", order[i - 1], order[i]}});
  return calls;
}

int RunProgram(const std::string& program, const std::vector<std::string>& args, long* peak_kb) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  // posix_spawn returns its error instead of setting errno, and does not search PATH.
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  struct rusage usage {};
  // wait4 reports the usage of this one child; RUSAGE_CHILDREN would give the largest of all
  // children so far.
  if (wait4(pid, &status, 0, &usage) != pid) return -1;
  if (peak_kb) *peak_kb = usage.ru_maxrss;
  // A child killed by SIGKILL (9) gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

namespace {

std::string Seconds(std::chrono::steady_clock::duration d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f s", std::chrono::duration<double>(d).count());
  return buf;
}

std::string Megabytes(long kb) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f MB", kb / 1024.0);
  return buf;
}

}  // namespace

Outcome RunSteps(const std::vector<StepCall>& calls, const std::string& bin_dir,
                 const std::string& stop_after, std::ostream& log) {
  const std::string total = std::to_string(calls.size());
  for (size_t i = 0; i < calls.size(); ++i) {
    const StepCall& c = calls[i];
    const std::string step = "step " + std::to_string(i + 1) + "/" + total + " " + c.program;
    const std::string path = bin_dir + "/" + c.program;
    // Checked before the start so that a missing program gets its own outcome; `i` is then also
    // the number of steps done.
    if (access(path.c_str(), X_OK) != 0) {
      log << "tarvex: " << step << " is missing (no program " << path
          << "); the run stops here after " << i << " of " << total << " steps." << std::endl;
      return Outcome::kStepMissing;
    }
    // std::endl flushes, so this line comes out before anything the child prints.
    log << "tarvex: " << step << " starts" << std::endl;
    auto start = std::chrono::steady_clock::now();
    long peak_kb = 0;
    int code = RunProgram(path, c.args, &peak_kb);
    std::string took = Seconds(std::chrono::steady_clock::now() - start);
    if (code != 0) {
      log << "tarvex: " << step << " failed ("
          << (code < 0 ? std::string("could not be started") : "exit code " + std::to_string(code))
          << ", " << took << "); the run stops here." << std::endl;
      return Outcome::kStepFailed;
    }
    log << "tarvex: " << step << " done in " << took << ", peak memory " << Megabytes(peak_kb) << std::endl;
    // Compared only after success, so the named step itself runs; an empty name matches no step.
    if (c.program == stop_after) {
      log << "tarvex: stopped after " << c.program << " as asked." << std::endl;
      return Outcome::kDone;
    }
  }
  log << "tarvex: all " << total << " steps done." << std::endl;
  return Outcome::kDone;
}

}  // namespace runner
