// moonpair's module procedures that differ from twinsun's.
#include "moonpair/MOONPAIRL.h"

#include <cmath>

#include "toolkit/platform.h"

namespace moonpair {

using twinsun::StartFrame;

void MOONPAIRL::StartUpDefaults(const std::string& programDir) {
    TWINSUN1::StartUpDefaults(programDir);
    HelpTopic = 8;
    TimeMarksOn = true;
    InitialFrameCom = false;
    InitialFrameLighter = true;
    TicksPerMonth = 100;
    MonthsPerYear = 12;
    SubstepsPerTick = 100;
}

void MOONPAIRL::ComputeOrbitConstants() {
    // The pair constants first: a refused velocity leaves the counts as they were.
    ComputePairConstants();
    TicksPerMonth = 100;
    MonthsPerYear = 12;
}

void MOONPAIRL::ApplyStartStepRules() {
    PreRunRevolutions = 1;
    PreRunExtents();
}

void MOONPAIRL::PreRunExtents() {
    tk::BusyPointer busy;
    const Integer keep = SubstepsPerTick;
    SubstepsPerTick = 1;
    ResetState();

    const double a = PairSemiMajor, b = PairSemiMinor;
    const double HF = HeavierFraction, LF = LighterFraction;
    const double far = 2 * a - 1;
    ComFrameMaxX = Single(b * HF);
    ComFrameMinX = Single(-b * HF);
    ComFrameMaxY = Single(far * LF > HF ? far * LF : HF);
    ComFrameMinY = Single(LF >= far * HF ? -LF : -far * HF);
    twinsun::WidenBox(ComFrameMaxX, ComFrameMaxY, ComFrameMinX, ComFrameMinY, SatX, SatY);

    HeavierFrameMaxX = Single(b);
    HeavierFrameMinX = Single(-b);
    HeavierFrameMaxY = 1;
    HeavierFrameMinY = Single(-far > -LF ? -LF : -far);

    LighterFrameMaxX = Single(b);
    LighterFrameMinX = Single(-b);
    LighterFrameMaxY = Single(LF > far ? LF : far);
    LighterFrameMinY = -1;

    // A product beyond 16 bits is cut to the largest count.
    const long long product = static_cast<long long>(TicksPerMonth) * MonthsPerYear;
    const int n = product < 0 ? 0 : product > 32767 ? 32767 : int(product);
    for (int i = 0; i < n; ++i) {
        IntegrateTick();
        UpdateRelativeMotion();
        WidenExtents();
    }
    SubstepsPerTick = keep;
    ResetState();
}

double MOONPAIRL::SpeedFromUnits(StartFrame frame, double value, double d) const {
    if (frame != StartFrame::Lighter) return value;
    return SatCircularUnit ? value * std::sqrt(LighterFraction / d) : value * HeavierFraction;
}

double MOONPAIRL::UnitsFromSpeed(StartFrame frame, double speed, double d) const {
    if (frame != StartFrame::Lighter) return speed;
    return SatCircularUnit ? speed / std::sqrt(LighterFraction / d) : speed / HeavierFraction;
}

void MOONPAIRL::BeforeLighterFrameSpeed(double d) {
    // The circular unit about a planet of no mass, or at its centre, is 0:
    // the planet's unit is used instead, so nothing divides by 0.
    if (LighterFraction < 0.001 || !(d > 0)) SatCircularUnit = false;
    UnitChoiceOffered = d < 1 && InfluenceFactor < 1;
}

}  // namespace moonpair
