// What the scenes' benchmarks share: their pictures' size, and the timed
// ticks of a run that starts afresh, untimed, whenever it ends.
#pragma once

#include <benchmark/benchmark.h>

#include <initializer_list>

#include "toolkit/Picture.h"

namespace benchsupport {

// Pictures of w x h pixels with a persistent image.
inline void SizePictures(std::initializer_list<tk::Picture*> pictures, int w, int h) {
    for (tk::Picture* p : pictures) {
        p->resize(w, h);
        p->SetAutoRedraw(true);
    }
}

// One tick a timed iteration; when running falls, run's Restart and Go
// start it again outside the timing.
template <class Run, class Tick>
void TimeTicks(benchmark::State& state, Run& run, const bool& running, Tick tick) {
    for (auto _ : state) {
        tick();
        if (!running) {
            state.PauseTiming();
            run.Command_Restart_Click();
            run.Command_Go_Click();
            state.ResumeTiming();
        }
    }
}

}  // namespace benchsupport
