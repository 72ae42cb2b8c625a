// Times the device judging's own work on a large synthetic board (the load
// and save around it are the frame's, timed by the project benchmark).
#include <benchmark/benchmark.h>

#include "core/project.h"
#include "steps/judge/velmora/velmora.h"
#include "tools/modelgen/judge_load.h"
#include "tools/modelgen/model_gen.h"

namespace {

void BM_VelmoraWork(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    cModel* m = new cModel;
    GenerateModel(*m, static_cast<int>(state.range(0)), "/tmp/");
    cPrjCtrl::LinkCon2UA(m->UA, m->CA);
    AddJudgeLoad(*m);
    state.ResumeTiming();
    VelmoraWork(*m);
    state.counters["records"] = m->AllResultList->count;
    state.counters["paths"] = m->PathList->count;
  }
}

}  // namespace

BENCHMARK(BM_VelmoraWork)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_MAIN();
