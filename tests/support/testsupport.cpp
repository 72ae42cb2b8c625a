// Test helpers: model builders, scratch folders and program runs.
#include "tests/support/testsupport.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/keys.h"
#include "core/list_seal.h"
#include "core/text.h"
#include "platform/platform.h"
#include "tools/sqldb/sql_build.h"

extern char** environ;

namespace ts {

cUnit* unit(std::initializer_list<std::pair<std::string, std::string>> entries) {
  cUnit* u = new cUnit;
  for (const auto& e : entries) u->SetData(e.first, e.second);
  return u;
}

cUnit* part(const std::string& key) {
  return unit({{TYPE, Ref}, {KEY, key}, {DEVKEY, key}});
}

cUnit* pin(const std::string& part_key, const std::string& number) {
  return unit({{TYPE, Pin}, {KEY, part_key + "." + number}, {DEVKEY, part_key}, {PIN, number}});
}

cUnit* net(const std::string& key) { return unit({{TYPE, Net}, {KEY, key}, {DEVKEY, key}}); }

cUnitList* list(std::initializer_list<cUnit*> units) {
  cUnitList* l = new cUnitList;
  for (cUnit* u : units) l->Add(u);
  return l;
}

std::string keys(cUnitList* ul) {
  std::string out;
  for (cULPart* p = ul->first->next; p; p = p->next) {
    if (!out.empty()) out += " ";
    out += p->unit->GetData(KEY);
  }
  return out;
}

std::string entries(const cUnit* u) {
  std::string out;
  for (const cInfo* i = u->first->next; i; i = i->next) out += i->CAT + "=" + i->VAL + ";";
  return out;
}

std::string marked_entries(const cUnit* u) {
  std::string out;
  for (const cInfo* i = u->first->next; i; i = i->next) out += i->CAT + "=" + i->VAL + "/" + i->ACT + ";";
  return out;
}

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "tarvex-test-XXXXXX").string();
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
  path_ = std::string(buf.data()) + "/";
}

TempDir::~TempDir() {
  if (getenv("TARVEX_KEEP_TMP")) return;
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteText(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

void Edit(const std::string& path, const std::string& from, const std::string& to) {
  const std::string text = ReadText(path);
  if (text.find(from) == std::string::npos) ADD_FAILURE() << path << " holds no " << from;
  WriteText(path, Replace(text, from, to));
}

std::string Unsealed(const std::string& file_text) {
  size_t end = file_text.size();
  while (end > 0 && (file_text[end - 1] == '\n' || file_text[end - 1] == '\r')) --end;
  const size_t start = file_text.rfind('\n', end == 0 ? 0 : end - 1);
  const size_t line = start == std::string::npos ? 0 : start + 1;
  return file_text.compare(line, 5, "SEAL:") == 0 ? file_text.substr(0, line) : file_text;
}

namespace {

// The seal of `text` as its own lines; `text` gets a closing line end when
// it has none, so the seal stands on a line of its own.
cListSeal SealOf(std::string& text, const std::string& path) {
  if (!text.empty() && text.back() != '\n') text += '\n';
  cListSeal seal;
  seal.name = ListFileName(path);
  seal.lines = CountLineEnds(text.data(), text.size());
  seal.sum = ListLinesSum(text.data(), text.size());
  return seal;
}

}  // namespace

void WriteListFile(const std::string& path, const std::string& text) {
  std::string lines = text;
  cListSeal seal = SealOf(lines, path);
  seal.save = ListSaveSum(&seal, 1);
  WriteText(path, lines + ListSealLine(seal));
}

void SealStage(const std::string& folder, const std::string& prefix) {
  std::vector<std::string> texts;
  std::vector<cListSeal> seals;
  for (const char* f : kListFileNames) {
    texts.push_back(Unsealed(ReadText(folder + prefix + f)));
    seals.push_back(SealOf(texts.back(), folder + prefix + f));
  }
  const uint32_t save = ListSaveSum(seals.data(), seals.size());
  for (size_t i = 0; i < seals.size(); ++i) {
    seals[i].save = save;
    WriteText(folder + prefix + kListFileNames[i], texts[i] + ListSealLine(seals[i]));
  }
}

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

void CopyTree(const std::string& from, const std::string& to) {
  std::filesystem::create_directories(to);
  std::filesystem::copy(from, to, std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
}

std::map<std::string, std::string> FilesBelow(const std::string& root, const std::string& skip) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    const std::string path = e.path().string();
    if (!skip.empty() && path.rfind(skip, 0) == 0) continue;
    if (e.is_symlink())
      files[path] = "(link to " + std::filesystem::read_symlink(e.path()).string() + ")";
    else
      files[path] = e.is_regular_file() ? ReadText(path) : "(folder)";
  }
  return files;
}

void CopySample(const std::string& to) {
  const std::string examples = std::string(TARVEX_SOURCE_DIR) + "/examples";
  CopyTree(examples, to);
  std::string error;
  if (!BuildSqliteDb(to + "/user_device.db", ReadText(examples + "/user_device.sql"), error))
    throw std::runtime_error("sample user database: " + error);
}

namespace {

std::vector<char*> ArgVector(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return argv;
}

// Waits for the started program `pid` (-1 when it did not start) and gathers
// its exit code and outputs.
RunResult Finished(pid_t pid, const std::string& out_path, const std::string& err_path) {
  RunResult r;
  if (pid > 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  r.out = ReadText(out_path);
  r.err = ReadText(err_path);
  return r;
}

// Runs the program as `start` starts it (given the two files its outputs go
// to and the argument vector; it returns the child's pid, or -1), waits for
// it and gathers its exit code and outputs.
template <class Start>
RunResult Captured(const std::string& program, const std::vector<std::string>& args, Start start) {
  TempDir io;
  const std::string out_path = io / "out", err_path = io / "err";
  std::vector<char*> argv = ArgVector(program, args);
  return Finished(start(out_path, err_path, argv.data()), out_path, err_path);
}

pid_t Spawn(const std::string& program, char** argv, const std::string& cwd, const std::string& out_path,
            const std::string& err_path) {
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&fa, cwd.c_str());
  // The program meets SIGINT and SIGTERM as it would in a terminal, however
  // the tests were started.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  posix_spawnattr_setsigdefault(&attr, &stop);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  pid_t pid;
  if (posix_spawn(&pid, program.c_str(), &fa, &attr, argv, environ) != 0) pid = -1;
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&fa);
  return pid;
}

}  // namespace

RunResult Run(const std::string& program, const std::vector<std::string>& args, const std::string& cwd) {
  return Captured(program, args, [&](const std::string& out_path, const std::string& err_path, char** argv) {
    return Spawn(program, argv, cwd, out_path, err_path);
  });
}

Background::Background(const std::string& program, const std::vector<std::string>& args, const std::string& cwd) {
  std::vector<char*> argv = ArgVector(program, args);
  pid_ = Spawn(program, argv.data(), cwd, io_ / "out", io_ / "err");
}

Background::~Background() {
  if (pid_ <= 0 || waited_) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

RunResult Background::Wait() {
  waited_ = true;
  return Finished(pid_, io_ / "out", io_ / "err");
}

namespace {

// The program run with the limit `resource` set to `bytes` for it alone.
RunResult RunWithLimit(const std::string& program, const std::vector<std::string>& args, const std::string& cwd,
                       int resource, unsigned long long bytes) {
  return Captured(program, args, [&](const std::string& out_path, const std::string& err_path, char** argv) {
    // posix_spawn cannot set a limit for the child alone: fork, and between
    // fork and exec only calls that are safe there.
    const pid_t pid = fork();
    if (pid == 0) {
      const int in = open("/dev/null", O_RDONLY);
      const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const rlimit limit = {bytes, bytes};
      if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 ||
          (!cwd.empty() && chdir(cwd.c_str()) != 0) || setrlimit(resource, &limit) != 0)
        _exit(127);
      execve(program.c_str(), argv, environ);
      _exit(127);
    }
    return pid;
  });
}

}  // namespace

RunResult RunWithMemoryLimit(const std::string& program, const std::vector<std::string>& args,
                             const std::string& cwd, unsigned long long bytes) {
  return RunWithLimit(program, args, cwd, RLIMIT_AS, bytes);
}

RunResult RunWithFileSizeLimit(const std::string& program, const std::vector<std::string>& args,
                               const std::string& cwd, unsigned long long bytes) {
  return RunWithLimit(program, args, cwd, RLIMIT_FSIZE, bytes);
}

bool WaitForFile(const std::string& path) {
  for (int i = 0; i < 24000; ++i) {
    if (Exists(path)) return true;
    usleep(5000);
  }
  return Exists(path);
}

namespace {

// User time alone: the system's time goes mostly to page faults, which on a
// machine that is reclaiming memory cost many times what they cost on one
// that is not, and say nothing of how the work grows.
double UserSeconds(int who) {
  rusage u{};
  getrusage(who, &u);
  return static_cast<double>(u.ru_utime.tv_sec) + static_cast<double>(u.ru_utime.tv_usec) / 1e6;
}

}  // namespace

// The kernel splits a running process's time between user and system by
// sampling at each tick, and never lets either go back: over a piece of work
// of a few hundredths of a second the user time can stand still for ticks at
// a time. The thread's own clock counts what it ran, to the nanosecond.
double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double ChildCpuSeconds() { return UserSeconds(RUSAGE_CHILDREN); }

double EightfoldGrowth(int parts, const std::function<double(int parts)>& work) {
  // The least of five tries each, the two sizes taken in turn so that both
  // meet the same spells of other load: the tries other load disturbed least.
  double small = work(parts);
  double large = work(8 * parts);
  for (int i = 1; i < 5; ++i) {
    small = std::min(small, work(parts));
    large = std::min(large, work(8 * parts));
  }
  return large / small;
}

std::string Cp932(const std::string& utf8) {
  std::string out;
  if (!platform::Utf8ToCp932(utf8, out)) throw std::runtime_error("not convertible");
  return out;
}

}  // namespace ts
