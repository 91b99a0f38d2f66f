// The rules a run follows in the view windows: the pictures' titles, a
// merge's identity and message, the step counts under Change Step, Time
// Marks and a merge in the heliocentric view, and the print question. No Qt
// here.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "multiorb/MULTIORB.h"
#include "multiorb/ViewFit.h"

namespace multiorb {

// The title of a single-picture window's picture for n planets.
std::string PictureTitle(PictureFrame frame, Integer planets);
// The title of a two-picture window's picture, with the ratio of its scale
// to the other picture's.
std::string PictureTitle(PictureFrame frame, Integer planets, Single ratio);

// What a merge tells and whether it ends the run. remaining is PlanetCount
// after the removal; earthLost: planet 1 fell into the star in a view with
// a geocentric picture.
struct MergeOutcome {
    std::string message;
    bool stops = false;
};
MergeOutcome MergeMessage(bool starCollision, Integer remaining, bool earthLost);

// The merged planet j takes the heavier body k's colours and radius, and in
// each given array its disc (and outline) radius; with equal masses, or when
// the star (j = 0) absorbs a planet, j keeps its own.
void TakeHeavierIdentity(MULTIORB& M, int j, int k, std::span<std::vector<Integer>* const> radii);

// The heliocentric view's merge: N grows by 1.5 / InitialPlanetCount, the
// time step follows, the change is logged.
void StretchTicksAfterMerge(MULTIORB& M);

// Change Step. Increase: N / 1.5, S x 1.5; Decrease: N x 1.5, S / 1.5; N kept
// within 10..4000, the time step from the counts as they end, the change
// logged. Each gives false when N reached its limit (the item goes off).
inline constexpr Long kLeastTicksPerMonth = 10, kMostTicksPerMonth = 4000;
bool IncreaseStep(MULTIORB& M);
bool DecreaseStep(MULTIORB& M);

// Time Marks: N for m marks a year so that a year keeps its display steps.
Long TicksForMarks(Long ticksPerMonth, Integer monthsPerYear, Integer marks);

// The print command's question for the run reached (TickCount > 0).
std::string PrintQuestion(const MULTIORB& M);
// The model time run so far in years, each stretch of ticks at the step
// count it ran with (Change Step and merges change it during a run).
double YearsReached(const MULTIORB& M);

}  // namespace multiorb
