// One run tick of each multiorb view with its drawing, in the largest window
// (0.95 x 0.9 of a 1920 x 1080 screen for a two-picture view, 0.6 x 0.9 for
// the others; traces and time marks on), for the default system and for 20
// planets. Between ticks the program returns to the event loop, which hands
// the changed areas to Qt: "Paint" runs time that too.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>
#include <cstdlib>

#include "bench/qt_bench_main.h"
#include "tests/multiorb/views_support.h"

namespace {

using multiorb::FrameWindow;
using multiorb::testing::Planet;

// n light planets on nearly circular orbits from 1 to 3 AU that never touch.
std::vector<Planet> Spread(int n) {
    std::vector<Planet> out;
    for (int i = 1; i <= n; ++i)
        out.push_back({1e-6, 1 + 2.0 * (i - 1) / n, std::fmod(137.5 * i, 360.0) - 180, 1, -90,
                       0.03});
    return out;
}

void Tick(benchmark::State& state, bool timePaint) {
    const FrameWindow w = FrameWindow(state.range(0));
    const int planets = int(state.range(1));
    tk::ScopedDialogs dlg;
    multiorb::testing::ViewRig rig;
    if (planets != 3) rig.Load(Spread(planets));
    const bool pair = multiorb::PictureCount(w) == 2;
    multiorb::ViewWindow& v = rig.Enter(w, pair ? 1824 : 1152, 972);
    v.Command_Go_Click();
    v.Timer1->SetEnabled(false);  // the benchmark drives the ticks
    for (auto _ : state) {
        v.AdvanceTick();
        if (!timePaint) state.PauseTiming();
        QApplication::processEvents();
        if (!timePaint) state.ResumeTiming();
        if (!v.Running || rig.M.PlanetCount != planets) {  // merged or ended: again
            state.PauseTiming();
            v.Command_Restart_Click();
            if (!v.Running) v.Command_Go_Click();
            v.Timer1->SetEnabled(false);
            state.ResumeTiming();
        }
    }
    state.counters["ticks"] = double(rig.M.TickCount);
}

void BM_Tick(benchmark::State& s) { Tick(s, false); }
void BM_TickAndPaint(benchmark::State& s) { Tick(s, true); }

// Arguments: the view (Helio, Center, Geo, HelCen, HelGeo, CenGeo) and the
// number of planets.
void Views(benchmark::internal::Benchmark* b) {
    for (int planets : {3, 20})
        for (int w = 0; w < 6; ++w) b->Args({w, planets});
    b->ArgNames({"view", "planets"})->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_Tick)->Apply(Views);
BENCHMARK(BM_TickAndPaint)->Apply(Views);

}  // namespace

ORV_QT_BENCHMARK_MAIN()
