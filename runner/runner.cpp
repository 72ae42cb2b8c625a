// The host runner's plan and run loop, and how it starts a step: tied to the
// runner's life, under its lock, with its stop signals passed on.
#include "runner/runner.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>

#include "core/keys.h"
#include "core/list_files.h"
#include "core/list_seal.h"
#include "core/project.h"
#include "core/text.h"
#include "platform/platform.h"
#include "platform/project_lock.h"
#include "platform/whole_files.h"

extern char** environ;

namespace runner {

const std::vector<std::string>& StepOrder() {
  static const std::vector<std::string> order = {
      "wextor",  "kibbel",  "rindle",  "quarrow",  "lorvane", "nostrel",
      "pellamy", "mabrick", "dastrel", "hestrin",  "fennick", "grallow",
      "vintrel", "trellick", "velmora", "ulbray",  "judge",   "corvish"};
  return order;
}

bool NamesAnInput(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string_view tag = TAG_PLUS;
  // Only the first bytes of each line matter, so a file of any size or
  // without line ends is read in pieces. A "[+]" line behind what shows as
  // nothing, or in full-width brackets, still counts: the file-list step
  // refuses it, naming the line, which says more than that the file names no
  // input.
  constexpr size_t kHeadBytes = 256;
  std::string head;
  const auto names = [&] { return ReadsAs(head.substr(LeadingBlanks(head)), std::string(tag)) > 0; };
  char piece[65536];
  while (in.read(piece, sizeof piece) || in.gcount() > 0) {
    for (std::streamsize i = 0; i < in.gcount(); ++i) {
      const char c = piece[i];
      if (c == '\n' || c == '\r') {
        if (names()) return true;
        head.clear();
      } else if (head.size() < kHeadBytes) {
        head += c;
      }
    }
  }
  return names();
}

std::vector<StepCall> PlanRun(const std::string& project) {
  std::string folder = project.substr(0, project.find_last_of('/') + 1);
  std::vector<StepCall> calls;
  const std::vector<std::string>& order = StepOrder();
  calls.push_back({order[0], {project, order[0]}});
  for (size_t i = 1; i < order.size(); ++i)
    calls.push_back({order[i], {folder, "backup/", order[i - 1], order[i]}});
  return calls;
}

std::string RunBackupFolder(const std::vector<StepCall>& calls) {
  const std::string& project = calls.front().args.front();
  return project.substr(0, project.find_last_of('/') + 1) + "backup/";
}

namespace {

// "9 (KILL)": the number, and the name where the system knows one.
std::string SignalName(int sig) {
  const char* name = sigabbrev_np(sig);
  return std::to_string(sig) + (name ? std::string(" (") + name + ")" : "");
}

// The signals a user stops a run with. Each is passed on to the running
// step, which then ends (a framed step removes its temporaries first), and
// the runner ends as the step did, so a script or shell that started it sees
// the step's own end.
const int kStopSignals[] = {SIGINT, SIGTERM};
// Whether the runner catches each of them: one that was ignored when it
// started (a background job of a shell) stays ignored, for the steps too.
bool g_caught[2] = {false, false};
// The running step's process, 0 between steps. The handler may still send
// to it after it ended, but not after it was reaped, so the number cannot
// have gone to another process.
volatile sig_atomic_t g_step = 0;
// The stop signal received last, 0 while none was.
volatile sig_atomic_t g_stop_signal = 0;

void PassOn(int sig, siginfo_t* info, void*) {
  const int saved = errno;
  g_stop_signal = sig;
  // Ctrl-C in a terminal reaches the whole foreground group, the step
  // included, as one the kernel sent: passing it on would give the step a
  // second one while it cleans up.
  if (g_step > 0 && info->si_code != SI_KERNEL) kill(static_cast<pid_t>(g_step), sig);
  errno = saved;
}

void CatchStopSignals() {
  for (int i = 0; i < 2; ++i) {
    struct sigaction old {};
    if (sigaction(kStopSignals[i], nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
    struct sigaction sa {};
    sa.sa_sigaction = PassOn;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART | SA_SIGINFO;
    g_caught[i] = sigaction(kStopSignals[i], &sa, nullptr) == 0;
  }
}

// Ends the runner by the signal `sig`, as a program without a handler would.
[[noreturn]] void EndBySignal(int sig, std::ostream& log) {
  log.flush();
  signal(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
  _exit(128 + sig);
}

// The steps from the output preparation on write into the result folder,
// which then holds no top page until the page step has finished.
bool WritesPages(const std::string& program) {
  const std::vector<std::string>& order = StepOrder();
  const auto at = std::find(order.begin(), order.end(), program);
  return at != order.end() && at >= std::find(order.begin(), order.end(), "ulbray");
}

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

std::string DescribeEnd(const StepEnd& end) {
  if (!end.started) return std::string("could not be started: ") + std::strerror(end.start_error);
  if (end.signal == 0) return "exit code " + std::to_string(end.code);
  return "killed by signal " + SignalName(end.signal);
}

StepEnd RunProgram(const std::string& program, const std::vector<std::string>& args, int lock_fd) {
  StepEnd end;
  // Everything the child needs is made before the fork: between fork and
  // exec only calls that are safe there.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const std::string prefix = std::string(platform::kLockFdVariable) + "=";
  const std::string lock_entry = prefix + std::to_string(lock_fd);
  std::vector<char*> envp;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, prefix.c_str(), prefix.size()) != 0) envp.push_back(*e);
  if (lock_fd >= 0) envp.push_back(const_cast<char*>(lock_entry.c_str()));
  envp.push_back(nullptr);

  // The child tells through this pipe why it could not start the program;
  // the pipe closes unread when the program starts.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    end.start_error = errno;
    return end;
  }
  sigset_t stop, old;
  sigemptyset(&stop);
  for (int sig : kStopSignals) sigaddset(&stop, sig);
  // A stop signal waits until the step's number is known, then goes to it.
  sigprocmask(SIG_BLOCK, &stop, &old);
  if (g_stop_signal) {
    // It came after the run loop last looked: no step is started for it to
    // miss.
    sigprocmask(SIG_SETMASK, &old, nullptr);
    close(report[0]);
    close(report[1]);
    end.start_error = EINTR;
    return end;
  }
  const pid_t runner_pid = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    // A runner killed outright cannot pass anything on: the kernel ends the
    // step with it. SIGTERM, so that a framed step still removes its
    // temporaries. The runner may have died before this line took effect.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != runner_pid) _exit(127);
    if (lock_fd >= 0) fcntl(lock_fd, F_SETFD, 0);
    for (int i = 0; i < 2; ++i)
      if (g_caught[i]) signal(kStopSignals[i], SIG_DFL);
    sigprocmask(SIG_SETMASK, &old, nullptr);
    execve(program.c_str(), argv.data(), envp.data());
    const int error = errno;
    [[maybe_unused]] const ssize_t told = write(report[1], &error, sizeof error);
    _exit(127);
  }
  if (pid < 0) {
    end.start_error = errno;
    sigprocmask(SIG_SETMASK, &old, nullptr);
    close(report[0]);
    close(report[1]);
    return end;
  }
  g_step = pid;
  sigprocmask(SIG_SETMASK, &old, nullptr);
  close(report[1]);
  int error = 0;
  ssize_t n;
  while ((n = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  close(report[0]);
  end.started = n == 0;
  end.start_error = error;

  // Waited for without reaping first, so the handler can still pass a
  // signal on until the step's number is cleared.
  siginfo_t info{};
  while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
  }
  g_step = 0;
  int status = 0;
  struct rusage usage {};
  while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  end.peak_kb = usage.ru_maxrss;
  if (WIFSIGNALED(status)) {
    end.signal = WTERMSIG(status);
  } else if (WIFEXITED(status)) {
    end.code = WEXITSTATUS(status);
  }
  return end;
}

int RunSteps(const std::vector<StepCall>& calls, const std::string& bin_dir, const std::string& stop_after,
             int lock_fd, std::ostream& log) {
  CatchStopSignals();
  const std::string total = std::to_string(calls.size());
  for (size_t i = 0; i < calls.size(); ++i) {
    const StepCall& c = calls[i];
    if (g_stop_signal) {
      log << "tarvex: stopped by signal " << SignalName(g_stop_signal) << " before step " << i + 1 << "/"
          << total << "; the run stops here." << std::endl;
      EndBySignal(g_stop_signal, log);
    }
    const std::string step = "step " + std::to_string(i + 1) + "/" + total + " " + c.program;
    const std::string path = bin_dir + "/" + c.program;
    if (access(path.c_str(), X_OK) != 0) {
      log << "tarvex: " << step << " is missing (no program " << path
          << "); the run stops here after " << i << " of " << total << " steps." << std::endl;
      return kStepMissing;
    }
    log << "tarvex: " << step << " starts" << std::endl;
    auto start = std::chrono::steady_clock::now();
    const StepEnd end = RunProgram(path, c.args, lock_fd);
    if (!end.started && g_stop_signal) {
      log << "tarvex: stopped by signal " << SignalName(g_stop_signal) << " before " << step
          << " started; the run stops here." << std::endl;
      EndBySignal(g_stop_signal, log);
    }
    std::string took = Seconds(std::chrono::steady_clock::now() - start);
    if (end.Passed()) {
      log << "tarvex: " << step << " done in " << took << ", peak memory " << Megabytes(end.peak_kb) << std::endl;
      if (g_stop_signal) {
        log << "tarvex: stopped by signal " << SignalName(g_stop_signal) << " after " << step
            << "; the run stops here." << std::endl;
        EndBySignal(g_stop_signal, log);
      }
      // Stopping after the last step is the whole run, and is told as one.
      if (c.program == stop_after && i + 1 < calls.size()) {
        log << "tarvex: stopped after " << c.program << " as asked." << std::endl;
        return kDone;
      }
      continue;
    }
    log << "tarvex: " << step << " failed (" << DescribeEnd(end) << ", " << took << "); the run stops here."
        << std::endl;
    if (WritesPages(c.program))
      log << "tarvex: the result pages are incomplete: the page step did not finish." << std::endl;
    if (g_stop_signal) {
      if (end.signal) EndBySignal(end.signal, log);
      if (end.code) return end.code;
    }
    return kStepFailed;
  }
  log << "tarvex: all " << total << " steps done." << std::endl;
  return kDone;
}

namespace {

// The project parameters the page step saved, when they are whole (read
// without a word otherwise: a run need not have got that far before).
cUnit* SavedPageParameters(const std::vector<StepCall>& calls) {
  const std::string name = calls.back().args.back() + FN_PRJPARAM;
  std::string stored;
  if (!platform::Utf8ToCp932(RunBackupFolder(calls) + name, stored) || !platform::IsRegularFile(stored)) return nullptr;
  platform::FileBytes bytes;
  cListSeal seal;
  size_t body = 0;
  std::string cp_name;
  if (!bytes.Read(stored) || !platform::Utf8ToCp932(name, cp_name) ||
      !CheckListSeal(bytes.data(), bytes.size(), cp_name, seal, body).empty())
    return nullptr;
  bool ok = false;
  cUnit* prm = cUnit2File::Load(stored, &ok);
  return ok ? prm : nullptr;
}

}  // namespace

bool RemoveEarlierTopPage(const std::vector<StepCall>& calls, std::ostream& log) {
  const cUnit* prm = SavedPageParameters(calls);
  if (!prm) return true;
  // The page as the stage names it below its project folder: a project
  // copied or moved with its stage keeps the earlier page at the same place
  // below its own folder. A page named elsewhere is none of this project's.
  const std::string page = platform::ShownPath(prm->GetData(PG_RESULT));
  const std::string stage_project = platform::ShownPath(ProjectFolder(prm));
  std::string drive, dir, fname, ext;
  platform::SplitPath(page, drive, dir, fname, ext);
  if (fname + ext != PG_RESULT || stage_project.empty() || stage_project.back() != '/' ||
      dir.compare(0, stage_project.size(), stage_project) != 0)
    return true;
  const std::string& project_file = calls.front().args.front();
  std::string project_folder;
  if (!platform::Utf8ToCp932(project_file.substr(0, project_file.find_last_of('/') + 1), project_folder))
    return true;
  // Opened from the project folder the run holds, and left alone where it
  // leads out of it.
  platform::Folder project, html;
  if (!project.Open(project_folder) || !html.OpenIn(project, dir.substr(stage_project.size())) ||
      !html.Within(project))
    return true;
  int error = 0;
  if (platform::RemoveFile(html, PG_RESULT, &error)) return true;
  log << "tarvex: the top page of the run before cannot be removed: "
      << platform::ForDisplay(project_folder + dir.substr(stage_project.size()) + PG_RESULT) << ": "
      << platform::ErrorText(error) << "; the run stops here." << std::endl;
  return false;
}

std::string ResultPage(const std::vector<StepCall>& calls) {
  // Read as the earlier page is, without a word where the stage is gone or
  // damaged: every step has ended well and said so, and a line "Error:"
  // would contradict the run's exit code. The page is then not named.
  const cUnit* prm = SavedPageParameters(calls);
  const std::string page = prm ? prm->GetData(PG_RESULT) : NotHit;
  std::string os;
  if (page == NotHit || !platform::OsPath(page, os)) return "";
  // The stored path joins the project folder as it was given and the result
  // folder as the project file names it ("sub/../result\"): shown plain.
  char real[PATH_MAX];
  struct stat st {};
  if (!realpath(os.c_str(), real) || stat(real, &st) != 0 || !S_ISREG(st.st_mode)) return "";
  return real;
}

}  // namespace runner
