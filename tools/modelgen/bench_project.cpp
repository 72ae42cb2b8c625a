// Times the parts every framed step pays: load (with linking, the object
// list and path attachment), linking alone, the object list alone, and save.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/project.h"
#include "tools/modelgen/model_gen.h"

namespace {

std::string Folder(int parts) {
  std::string f = (std::filesystem::temp_directory_path() / ("tarvex-bench-" + std::to_string(parts))).string() + "/";
  std::filesystem::create_directories(f + "backup");
  return f;
}

void Save(cModel& m, const std::string& prefix) {
  cPrjCtrl::Save_AllList(m.UA, m.CA, m.PrjParam, m.FileList, m.ObjectList, m.PathList, m.RuleList,
                         m.AllResultList, prefix);
}

void Prepare(int parts) {
  cModel m;
  GenerateModel(m, parts, Folder(parts));
  Save(m, "gen");
}

void BM_Load(benchmark::State& state) {
  int parts = static_cast<int>(state.range(0));
  Prepare(parts);
  for (auto _ : state) {
    cModel m;
    cPrjCtrl::Load_AllList(m.UA, m.CA, m.PrjParam, m.FileList, m.ObjectList, m.PathList, m.RuleList,
                           m.AllResultList, Folder(parts) + "backup/", "gen");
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

BENCHMARK(BM_Load)->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinkCon2UA)->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeObjectList)->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
