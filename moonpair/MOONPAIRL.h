// moonpair's global module: twinsun's module with the bodies re-read (the
// heavier star is the star, the lighter star the planet, the planet the
// satellite), fixed step counts, a one-year pre-run before every start, the
// satellite's velocity unit relative to the planet and per-example help
// topics. No Qt here.
#pragma once

#include <string>

#include "twinsun/TWINSUN1.h"

namespace moonpair {

using tk::Integer;
using tk::Single;

struct MOONPAIRL : twinsun::TWINSUN1 {
    MOONPAIRL() { RaisesStartToRadius = false; }

    bool TimeMarksOn = false;        // month marks are drawn
    Integer HelpTopic = 0;           // Help on Physics of the views
    bool UnitChoiceOffered = false;  // the unit box may be shown
    bool SatCircularUnit = false;    // planet-frame speed in the satellite's circular unit

    // Main's steps that need no window: decimal-sign test, program folder,
    // HelpTopic 8, option defaults and the fixed counts 100, 12, 100.
    void StartUpDefaults(const std::string& programDir) override;
    // Ticks per month 100, 12 months, the pair constants; substeps kept.
    void ComputeOrbitConstants() override;
    // The settings panel's OK: always the one-year pre-run.
    void ApplyStartStepRules() override;
    // One year that seeds and widens the twelve extents, then the real start.
    void PreRunExtents() override;

    double SpeedFromUnits(twinsun::StartFrame frame, double value, double d) const override;
    double UnitsFromSpeed(twinsun::StartFrame frame, double speed, double d) const override;
    // Below a planet's share of 0.001 (or with the satellite at the planet's
    // centre) the circular unit is cleared; then the unit choice.
    void BeforeLighterFrameSpeed(double d) override;

    // Marks follow the Time Marks switch alone.
    bool TimeMarksDrawn() const override { return TimeMarksOn; }
};

}  // namespace moonpair
