// ballistic's launch model and runs: one step with drag, a whole launch of
// the default scene flown to the ground without drawing, and one timer tick
// of the default scene drawn on a picture (1152 x 972, stars off, traces
// on), one launch after another and all launches together.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <memory>

#include "bench/qt_bench_main.h"
#include "ballistic/BallisticScene.h"
#include "ballistic/LaunchModel.h"
#include "toolkit/Picture.h"

namespace {

using namespace ballistic;

// The first default launch (0.7 at 45 degrees, k = 1, H = 0.02).
BALLISTIC_AIR1 Defaults() {
    BALLISTIC_AIR1 M;
    M.LoadDefaultLaunches();
    return M;
}

DragStepper DefaultStepper(const BALLISTIC_AIR1& M) {
    DragStepper st;
    st.SetStepSize(2 * tk::Pi / 1856);
    st.k = M.Launch[1].Drag;
    st.H = M.AtmosphereHeight;
    st.DragCutoff = M.DragCutoff;
    return st;
}

// One step low in the atmosphere (the drag branch).
void BM_StepWithDrag(benchmark::State& state) {
    const BALLISTIC_AIR1 M = Defaults();
    const DragStepper st = DefaultStepper(M);
    const LaunchState s0 = InitialLaunchState(M.Launch[1], true);
    double x = s0.x, y = s0.y, vx = s0.vx, vy = s0.vy, r = s0.r0, s = s0.u;
    int n = 0;
    for (auto _ : state) {
        st.StepWithDrag(x, y, vx, vy, r, s);
        benchmark::DoNotOptimize(x);
        if (++n == 200) {
            x = s0.x, y = s0.y, vx = s0.vx, vy = s0.vy, r = s0.r0, s = s0.u;
            n = 0;
        }
    }
}
BENCHMARK(BM_StepWithDrag);

// The first default launch from start to landing, model only.
void BM_LaunchRun(benchmark::State& state) {
    const BALLISTIC_AIR1 M = Defaults();
    const DragStepper st = DefaultStepper(M);
    const LaunchState s0 = InitialLaunchState(M.Launch[1], true);
    long steps = 0;
    for (auto _ : state) {
        double x = s0.x, y = s0.y, vx = s0.vx, vy = s0.vy, r = s0.r0, s = s0.u;
        steps = 0;
        do {
            st.StepWithDrag(x, y, vx, vy, r, s);
            ++steps;
        } while (r > 1 && steps < 1000000);
        benchmark::DoNotOptimize(x);
    }
    state.counters["steps"] = double(steps);
}
BENCHMARK(BM_LaunchRun)->Unit(benchmark::kMicrosecond);

// The default scene on a picture, set up and started.
struct PictureRun {
    explicit PictureRun(bool sequential) {
        picture.resize(1152, 972);
        picture.SetAutoRedraw(true);
        M.LoadDefaultLaunches();
        M.SequentialLaunch = sequential;
        scene = std::make_unique<BallisticScene>(M, picture);
        scene->RedimRunTables();
        scene->AutoScaleLayout();
        scene->DrawBackground();
        scene->Command_Go_Click();
    }
    BALLISTIC_AIR1 M;
    tk::Picture picture;
    std::unique_ptr<BallisticScene> scene;
};

void Tick(benchmark::State& state, bool sequential) {
    PictureRun run(sequential);
    BallisticScene& s = *run.scene;
    long ticks = 0;
    for (auto _ : state) {
        if (sequential)
            s.TickSequential();
        else
            s.TickSimultaneous();
        ++ticks;
        if (!s.Running) {  // the launch (or the run) ended: start the next one
            state.PauseTiming();
            s.Command_Go_Click();
            state.ResumeTiming();
        }
    }
    state.counters["steps/tick"] = 3.0 * s.StepsPerSegment;
}
void BM_SequentialTick(benchmark::State& state) { Tick(state, true); }
void BM_SimultaneousTick(benchmark::State& state) { Tick(state, false); }
BENCHMARK(BM_SequentialTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimultaneousTick)->Unit(benchmark::kMicrosecond);

}  // namespace

ORV_QT_BENCHMARK_MAIN()
