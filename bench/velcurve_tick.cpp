// velcurve's run: one orbit call of 300 steps (the model's step of a tick's
// call), and one timer tick with its drawing (10 or 5 calls, trails, arrows,
// marks) on two pictures of 528 x 740 (the default window on a 1280 x 1024
// screen), for each motion kind.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "bench/qt_main.h"
#include "bench/scene_ticks.h"
#include "toolkit/Picture.h"
#include "velcurve/VelcurveScene.h"

namespace {

using namespace velcurve;

struct PictureRun {
    explicit PictureRun(Integer kind, double V) : scene(M, picture1, picture2) {
        benchsupport::SizePictures({&picture1, &picture2}, 528, 740);
        scene.MotionKind = kind;
        M.InitialVelocity = V;
        scene.Command_Restart_Click();
        scene.Command_Go_Click();
    }
    VELCURVE_GLB M;
    tk::Picture picture1, picture2;
    VelcurveScene scene;
};

void BM_OrbitCall(benchmark::State& state) {
    PictureRun run(Ellipse, 1.2);
    for (auto _ : state) {
        run.scene.StepOrbit();
        benchmark::DoNotOptimize(run.scene.Orbit.x);
    }
    state.counters["steps/call"] = 300;
}
BENCHMARK(BM_OrbitCall)->Unit(benchmark::kMicrosecond);

void Tick(benchmark::State& state, Integer kind, double V) {
    PictureRun run(kind, V);
    VelcurveScene& s = run.scene;
    benchsupport::TimeTicks(state, s, s.Running, [&] { s.Timer1_Timer(); });
    state.counters["calls/tick"] = s.CallsPerTick;
}
void BM_TickEllipse(benchmark::State& state) { Tick(state, Ellipse, 1.2); }
void BM_TickParabola(benchmark::State& state) { Tick(state, Parabola, 0); }
void BM_TickHyperbola(benchmark::State& state) { Tick(state, Hyperbola, 1.55); }
BENCHMARK(BM_TickEllipse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickParabola)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickHyperbola)->Unit(benchmark::kMicrosecond);

}  // namespace

ORV_QT_BENCHMARK_MAIN()
