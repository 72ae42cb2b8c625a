// The host runner: starts the step programs of a check run one after another
// in their order, each with its folder parts and prefixes, and stops at the
// first step that fails or whose program is missing.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace runner {

// The step programs in the order of a run, the first step first.
const std::vector<std::string>& StepOrder();

struct StepCall {
  std::string program;
  std::vector<std::string> args;
};

// The calls of a run on the project file `project` (an absolute file-system
// path). The first step gets the project file and its prefix; every later
// step gets the project folder, "backup/", the prefix of the step before it
// and its own name as its prefix, so every stage stays on disk.
std::vector<StepCall> PlanRun(const std::string& project);

// How a run ended. Exit codes of the runner: 0 when every planned step ran,
// 1 when a step failed, 3 when a step's program is missing.
enum class Outcome { kDone = 0, kStepFailed = 1, kStepMissing = 3 };

// Runs `calls` from `bin_dir`, up to and including `stop_after` (all when
// empty), printing each step as it starts, and the time it took and its peak
// memory (resident set) on `log`.
Outcome RunSteps(const std::vector<StepCall>& calls, const std::string& bin_dir,
                 const std::string& stop_after, std::ostream& log);

// Starts a program with its arguments (no shell), with the runner's own
// standard streams. The exit code, 128 + the signal when it was killed, or
// -1 when it could not be started. `peak_kb`, when given, gets the
// program's peak resident memory in kilobytes.
int RunProgram(const std::string& program, const std::vector<std::string>& args,
               long* peak_kb = nullptr);

}  // namespace runner
