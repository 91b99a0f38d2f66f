// One run tick of a twinsun view with its drawing, in the largest window
// (a two-panel view at 0.9 of a 1920 x 1080 screen, traces and marks on).
// Between ticks the program returns to the event loop, which paints the
// changed pixels: the "Paint" runs include that, the others leave it out
// of the timing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "tests/twinsun/views_support.h"
#include "toolkit/platform.h"

namespace {

using twinsun::ViewKind;

void Tick(benchmark::State& state, ViewKind kind, int width, int height, bool timePaint) {
    tk::ScopedDialogs dlg;
    twinsun::testing::ViewRig rig;
    twinsun::ViewWindow& v = rig.Enter(kind, width, height);
    v.Command_Go_Click();
    v.Timer1->SetEnabled(false);  // the benchmark drives the ticks
    for (auto _ : state) {
        v.AdvanceTick();
        if (!timePaint) state.PauseTiming();
        QApplication::processEvents();
        if (!timePaint) state.ResumeTiming();
        if (!v.Running) {  // the end of a run: start again
            v.Command_Restart_Click();
            v.Command_Go_Click();
        }
    }
    state.counters["ticks"] = double(rig.M.TickCount);
}

void BM_TickGeoCen(benchmark::State& s) { Tick(s, ViewKind::GeoCen, 1728, 972, false); }
void BM_TickHelCen(benchmark::State& s) { Tick(s, ViewKind::HelCen, 1728, 972, false); }
void BM_TickCen(benchmark::State& s) { Tick(s, ViewKind::Cen, 1152, 972, false); }
void BM_TickAndPaintGeoCen(benchmark::State& s) { Tick(s, ViewKind::GeoCen, 1728, 972, true); }
BENCHMARK(BM_TickGeoCen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickHelCen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickCen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickAndPaintGeoCen)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
