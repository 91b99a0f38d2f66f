// binstar's run: one central-force step, and one timer tick (three frames
// of steps, XOR stars, traces and the time marks due) drawn on a picture of
// 576 x 870 (the default window on a 1280 x 1024 screen), in the
// centre-of-mass frame, in the moving frame, and with the relative-motion
// window drawn too.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/qt_main.h"
#include "bench/scene_ticks.h"
#include "binstar/BinstarScene.h"
#include "shared/physics/CentralForce.h"
#include "toolkit/Picture.h"

namespace {

using namespace binstar;

void BM_CentralForceStep(benchmark::State& state) {
    orv::CentralForce<> orbit;
    const double V = 1.22, a = 1 / (2 - V * V);
    orbit.SetStepSize(TwoPi * std::sqrt(a * a * a) / 4200);
    orbit.Reset(-1, 0, 0, V);
    for (auto _ : state) {
        orbit.Step();
        benchmark::DoNotOptimize(orbit.x);
    }
}
BENCHMARK(BM_CentralForceStep);

// The picture's outer size in twips, for the steps per frame.
class Windows : public BinstarWindows {
public:
    double PictureWidthTwips() const override { return 576 * 15; }
    double PictureHeightTwips() const override { return 870 * 15; }
    double FormWidthTwips() const override { return 576 * 15 + 360; }
};

struct PictureRun {
    PictureRun(bool centreFrame, bool relative) : scene(M, picture) {
        benchsupport::SizePictures({&picture}, 576, 870);
        benchsupport::SizePictures({&rel}, 456, 770);
        // 15 twips a pixel: the screen 1280 x 1024, the picture's outer size.
        M.ScreenWidthTwips = 1280 * 15;
        M.ScreenHeightTwips = 1024 * 15;
        M.CenterOfMassFrame = centreFrame;
        M.RelativeShown = relative;
        M.FrameOfm = relative;
        scene.PicRel = &rel;
        scene.Windows = &windows;
        scene.Command_Restart_Click();
        scene.Command_Go_Click();
    }
    BINSTAR_GLB M;
    tk::Picture picture, rel;
    Windows windows;
    BinstarScene scene;
};

void Tick(benchmark::State& state, bool centreFrame, bool relative) {
    PictureRun run(centreFrame, relative);
    BinstarScene& s = run.scene;
    benchsupport::TimeTicks(state, s, s.Running, [&] { s.AdvanceTick(); });
    state.counters["steps/tick"] = 3.0 * s.StepsPerFrame;
}
void BM_TickCentreOfMass(benchmark::State& state) { Tick(state, true, false); }
void BM_TickMovingFrame(benchmark::State& state) { Tick(state, false, false); }
void BM_TickWithRelativeWindow(benchmark::State& state) { Tick(state, true, true); }
BENCHMARK(BM_TickCentreOfMass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickMovingFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickWithRelativeWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

ORV_QT_BENCHMARK_MAIN()
