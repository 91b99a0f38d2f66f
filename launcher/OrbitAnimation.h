// The menu panel's orbit animation: a planet on a Kepler ellipse about the
// sun and a companion on a circle, each a short bright head with a thin
// trace, over a static layer of stars, the sun, the axes and the planet's
// start arrow. Draws on any canvas; the window owns the timer. No Qt here.
#pragma once

#include <array>

#include "shared/physics/CentralForce.h"
#include "toolkit/Canvas.h"
#include "toolkit/basic.h"

namespace launcher {

using tk::Integer;
using tk::Single;

// The animation's value of pi.
inline constexpr double AnimationPi = 3.14159265358979;

struct PixelPoint {
    Integer x = 0, y = 0;
    bool operator==(const PixelPoint&) const = default;
};

struct OrbitAnimation {
    // Colours.
    static constexpr tk::Color Background = tk::RGB(0, 0, 0);
    static constexpr tk::Color SunFill = tk::RGB(255, 128, 0);
    static constexpr tk::Color White = tk::RGB(255, 255, 255);
    static constexpr tk::Color PlanetTrace = tk::RGB(0, 255, 0);
    static constexpr tk::Color CompanionTrace = tk::RGB(255, 0, 0);
    static constexpr tk::Color AxesColor = tk::RGB(128, 128, 128);

    static constexpr int PlanetTrailLength = 20, CompanionTrailLength = 10;
    static constexpr int FramesPerTick = 3;
    static constexpr double CompanionRadius = 0.95;

    // The planet: start (-1, 0), velocity (0, V0).
    orv::CentralForce<> Planet;
    double V0 = 1.27;
    Single a = 0;  // semimajor axis 1 / (2 - V0^2)
    double b = 0;  // semiminor axis V0 sqrt(a)
    double CompanionAngle = -AnimationPi / 2;

    // Scales and places in pixels.
    Single s = 0;             // pixels per length unit
    Integer X0 = 0, Y0 = 0;   // the sun
    Single sv = 0;            // pixels per velocity unit of the start arrow
    Integer L = 0, w = 0;     // the arrow head's length and half-width
    Integer SunRadius = 0;

    std::array<PixelPoint, PlanetTrailLength> PlanetTrail{};        // 0 newest
    std::array<PixelPoint, CompanionTrailLength> CompanionTrail{};  // 0 newest
    PixelPoint PlanetPixel, CompanionPixel;  // after the last step
    Integer HeadLength = 3;                  // planet head, 3 to 19 points
    Integer StepsPerFrame = 3;

    tk::Rnd Random;  // never seeded: the same stars at each start

    // The colours of the picture: its background (at load).
    void SetAnimationPalette(tk::Canvas& picture);
    // The static layer, drawn on the picture as it is; ends with ResetBodies.
    // The window makes the picture's image persistent around it.
    void InitAnimation(tk::Canvas& picture);
    // The bodies back to their start, both trails on their start pixels.
    void ResetBodies();
    // One step of the planet, and the companion's angle on by h.
    void StepOrbit();
    // One timer tick: three frames of StepsPerFrame steps each.
    void AnimationTick(tk::Canvas& picture);
    // The trails moved on to the newest pixels; the heads and traces drawn.
    void DrawAnimationFrame(tk::Canvas& picture);

    // The planet's head length at its present speed.
    Integer HeadLengthNow() const;
    // The pixels of the bodies at their present state.
    PixelPoint PlanetPixelNow() const;
    PixelPoint CompanionPixelNow() const;
};

}  // namespace launcher
