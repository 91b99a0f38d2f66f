// twinsun's model: one tick of the default start and the pre-run that
// finds the extents before a run.
#include <benchmark/benchmark.h>

#include "twinsun/TWINSUN1.h"

namespace {

using twinsun::TWINSUN1;

// The settings panel's defaults and OK, without windows.
void DefaultStart(TWINSUN1& M) {
    M.StartUpDefaults("");
    M.InitialFrameCom = false;
    M.InitialFrameLighter = true;
    M.MassRatio = 0.5;
    M.PrimaryVelocity = 1;
    M.SatDistance = 0.24;
    M.SatAngle = 0;
    M.SatVelocity = 1;
    M.SatDirection = 90;
    M.StarRadius = 0.015;
    M.PlanetRadius = 0.015;
    M.ComputePairConstants();
    M.SetInitialState();
    M.ResetState();
    M.ApplyStartStepRules();
    M.ResetState();
}

// One timer tick: 85 substeps.
void BM_DefaultTick(benchmark::State& state) {
    TWINSUN1 M;
    DefaultStart(M);
    int ticks = 0;
    for (auto _ : state) {
        M.IntegrateTick();
        benchmark::DoNotOptimize(M.SatX);
        if (++ticks == 1632) {  // one revolution, then from the start again
            state.PauseTiming();
            M.ResetState();
            ticks = 0;
            state.ResumeTiming();
        }
    }
    state.counters["substeps"] = M.SubstepsPerTick;
}
BENCHMARK(BM_DefaultTick);

// The pre-run of the default start: 136 x 12 ticks of one substep.
void BM_DefaultPreRun(benchmark::State& state) {
    TWINSUN1 M;
    DefaultStart(M);
    for (auto _ : state) {
        M.PreRunExtents();
        benchmark::DoNotOptimize(M.ComFrameMaxY);
    }
    state.counters["ticks"] = M.TicksPerMonth * M.MonthsPerYear * M.PreRunRevolutions;
}
BENCHMARK(BM_DefaultPreRun)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
