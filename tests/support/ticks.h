// A scene's run driven by the test instead of the timer.
#pragma once

namespace testsupport {

// Calls tick while running holds (at most maxTicks times); the ticks it took.
template <class Tick>
int TickWhile(const bool& running, Tick tick, int maxTicks) {
    int ticks = 0;
    while (running && ticks < maxTicks) {
        tick();
        ++ticks;
    }
    return ticks;
}

}  // namespace testsupport
