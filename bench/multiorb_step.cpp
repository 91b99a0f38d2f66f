// multiorb's display step: 150 substeps over every pair of bodies, for 3, 20
// and 100 planets. The cost grows with the pairs, (n + 1)^2; 20 planets must
// stay well inside the 20 ms timer.
#include <benchmark/benchmark.h>

#include <cmath>

#include "multiorb/MULTIORB.h"

namespace {

using multiorb::Integer;
using multiorb::MULTIORB;

// n light planets on nearly circular orbits spread from 1 to 3 AU, the
// default step counts; light enough that no two ever touch.
MULTIORB Spread(int n) {
    MULTIORB M;
    M.StarRadius = 0.03;
    M.ResizeBodies(Integer(n));
    for (int i = 1; i <= n; ++i) {
        M.BodyMass[i] = 1e-6;
        M.BodyRadius[i] = 0.001;
        M.PlanetDistance[i] = 1 + 2.0 * (i - 1) / n;
        M.PlanetPosition[i] = std::fmod(137.5 * i, 360.0) - 180;
        M.PlanetVelocity[i] = 1;
        M.PlanetDirection[i] = -90;
    }
    M.MonthsPerYear = 6;
    M.ComputeInitialState();
    M.ComputeOrbitConstants();
    M.TicksPerMonth = 156;
    M.SubstepsPerTick = 150;
    M.ComputeTimeStep();
    return M;
}

void BM_DisplayStep(benchmark::State& state) {
    const int n = int(state.range(0));
    MULTIORB M = Spread(n);
    for (auto _ : state) {
        M.IntegrateDisplayStep();
        benchmark::DoNotOptimize(M.BodyX.data());
        if (M.PlanetCollision || M.StarCollision) state.SkipWithError("bodies touched");
    }
    state.SetComplexityN(n + 1);
    state.counters["pairs/s"] = benchmark::Counter(
        double(state.iterations()) * M.SubstepsPerTick * (n + 1) * (n + 1),
        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DisplayStep)
    ->Arg(3)
    ->Arg(20)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oNSquared);

}  // namespace

BENCHMARK_MAIN();
