// Times the own work of the three preparation steps on a large synthetic
// board (the load and save around them are timed by the project benchmark).
// The generated paths are given pins of two parts side by side, so the part
// insertion has work to do in every path.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/keys.h"
#include "core/project.h"
#include "steps/setup/mabrick/analysis_prep.h"
#include "steps/setup/trellick/judge_prep.h"
#include "tools/modelgen/model_gen.h"

namespace {

cModel* Board(int parts) {
  cModel* m = new cModel;
  GenerateModel(*m, parts, "/tmp/");
  cPrjCtrl::LinkCon2UA(m->UA, m->CA);
  return m;
}

// Four paths per part, from the part through a pin and a net to the next
// part: two run on through two of its pins (one part goes between them), two
// cross from its pin straight to a pin of the first part (both parts go
// between them). All survive the simplification.
cULList* Paths(cModel& m) {
  std::vector<cUnit*> refs;
  std::vector<std::vector<cUnit*>> pins;
  cUnit* net = nullptr;
  for (cULPart* p = m.UA->first->next; p; p = p->next) {
    if (p->unit->Is(TYPE, Ref)) {
      refs.push_back(p->unit);
      pins.emplace_back();
    } else if (p->unit->Is(TYPE, Pin)) {
      pins.back().push_back(p->unit);
    } else if (!net) {
      net = p->unit;
    }
  }
  cULList* pl = new cULList;
  for (size_t r = 0; r < refs.size(); ++r) {
    const auto& next = pins[(r + 1) % refs.size()];
    for (size_t k = 0; k < 4; ++k) {
      cUnitList path;
      if (k % 2 == 0)
        for (cUnit* u : {refs[r], pins[r][k], net, next[k], next[k + 1], net}) path.Add(u);
      else
        for (cUnit* u : {refs[r], pins[r][k], net, next[k], pins[r][k + 5]}) path.Add(u);
      pl->Add(&path);
    }
  }
  return pl;
}

void BM_MabrickWork(benchmark::State& state) {
  cModel* m = Board(static_cast<int>(state.range(0)));
  for (auto _ : state) MabrickWork(*m);
}

void BM_TrellickWork(benchmark::State& state) {
  cModel* m = Board(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    m->PathList = Paths(*m);
    state.ResumeTiming();
    TrellickWork(*m);
  }
}

}  // namespace

BENCHMARK(BM_MabrickWork)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TrellickWork)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
