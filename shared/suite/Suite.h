// Procedures every program of the suite shares: the About box, the end of
// the program, a run's integration step and the random star field. No Qt here.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "toolkit/Canvas.h"
#include "toolkit/basic.h"

namespace orv {

// The About box.
void ShowAbout();

// The programs' Exit: unloadExamples runs first (the examples dialog may
// offer to save a changed set), then the program ends at once.
[[noreturn]] void ExitProgram(const std::function<void()>& unloadExamples);

// A run's integration step: TimeStep = period / ticksPerMonth /
// monthsPerYear / substepsPerTick, divided in that order; HalfStep =
// TimeStep / 2 and HalfStepSquared = TimeStep x HalfStep. The caller keeps
// the counts at least 1.
struct TimeSteps {
    double TimeStep = 0, HalfStep = 0, HalfStepSquared = 0;
};
TimeSteps ComputeTimeStep(double period, long ticksPerMonth, long monthsPerYear,
                          long substepsPerTick);

// A time in days as the clock "h:nn:ss", rounded to the second; the hours
// go on past 24.
std::string ClockText(double days);

// How a star field's random numbers become points and colours.
struct StarFieldStyle {
    // Products of the picture's Integer size (and of 255) with the random
    // number in Single, as a picture of Integer size computes them; else in
    // Double.
    bool singleProducts = false;
    // Positions rounded to whole pixels before they are plotted.
    bool wholePixels = false;
};

// The design's star count n for a picture: round(factor x the picture's
// width / the screen's width, both in twips); 0 without a screen width.
int StarCount(double factor, double pictureWidthTwips, double screenWidthTwips);

// Sprinkles pairs of stars over the pictures as they stand (the caller clears
// them): each pair is a point of pen width 2, then one of width 1, each at
// (width x u1, height x u2) in the colour round(255 u3), round(255 u4),
// round(255 u5) of five successive numbers of rnd, the same point in every
// picture. The pen width ends at 1.
void DrawStarField(std::span<tk::Canvas* const> pictures, int pairs, double width,
                   double height, tk::Rnd& rnd, StarFieldStyle style = {});
inline void DrawStarField(tk::Canvas& picture, int pairs, double width, double height,
                          tk::Rnd& rnd, StarFieldStyle style = {}) {
    tk::Canvas* one[] = {&picture};
    DrawStarField(one, pairs, width, height, rnd, style);
}

// The star field of a program that sprinkles one picture of several: every
// picture cleared, then, when starsOn, pairs of stars over the first one
// (its size rounded to whole pixels).
void ClearWithStars(std::span<tk::Canvas* const> pictures, bool starsOn, int pairs, tk::Rnd& rnd);

// A picture's font by face, size and weight.
void SetCanvasFont(tk::Canvas& pic, const char* name, double size, bool bold);

}  // namespace orv
