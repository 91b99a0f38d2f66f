// twinsun's model: one tick of the default start and the pre-run that
// finds the extents before a run.
#include <benchmark/benchmark.h>

#include "bench/twinsun_tick.h"
#include "tests/twinsun/model_start.h"
#include "twinsun/TWINSUN1.h"

namespace {

using twinsun::TWINSUN1;

// The settings panel's defaults and OK, without windows.
using twinsun::testing::Start;

// One timer tick: 85 substeps.
void BM_DefaultTick(benchmark::State& state) {
    TWINSUN1 M;
    twinsun::bench::ModelTicks(state, M);
    state.counters["substeps"] = M.SubstepsPerTick;
}
BENCHMARK(BM_DefaultTick);

// The pre-run of the default start: 136 x 12 ticks of one substep.
void BM_DefaultPreRun(benchmark::State& state) {
    TWINSUN1 M;
    Start(M);
    for (auto _ : state) {
        M.PreRunExtents();
        benchmark::DoNotOptimize(M.ComFrameMaxY);
    }
    state.counters["ticks"] = M.TicksPerMonth * M.MonthsPerYear * M.PreRunRevolutions;
}
BENCHMARK(BM_DefaultPreRun)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
