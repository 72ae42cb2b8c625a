// Times the parts every framed step pays: load (with linking, the object
// list and path attachment), linking alone, the object list alone, and save;
// and the load and save of a stage against its floor, the raw reading,
// cutting into lines and items and writing of the same bytes, timed in the
// same run so the ratio shows.
//
// The stage is a generated model; TARVEX_BENCH_STAGE=<backup folder>/<prefix>
// (for example a board of tarvex_gendesign after its run:
// "/tmp/b/backup/judge") times the files of a real stage as well.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/keys.h"
#include "core/project.h"
#include "platform/whole_files.h"
#include "tools/modelgen/model_gen.h"

namespace {

const char* const kListFiles[] = {FN_PRJPARAM, FN_FILELIST, FN_UNITLIST, FN_CONLIST,
                                  FN_PATHLIST, FN_RULELIST, FN_ALLRESULTLIST};

std::string Folder(int parts) {
  std::string f = (std::filesystem::temp_directory_path() / ("tarvex-bench-" + std::to_string(parts))).string() + "/";
  std::filesystem::create_directories(f + "backup");
  return f;
}

void Save(cModel& m, const std::string& prefix) {
  cPrjCtrl::Save_AllList(m.UA, m.CA, m.PrjParam, m.FileList, m.ObjectList, m.PathList, m.RuleList,
                         m.AllResultList, BackupFolder(m.PrjParam), prefix);
}

void Load(cModel& m, const std::string& folder, const std::string& prefix) {
  cPrjCtrl::Load_AllList(m.UA, m.CA, m.PrjParam, m.FileList, m.ObjectList, m.PathList, m.RuleList,
                         m.AllResultList, folder, prefix);
}

void Prepare(int parts) {
  cModel m;
  GenerateModel(m, parts, Folder(parts));
  Save(m, "gen");
}

// The floor of one list file: one read of its size, every line and item
// found, one write of the same bytes. Returns the items, so nothing of it
// can be left out.
size_t FloorOfFile(const std::string& from, const std::string& to) {
  platform::FileBytes bytes;
  if (!bytes.Read(from)) return 0;
  size_t items = 0;
  const char* at = bytes.data();
  const char* const end = at + bytes.size();
  while (at < end) {
    const char* nl = static_cast<const char*>(memchr(at, '\n', static_cast<size_t>(end - at)));
    const char* line_end = nl ? nl : end;
    for (const char* p = at; p < line_end; ++p) items += *p == ',' || *p == ':';
    at = nl ? nl + 1 : end;
  }
  platform::OutFile out;
  out.Open(to, false);
  out.Write(bytes.data(), bytes.size());
  out.Close();
  return items;
}

size_t Floor(const std::string& folder, const std::string& prefix) {
  size_t items = 0;
  for (const char* f : kListFiles) items += FloorOfFile(folder + prefix + f, folder + "floor" + f);
  return items;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Load and save of a stage and its floor, each timed in every iteration.
void LoadSaveAgainstFloor(benchmark::State& state, const std::string& folder, const std::string& prefix) {
  double floor = 0, load_save = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(Floor(folder, prefix));
    auto t1 = std::chrono::steady_clock::now();
    {
      cModel m;
      Load(m, folder, prefix);
      Save(m, "bench");
    }
    auto t2 = std::chrono::steady_clock::now();
    floor += Seconds(t1 - t0);
    load_save += Seconds(t2 - t1);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["floor_ms"] = floor / n * 1e3;
  state.counters["load_save_ms"] = load_save / n * 1e3;
  state.counters["x_floor"] = floor > 0 ? load_save / floor : 0;
}

void BM_LoadSaveAgainstFloor(benchmark::State& state) {
  const int parts = static_cast<int>(state.range(0));
  Prepare(parts);
  LoadSaveAgainstFloor(state, Folder(parts) + "backup/", "gen");
}

// A real stage named by TARVEX_BENCH_STAGE.
void BM_StageLoadSaveAgainstFloor(benchmark::State& state) {
  const std::string stage = std::getenv("TARVEX_BENCH_STAGE");
  const size_t cut = stage.find_last_of('/') + 1;
  LoadSaveAgainstFloor(state, stage.substr(0, cut), stage.substr(cut));
}

void BM_Load(benchmark::State& state) {
  int parts = static_cast<int>(state.range(0));
  Prepare(parts);
  for (auto _ : state) {
    cModel m;
    Load(m, Folder(parts) + "backup/", "gen");
    benchmark::DoNotOptimize(m.ObjectList->count);
  }
}

void BM_LinkCon2UA(benchmark::State& state) {
  cModel m;
  GenerateModel(m, static_cast<int>(state.range(0)), Folder(static_cast<int>(state.range(0))));
  for (auto _ : state) cPrjCtrl::LinkCon2UA(m.UA, m.CA);
}

void BM_MakeObjectList(benchmark::State& state) {
  cModel m;
  GenerateModel(m, static_cast<int>(state.range(0)), Folder(static_cast<int>(state.range(0))));
  cPrjCtrl::LinkCon2UA(m.UA, m.CA);
  for (auto _ : state) benchmark::DoNotOptimize(cPrjCtrl::Make_ObjectList(m.UA, m.CA));
}

void BM_Save(benchmark::State& state) {
  int parts = static_cast<int>(state.range(0));
  cModel m;
  GenerateModel(m, parts, Folder(parts));
  cPrjCtrl::LinkCon2UA(m.UA, m.CA);
  for (auto _ : state) Save(m, "bench");
}

}  // namespace

BENCHMARK(BM_LoadSaveAgainstFloor)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinkCon2UA)->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeObjectList)->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (std::getenv("TARVEX_BENCH_STAGE"))
    benchmark::RegisterBenchmark("BM_StageLoadSaveAgainstFloor", BM_StageLoadSaveAgainstFloor)
        ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
