// The model's timer tick of the default start, as the benchmarks time it.
#pragma once

#include <benchmark/benchmark.h>

#include "tests/twinsun/model_start.h"
#include "twinsun/TWINSUN1.h"

namespace twinsun::bench {

// Ticks of the settings panel's default start (85 substeps each), one
// revolution at a time, then from the start again outside the timing.
inline void ModelTicks(benchmark::State& state, TWINSUN1& M) {
    testing::Start(M);
    int ticks = 0;
    for (auto _ : state) {
        M.IntegrateTick();
        benchmark::DoNotOptimize(M.SatX);
        if (++ticks == 1632) {
            state.PauseTiming();
            M.ResetState();
            ticks = 0;
            state.ResumeTiming();
        }
    }
}

}  // namespace twinsun::bench
