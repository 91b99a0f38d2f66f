// thrustlab's tick with its drawing on a picture of 614 x 700 (the default
// window on a 1280 x 1024 screen) with the relative-motion window beside it,
// with and without a maneuver fired in the tick.
#include "bench/qt_main.h"
#include "bench/scene_ticks.h"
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
        benchsupport::SizePictures({&picture}, 614, 700);
        benchsupport::SizePictures({&rel}, 614, 680);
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
    benchsupport::TimeTicks(state, f.run, f.M.Running, [&] {
        if (maneuver) bench::FireAtNextStep(f.run);
        f.run.Timer1_Timer();
    });
}
BENCHMARK(BM_DrawnTick)->ArgName("maneuver")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

ORV_QT_BENCHMARK_MAIN()
