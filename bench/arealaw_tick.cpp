// arealaw's run: one StepOrbitWithArea call (5 central-force steps with the
// area sum), and one timer tick (200 calls, each with the head and a radius
// line, and the read-out) drawn on a picture of 616 x 789 (the default
// window on a 1280 x 1024 screen), for the ellipse and the hyperbola.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/qt_main.h"
#include "bench/scene_ticks.h"
#include "arealaw/ArealawScene.h"
#include "toolkit/Picture.h"

namespace {

using namespace arealaw;

class Windows : public ArealawWindows {
public:
    double FormWidthTwips() const override { return 640 * 15; }
    double PictureWidthTwips() const override { return 616 * 15; }
    double PictureHeightTwips() const override { return 789 * 15; }
};

struct PictureRun {
    explicit PictureRun(double v) : scene(M, picture) {
        benchsupport::SizePictures({&picture}, 616, 789);
        benchsupport::SizePictures({&strip}, 640, 80);
        M.ScreenWidthTwips = 1280 * 15;
        M.SetVelocity(v);
        scene.Strip = &strip;
        scene.Windows = &windows;
        scene.RunWindows = &windows;
        scene.MeasureReadouts();
        scene.Command_Restart_Click();
        scene.Command_Go_Click();
    }
    AREALAW_GLB M;
    tk::Picture picture, strip;
    Windows windows;
    ArealawScene scene;
};

void BM_StepOrbitWithArea(benchmark::State& state) {
    PictureRun run(1.36);
    for (auto _ : state) {
        run.scene.StepOrbitWithArea();
        benchmark::DoNotOptimize(run.scene.AreaSum);
    }
    state.counters["steps"] = 5;
}
BENCHMARK(BM_StepOrbitWithArea);

void Tick(benchmark::State& state, double v) {
    PictureRun run(v);
    ArealawScene& s = run.scene;
    benchsupport::TimeTicks(state, s, s.Running, [&] { s.Timer1_Timer(); });
}
void BM_TickEllipse(benchmark::State& state) { Tick(state, 1.36); }
void BM_TickHyperbola(benchmark::State& state) { Tick(state, 1.47); }
BENCHMARK(BM_TickEllipse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickHyperbola)->Unit(benchmark::kMicrosecond);

}  // namespace

ORV_QT_BENCHMARK_MAIN()
