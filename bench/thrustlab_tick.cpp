// thrustlab's model: one step in vacuum and in the atmosphere, and one timer
// tick (four steps with their read-outs, bounds and ring entry) without a
// maneuver, with a listed maneuver fired in it, and with drag.
#include <benchmark/benchmark.h>

#include "bench/thrustlab_flight.h"

namespace {

using namespace thrustlab;

struct Flight {
    THRUSTLAB2 M;
    ManeuverRun run{M};
    explicit Flight(bool drag) {
        run.StartUp();
        M.SoundsOn = false;
        if (drag) {
            // A thin drag through a thick atmosphere: every step is the
            // atmosphere step, and the orbit keeps its height.
            M.AtmosphereHeight = 0.1;
            M.DragCoefficient = 1e-6;
            M.UpdateDrag();
        }
        bench::SmallImpulseList(M);
        run.ResetRun();
        run.Command_Go_Click();
    }
    void Tick(bool maneuver) {
        if (maneuver) bench::FireAtNextStep(run);
        run.Timer1_Timer();
        if (!M.Running) {
            run.ResetRun();
            run.Command_Go_Click();
        }
    }
};

void BM_StepVacuum(benchmark::State& state) {
    THRUSTLAB2 M;
    for (auto _ : state) {
        M.StepRungeKutta();
        benchmark::DoNotOptimize(M.Probe.x);
    }
}
BENCHMARK(BM_StepVacuum);

void BM_StepWithDrag(benchmark::State& state) {
    THRUSTLAB2 M;
    M.AtmosphereHeight = 0.1;
    M.DragCoefficient = 1e-6;
    M.ActiveDrag = 1e-6;
    M.UpdateDrag();
    for (auto _ : state) {
        M.StepRungeKutta();
        benchmark::DoNotOptimize(M.Probe.x);
    }
}
BENCHMARK(BM_StepWithDrag);

void BM_Tick(benchmark::State& state) {
    const bool maneuver = state.range(0) != 0, drag = state.range(1) != 0;
    Flight f(drag);
    for (auto _ : state) f.Tick(maneuver);
    benchmark::DoNotOptimize(f.M.Probe.x);
}
BENCHMARK(BM_Tick)->ArgNames({"maneuver", "drag"})->Args({0, 0})->Args({1, 0})->Args({0, 1})
    ->Args({1, 1});

}  // namespace

BENCHMARK_MAIN();
