// Titles, merges, step counts and the print question.
#include "multiorb/RunRules.h"

#include <algorithm>
#include <cmath>

#include "toolkit/basic.h"

namespace multiorb {

namespace {

// The single flag changes only the geocentric name.
const char* FrameName(PictureFrame frame, bool single) {
    switch (frame) {
        case PictureFrame::Helio: return "Heliocentric Reference Frame";
        case PictureFrame::Center: return "Center-of-Mass Reference Frame";
        case PictureFrame::Geo:
            return single ? "Planetocentric Reference Frame" : "Geocentric Reference Frame";
    }
    return "";
}

// Any count of 1 or less gives the singular wording, so callers with no planet left must choose
// another text.
std::string Remaining(Integer p) {
    return p > 1 ? "(" + std::to_string(p) + " planets remain)" : "(only one planet remains)";
}

}  // namespace

std::string PictureTitle(PictureFrame frame, Integer planets) {
    if (planets < 2) return std::string("Single Planet Orbits the Star (") + FrameName(frame, true) + ")";
    return "System of " + std::to_string(planets) + " Planets in the " + FrameName(frame, false);
}

std::string PictureTitle(PictureFrame frame, Integer planets, Single ratio) {
    // The text carries its own closing bracket: two planets in the geocentric frame at 2.5 end in
    // "Geocentric Reference Frame (2.5 : 1)". The single-planet title is already inside a bracket
    // and adds a second one.
    const std::string r = tk::Format(ratio, "0.0#") + " : 1)";
    if (planets < 2)
        return std::string("Single Planet Orbits the Star (") + FrameName(frame, true) + " (" + r +
               ")";
    return PictureTitle(frame, planets) + " (" + r;
}

// Two planets colliding never stop the run. For a crash into the star, the loss of the earth is
// tested before the count, so it gives its own message even when it was the last planet.
MergeOutcome MergeMessage(bool starCollision, Integer remaining, bool earthLost) {
    if (!starCollision)
        return {"Two planets collided and formed one planet ... " + Remaining(remaining), false};
    if (earthLost) return {"The earth crashed against the sun ... ", true};
    if (remaining < 1) return {"All the planets crashed against the star ...", true};
    return {"One of the planets crashed against the star ... " + Remaining(remaining), false};
}

// Must run while both bodies still have their entries, before k is absorbed. The star (j = 0)
// keeps its look, and so does j when the masses are equal.
void TakeHeavierIdentity(MULTIORB& M, int j, int k, std::span<std::vector<Integer>* const> radii) {
    if (j <= 0 || !(M.BodyMass[j] < M.BodyMass[k])) return;
    M.BodyFillColor[j] = M.BodyFillColor[k];
    M.TraceColor[j] = M.TraceColor[k];
    M.MarkColor[j] = M.MarkColor[k];
    M.BodyRadius[j] = M.BodyRadius[k];
    // Arrays too short to hold k are skipped; the write to j relies on j being below k.
    for (std::vector<Integer>* r : radii)
        if (size_t(k) < r->size()) (*r)[j] = (*r)[k];
}

void StretchTicksAfterMerge(MULTIORB& M) {
    // The factor comes from the initial count, so it is the same at every merge of a run: 3
    // planets give 1.5, and 30 ticks become 45.
    const double f = 1 + 1.5 / std::max<Integer>(1, M.InitialPlanetCount);
    M.TicksPerMonth = tk::CLng(double(M.TicksPerMonth) * f);
    M.ComputeTimeStep();
    // Logged after the new count is set; the Merge cause lets the printed re-run apply it before
    // that tick's mark.
    M.LogStepChange(MULTIORB::StepCause::Merge);
}

// Fewer ticks with more substeps each: 60 and 4 become 40 and 6, which leaves 240 substeps per
// month. False means the tick count was held at its lower limit; landing exactly on the limit
// still returns true.
bool IncreaseStep(MULTIORB& M) {
    M.TicksPerMonth = tk::CLng(double(M.TicksPerMonth) / 1.5);
    M.SubstepsPerTick = tk::CInt(M.SubstepsPerTick * 1.5);
    const bool more = M.TicksPerMonth >= kLeastTicksPerMonth;
    if (!more) M.TicksPerMonth = kLeastTicksPerMonth;
    M.ComputeTimeStep();
    M.LogStepChange(MULTIORB::StepCause::ChangeStep);
    return more;
}

bool DecreaseStep(MULTIORB& M) {
    M.TicksPerMonth = tk::CLng(double(M.TicksPerMonth) * 1.5);
    M.SubstepsPerTick = tk::CInt(M.SubstepsPerTick / 1.5);
    const bool more = M.TicksPerMonth <= kMostTicksPerMonth;
    if (!more) M.TicksPerMonth = kMostTicksPerMonth;
    M.ComputeTimeStep();
    M.LogStepChange(MULTIORB::StepCause::ChangeStep);
    return more;
}

// For N = 30 and 12 months, 1 mark gives 360 ticks, 2 give 180 and 12 give 30. The division is
// done in floating point, so an odd number of months keeps its half: N = 10 and 9 months with 2
// marks give 45.
Long TicksForMarks(Long N, Integer months, Integer marks) {
    switch (marks) {
        case 1: return N * months;
        case 2: return tk::CLng(double(N) * (months / 2.0));
        case 12: return tk::CLng(double(N) * (months / 12.0));
        default: return N;
    }
}

double YearsReached(const MULTIORB& M) {
    // Each logged count holds from its tick to the next change (or now).
    const auto& log = M.StepChanges;
    double marks = 0;
    Long from = 0, perMark = M.TicksPerMonth;
    for (size_t i = 0; i < log.size(); ++i) {
        // The first entry only sets the starting count. With 30 ticks from tick 0 and 45 from tick
        // 90, tick 180 gives 90 / 30 + 90 / 45 = 5 marks. An empty log uses the present count from
        // tick 0.
        if (i > 0) marks += double(log[i].tick - from) / double(std::max<Long>(1, perMark));
        from = log[i].tick;
        perMark = log[i].ticksPerMonth;
    }
    marks += double(M.TickCount - from) / double(std::max<Long>(1, perMark));
    return marks / std::max<Integer>(1, M.MonthsPerYear);
}

std::string PrintQuestion(const MULTIORB& M) {
    const double years = YearsReached(M);
    if (M.YearCount != 0) {
        // Whole years and the tenths of a month left, so "12.0" never shows.
        const long long tenths = std::llround(years * 120);
        // With 120 tenths of a month in a year, 2.25 years are 270 tenths: 2 years and 3.0 months.
        return "The hard copy will display the trajectory of motion for the time interval of " +
               std::to_string(tenths / 120) + " years " +
               tk::Format(double(tenths % 120) / 10, "#0.0") +
               " months (up to the current time of the simulation).  Does this time interval "
               "satisfy you?";
    }
    return "To print out the trajectory, you should first perform the simulation of motion "
           "during the time interval which you would like to be displayed on the hard copy and "
           "only then click on the menu item <Print>.  Presently you have performed the "
           "simulation only for " +
           tk::Format(years * 12, "#0.0") + " months.  Does this time interval satisfy you?";
}

}  // namespace multiorb
