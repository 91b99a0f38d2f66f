// ellipselaw's run: one StepOrbit call (300 central-force steps) and one
// timer tick of each kind (ten calls with the head, the r(t) segment), drawn
// on two pictures of 497 x 704 (the default window on a 1280 x 1024 screen).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/qt_main.h"
#include "bench/scene_ticks.h"
#include "ellipselaw/EllipselawScene.h"
#include "toolkit/Picture.h"

namespace {

using namespace ellipselaw;

// Gives the scene its form size in twips at 15 to a pixel, so a width of 1024 pixels is returned
// as 15360, and the velocity as text.
class Windows : public EllipselawWindows {
public:
    std::string velocity;
    std::string VelocityText() const override { return velocity; }
    double FormWidthTwips() const override { return 1024 * 15; }
    double FormHeightTwips() const override { return 819 * 15; }
};

struct PictureRun {
    PictureRun(Integer kind, const char* v) : scene(M, picture1, picture2) {
        benchsupport::SizePictures({&picture1, &picture2}, 497, 704);
        M.ScreenWidthTwips = 1280 * 15;
        windows.velocity = v;
        // Both pointers lead to this object's own member, so a copied PictureRun would still point
        // into the one it was copied from.
        scene.Windows = &windows;
        scene.RunWindows = &windows;
        scene.MotionKind = kind;
        scene.Command_Restart_Click();
        scene.Command_Go_Click();
    }
    // The scene is constructed from M and both pictures, so they must be declared before it.
    ELLIPSELAW_GLB M;
    tk::Picture picture1, picture2;
    Windows windows;
    EllipselawScene scene;
};

void BM_StepOrbit(benchmark::State& state) {
    PictureRun run(Ellipse, "1.2");
    for (auto _ : state) {
        run.scene.StepOrbit();
        benchmark::DoNotOptimize(run.scene.Orbit.x);
    }
    // A fixed figure, not read from the scene, so it must follow by hand any change to StepOrbit's
    // step count.
    state.counters["steps"] = 300;
}
BENCHMARK(BM_StepOrbit)->Unit(benchmark::kMicrosecond);

void Tick(benchmark::State& state, Integer kind, const char* v) {
    PictureRun run(kind, v);
    EllipselawScene& s = run.scene;
    // The callback holds s by reference, which stays valid because run lives until Tick returns.
    benchsupport::TimeTicks(state, s, s.Running, [&] { s.Timer1_Timer(); });
}
// Squared, the three speeds are 1.44, about 1.9994 and 2.25; the kind is passed separately, not
// derived here from the text.
void BM_TickEllipse(benchmark::State& state) { Tick(state, Ellipse, "1.2"); }
void BM_TickParabola(benchmark::State& state) { Tick(state, Parabola, "1.414"); }
void BM_TickHyperbola(benchmark::State& state) { Tick(state, Hyperbola, "1.5"); }
BENCHMARK(BM_TickEllipse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickParabola)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickHyperbola)->Unit(benchmark::kMicrosecond);

}  // namespace

ORV_QT_BENCHMARK_MAIN()
