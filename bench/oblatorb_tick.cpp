// oblatorb's run: one call of the perturbed motion (n steps), and one timer
// tick with its drawing (three frames of XOR satellite and trace, the time
// marks due) on a picture of 680 x 880 (the default window on a 1280 x 1024
// screen), for the defaults and for a nearly circular orbit.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "bench/qt_main.h"
#include "bench/scene_ticks.h"
#include "oblatorb/OblatorbScene.h"
#include "toolkit/Picture.h"

namespace {

using namespace oblatorb;

struct PictureRun {
    PictureRun(double b, double r0, double V) : scene(M, picture) {
        benchsupport::SizePictures({&picture}, 680, 880);
        M.Oblateness = b, M.InitialDistance = r0, M.InitialVelocity = V;
        scene.Command_Restart_Click();
        scene.Command_Go_Click();
    }
    OBLATORB_GLB M;
    tk::Picture picture;
    OblatorbScene scene;
};

void Call(benchmark::State& state, double b, double r0, double V) {
    PictureRun run(b, r0, V);
    for (auto _ : state) {
        run.scene.Run.StepPerturbed();
        benchmark::DoNotOptimize(run.scene.Run.Orbit.x);
    }
    state.counters["steps/call"] = run.scene.Run.Substeps;
}

void Tick(benchmark::State& state, double b, double r0, double V) {
    PictureRun run(b, r0, V);
    for (auto _ : state) run.scene.Timer1_Timer();
    state.counters["calls/tick"] = 3.0 * run.scene.Run.CallsPerFrame;
}

void BM_CallDefaults(benchmark::State& s) { Call(s, 0.5, 8, 0.55); }
void BM_TickDefaults(benchmark::State& s) { Tick(s, 0.5, 8, 0.55); }
void BM_CallNearCircle(benchmark::State& s) { Call(s, 0.1, 8, 1); }
void BM_TickNearCircle(benchmark::State& s) { Tick(s, 0.1, 8, 1); }
BENCHMARK(BM_CallDefaults)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickDefaults)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CallNearCircle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickNearCircle)->Unit(benchmark::kMicrosecond);

}  // namespace

ORV_QT_BENCHMARK_MAIN()
