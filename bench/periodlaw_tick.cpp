// periodlaw's single-orbit window: the model's twelve steps of one tick of
// the start orbit (a = 4, T = 8), and the whole tick with its drawing (XOR
// heads and rings, traces, the marks due, the time read-out) on a picture
// of 552 x 745 (the default window on a 1280 x 1024 screen). The same for
// the common-point windows' default lists: the sequential launch's first
// orbit (9 steps a tick) and the simultaneous launch's three bodies (24
// steps of each a tick, with its unit marks), and of the arbitrary-orbit
// windows' (the sequential launch's first orbit, the simultaneous launch's
// four bodies, 18 steps of each a tick).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "bench/qt_main.h"
#include "periodlaw/ListScene.h"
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

// Ticks of a scene, its run set up again whenever a revolution ended.
template <class Scene>
void Ticks(benchmark::State& state, Scene& s) {
    for (auto _ : state) {
        s.AdvanceTick();
        if (!s.Running) {
            state.PauseTiming();
            s.Command_Restart_Click();
            s.Command_Go_Click();
            state.ResumeTiming();
        }
    }
}

void BM_TickWithDrawing(benchmark::State& state) {
    Run run;
    FormMScene& s = run.scene;
    Ticks(state, s);
    state.counters["steps/tick"] = 3.0 * s.StepsPerGroup;
}
BENCHMARK(BM_TickWithDrawing)->Unit(benchmark::kMicrosecond);

class ListWindow : public ListWindows {
public:
    double FormWidthTwips() const override { return 8640; }
    double FormHeightTwips() const override { return 13056; }
};

struct ListRun {
    explicit ListRun(periodlaw::Window w) : scene(M, w, picture) {
        picture.resize(540, 745);
        picture.SetAutoRedraw(true);
        M.ScreenWidthTwips = 1280 * 15;
        M.ScreenHeightTwips = 1024 * 15;
        scene.Windows = &window;
        scene.Command_Restart_Click();
        scene.Command_Go_Click();
    }
    PERIODLAW_GLB M;
    tk::Picture picture;
    ListWindow window;
    ListScene scene;
};

// The model's steps of one tick of a common-point window: 3 groups of the
// window's steps for each listed body it moves.
void ModelSteps(benchmark::State& state, periodlaw::Window w) {
    ListRun run(w);
    ListScene& s = run.scene;
    const int steps = 3 * s.StepsPerGroup;
    std::vector<BodyState> bodies = s.Bodies;
    OrbitStep step = s.Step;
    const OrbitStep start = step;
    if (!s.Simultaneous) bodies.assign(1, BodyState{});
    long n = 0;
    for (auto _ : state) {
        for (int i = 0; i < steps; ++i) {
            for (BodyState& b : bodies) {
                if (s.Simultaneous) step.Load(b);
                step.Step();
                if (s.Simultaneous) step.Store(b);
            }
        }
        benchmark::DoNotOptimize(step.Orbit.x);
        if (++n == 90) step = start, n = 0;
    }
    state.counters["body steps/tick"] = double(steps * bodies.size());
}

void TickWithDrawing(benchmark::State& state, periodlaw::Window w) {
    ListRun run(w);
    Ticks(state, run.scene);
}

void BM_CPseqModelSteps(benchmark::State& state) { ModelSteps(state, periodlaw::Window::CPseq); }
void BM_CPseqTickWithDrawing(benchmark::State& state) {
    TickWithDrawing(state, periodlaw::Window::CPseq);
}
void BM_CPsimModelSteps(benchmark::State& state) { ModelSteps(state, periodlaw::Window::CPsim); }
void BM_CPsimTickWithDrawing(benchmark::State& state) {
    TickWithDrawing(state, periodlaw::Window::CPsim);
}
void BM_ARseqModelSteps(benchmark::State& state) { ModelSteps(state, periodlaw::Window::ARseq); }
void BM_ARseqTickWithDrawing(benchmark::State& state) {
    TickWithDrawing(state, periodlaw::Window::ARseq);
}
void BM_ARsimModelSteps(benchmark::State& state) { ModelSteps(state, periodlaw::Window::ARsim); }
void BM_ARsimTickWithDrawing(benchmark::State& state) {
    TickWithDrawing(state, periodlaw::Window::ARsim);
}
BENCHMARK(BM_CPseqModelSteps);
BENCHMARK(BM_CPseqTickWithDrawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CPsimModelSteps);
BENCHMARK(BM_CPsimTickWithDrawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ARseqModelSteps);
BENCHMARK(BM_ARseqTickWithDrawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ARsimModelSteps);
BENCHMARK(BM_ARsimTickWithDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace

ORV_QT_BENCHMARK_MAIN()
