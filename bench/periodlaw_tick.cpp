// periodlaw's single-orbit window: the model's twelve steps of one tick of
// the start orbit (a = 4, T = 8), and the whole tick with its drawing (XOR
// heads and rings, traces, the marks due, the time read-out) on a picture
// of 552 x 745 (the default window on a 1280 x 1024 screen).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "periodlaw/FormMScene.h"
#include "toolkit/Picture.h"

namespace {

using namespace periodlaw;

class Window : public FormMWindow {
public:
    double FormWidthTwips() const override { return 8640; }
    double FormHeightTwips() const override { return 13056; }
};

struct Run {
    Run() : scene(M, picture) {
        picture.resize(552, 745);
        picture.SetAutoRedraw(true);
        M.ScreenWidthTwips = 1280 * 15;
        M.ScreenHeightTwips = 1024 * 15;
        scene.Windows = &window;
        scene.LoadDefaults();
        scene.Command_Restart_Click();
        scene.Command_Go_Click();
    }
    PERIODLAW_GLB M;
    tk::Picture picture;
    Window window;
    FormMScene scene;
};

void BM_ModelStepsOfOneTick(benchmark::State& state) {
    Run run;
    OrbitStep step = run.scene.Step;
    const OrbitStep start = step;
    long n = 0;
    for (auto _ : state) {
        for (int i = 0; i < 12; ++i) step.Step();
        benchmark::DoNotOptimize(step.Orbit.x);
        if (++n == 900) step = start, n = 0;  // stay within one revolution
    }
}
BENCHMARK(BM_ModelStepsOfOneTick);

void BM_TickWithDrawing(benchmark::State& state) {
    Run run;
    FormMScene& s = run.scene;
    for (auto _ : state) {
        s.AdvanceTick();
        if (!s.Running) {
            state.PauseTiming();
            s.Command_Restart_Click();
            s.Command_Go_Click();
            state.ResumeTiming();
        }
    }
    state.counters["steps/tick"] = 3.0 * s.StepsPerGroup;
}
BENCHMARK(BM_TickWithDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
