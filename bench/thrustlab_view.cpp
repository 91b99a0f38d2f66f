// thrustlab's tick with its drawing on a picture of 614 x 700 (the default
// window on a 1280 x 1024 screen) with the relative-motion window beside it,
// with and without a maneuver fired in the tick.
#include "bench/qt_main.h"
#include "bench/thrustlab_flight.h"
#include "thrustlab/ThrustlabScene.h"
#include "toolkit/Picture.h"

namespace {

using namespace thrustlab;

struct DrawnFlight {
    THRUSTLAB2 M;
    ManeuverRun run{M};
    tk::Picture picture, rel;
    ThrustlabScene scene{run, picture};
    DrawnFlight() {
        picture.resize(614, 700);
        picture.SetAutoRedraw(true);
        rel.resize(614, 680);
        rel.SetAutoRedraw(true);
        scene.PicRel = &rel;
        run.Pictures = &scene;
        run.StartUp();
        M.SoundsOn = false;
        bench::SmallImpulseList(M);
        run.FitViewToBounds();
        scene.FitRelativeToBounds();
        run.Command_Restart_Click();
        scene.DrawRelativeWindow();
        run.Command_Go_Click();
    }
};

void BM_DrawnTick(benchmark::State& state) {
    const bool maneuver = state.range(0) != 0;
    DrawnFlight f;
    for (auto _ : state) {
        if (maneuver) bench::FireAtNextStep(f.run);
        f.run.Timer1_Timer();
        if (!f.M.Running) {
            state.PauseTiming();
            f.run.Command_Restart_Click();
            f.run.Command_Go_Click();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_DrawnTick)->ArgName("maneuver")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

ORV_QT_BENCHMARK_MAIN()
