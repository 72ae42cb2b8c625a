// Times the user-database step (its work, and the program with its load and
// save) and the pin assignment's work on the boards of their scale tests,
// which assert only how the work grows.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/project.h"
#include "platform/platform.h"
#include "steps/convert/pellamy/pellamy.h"
#include "steps/pindata/dastrel/pin_assign.h"
#include "tools/modelgen/scale_boards.h"
#include "tools/sqldb/sql_build.h"

// Measures the two steps on growing boards, the user-database step both as a call in this process
// and as a separate program. The database runs share a scratch folder per benchmark, removed at
// the end, while the pin assignment works on a board in memory. The child program inherits this
// environment.
extern char** environ;

namespace {

// A scratch project folder with the user database of the scale board.
std::string ScratchFolder() {
  // mkdtemp writes the final name into this array, so it can't be a string literal.
  char name[] = "/tmp/tarvex_bench_scale.XXXXXX";
  std::string folder = std::string(mkdtemp(name)) + "/";
  platform::MakeDir(folder + "backup");
  std::string error;
  if (!BuildSqliteDb(folder + "big.db", UserDbScaleSql(), error)) std::fprintf(stderr, "%s\n", error.c_str());
  return folder;
}

void BM_UserDbWork(benchmark::State& state) {
  const std::string folder = ScratchFolder();
  for (auto _ : state) {
    // Each pass gets a new board, built with the clock stopped.
    state.PauseTiming();
    cModel* m = new cModel;
    FillUserDbBoard(*m, static_cast<int>(state.range(0)), folder);
    state.ResumeTiming();
    cPellamy::Expand_FileListDB(m->FileList, m->UA, folder);
  }
  std::filesystem::remove_all(folder);
}

void BM_UserDbProgram(benchmark::State& state) {
  const std::string folder = ScratchFolder();
  cModel m;
  FillUserDbBoard(m, static_cast<int>(state.range(0)), folder);
  cPrjCtrl::Save_AllList(m.UA, m.CA, m.PrjParam, m.FileList, m.ObjectList, m.PathList, m.RuleList, m.AllResultList,
                         BackupFolder(m.PrjParam), "in");
  const std::string program = std::string(TARVEX_BIN_DIR) + "/pellamy";
  std::vector<std::string> args = {program, folder, "backup/", "in", "out"};
  // These pointers lead into the strings of `args`, which must stay unchanged until the last
  // spawn.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // Read the wall time here: the work is done in the child, whose processor time isn't in the
  // benchmark's CPU figure.
  for (auto _ : state) {
    pid_t pid;
    int status = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0 ||
        waitpid(pid, &status, 0) != pid || status != 0)
      state.SkipWithError("pellamy failed");
  }
  std::filesystem::remove_all(folder);
}

void BM_PinAssignmentWork(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    cModel* m = new cModel;
    GeneratePinAssignmentBoard(*m, static_cast<int>(state.range(0)), "/tmp/");
    state.ResumeTiming();
    // Making the object list and the cDeviceDBs is inside the measured time.
    m->ObjectList = cPrjCtrl::Make_ObjectList(m->UA, m->CA);
    cDeviceDBs dbs(std::string(TARVEX_BIN_DIR) + "/");
    AssignPins(m->ObjectList, m->UA, dbs);
  }
}

}  // namespace

// The second size is twice the first, so work that grows linearly should take about twice as long.
BENCHMARK(BM_UserDbWork)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_UserDbProgram)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PinAssignmentWork)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
