// One run tick of each twinsun view with its drawing, in its largest window
// (0.9 of a 1920 x 1080 screen: 1728 x 972 for a two-panel view, 1152 x 972
// for the others; traces and marks on), beside the model's tick alone.
// Between ticks the program returns to the event loop, which hands the
// changed areas to Qt and repaints them at the display's pace: the "Paint"
// runs time that too, the others leave it out of the timing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "bench/qt_bench_main.h"
#include "bench/twinsun_tick.h"
#include "tests/twinsun/views_support.h"
#include "toolkit/platform.h"

namespace {

using twinsun::ViewKind;

// The model's tick without any drawing.
void BM_ModelTick(benchmark::State& state) {
    twinsun::TWINSUN1 M;
    twinsun::bench::ModelTicks(state, M);
}
BENCHMARK(BM_ModelTick)->Unit(benchmark::kMicrosecond);

void Tick(benchmark::State& state, ViewKind kind, bool timePaint) {
    const bool twoPanel = twinsun::ProfileOf(kind).twoPanel;
    tk::ScopedDialogs dlg;
    twinsun::testing::ViewRig rig;
    twinsun::ViewWindow& v = rig.Enter(kind, twoPanel ? 1728 : 1152, 972);
    v.Command_Go_Click();
    v.Timer1->SetEnabled(false);  // the benchmark drives the ticks
    int restarts = 0;
    for (auto _ : state) {
        v.AdvanceTick();
        if (!timePaint) state.PauseTiming();
        QApplication::processEvents();
        if (!timePaint) state.ResumeTiming();
        if (!v.Running) {  // the end of a run: start again, not timed
            state.PauseTiming();
            v.Command_Restart_Click();
            v.Command_Go_Click();
            v.Timer1->SetEnabled(false);
            ++restarts;
            state.ResumeTiming();
        }
    }
    state.counters["restarts"] = restarts;
}

void BM_Tick(benchmark::State& s) { Tick(s, ViewKind(s.range(0)), false); }
void BM_TickAndPaint(benchmark::State& s) { Tick(s, ViewKind(s.range(0)), true); }

// Arguments: the views in ViewKind order (Helio, Planet, Cen, HelCen, HelGeo, GeoCen).
void Views(benchmark::internal::Benchmark* b) {
    for (int k = 0; k < 6; ++k) b->Arg(k);
    b->ArgName("view")->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_Tick)->Apply(Views);
BENCHMARK(BM_TickAndPaint)->Apply(Views);

}  // namespace

ORV_QT_BENCHMARK_MAIN()
