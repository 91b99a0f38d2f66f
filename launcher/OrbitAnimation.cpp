// The orbit animation: scaling, static layer, the bodies' steps and frames.
#include "launcher/OrbitAnimation.h"

#include <algorithm>
#include <cmath>

#include "shared/suite/Suite.h"
#include "toolkit/platform.h"

namespace launcher {

void OrbitAnimation::SetAnimationPalette(tk::Canvas& picture) {
    picture.SetBackColor(Background);
    picture.ForeColor = White;
}

void OrbitAnimation::InitAnimation(tk::Canvas& picture) {
    tk::BusyPointer busy;
    StepsPerFrame = 3;
    Planet.SetStepSize(2 * AnimationPi / 300);
    V0 = 1.27;
    // The start is at distance 1 with speed V0, in units where the circular speed there is 1. V0 =
    // 1.27 gives a = 1 / 0.3871 = 2.583 and b = 2.041. V0 must stay below the square root of 2, or
    // the orbit is no ellipse.
    a = Single(1 / (2 - V0 * V0));
    b = V0 * std::sqrt(double(a));

    // The ellipse fills 0.8 of the width, or of the height where it is taller.
    const Integer W = tk::CInt(picture.ScaleWidth());
    const Integer H = tk::CInt(picture.ScaleHeight());
    s = Single(0.4 * W / a);
    // For W = 300 and H = 200 the width gives s = 46.5, but b * s = 95 exceeds 80, so s becomes
    // 39.2.
    if (b * s > 0.4 * H) s = Single(0.4 * H / b);

    picture.Cls();
    orv::DrawStarField(picture, 21, W, H, Random);

    // The ellipse's centre in the middle of the picture.
    Y0 = tk::CInt(H / 2.0);
    // The sun is in a focus, a - 1 left of the ellipse's centre: with the numbers above X0 = 150 -
    // 62 = 88.
    X0 = tk::CInt(W / 2.0 - (double(a) - 1) * s);

    // The arrow for V0 is 0.45 H long. For H = 200 that is 90 pixels, with a head 18 long and 6 to
    // each side.
    sv = Single(0.45 * H / V0);
    L = tk::CInt(0.2 * V0 * sv);
    w = tk::CInt(L / 3.0);
    SunRadius = tk::CInt(0.5 * s);

    picture.DrawWidth = 1;
    picture.FillStyle = tk::FillStyle::Solid;
    picture.FillColor = SunFill;
    picture.Circle(X0, Y0, SunRadius, White);
    picture.FillStyle = tk::FillStyle::Transparent;
    picture.Line(X0, 0, X0, H, AxesColor);
    picture.Line(0, Y0, W, Y0, AxesColor);

    // This needs V0, s, X0 and Y0 from above and sets the planet's position and velocity that the
    // arrow below reads.
    ResetBodies();

    // The start velocity arrow.
    const double px = PlanetPixel.x, py = PlanetPixel.y;
    const double tx = px + Planet.vx * sv, ty = py - Planet.vy * sv;
    const double v = std::sqrt(Planet.vx * Planet.vx + Planet.vy * Planet.vy);
    const double ux = Planet.vx / v, uy = Planet.vy / v;
    const double bx = tk::CInt(tx - L * ux), by = tk::CInt(ty + L * uy);
    const double b1x = tk::CInt(bx - w * uy), b1y = tk::CInt(by - w * ux);
    // The second barb is the first mirrored in the base point of the head.
    const double b2x = 2 * bx - b1x, b2y = 2 * by - b1y;
    picture.Line(px, py, tx, ty, White);
    picture.Line(tx, ty, b1x, b1y, White);
    picture.Line(tx, ty, b2x, b2y, White);
}

void OrbitAnimation::ResetBodies() {
    Planet.Reset(-1, 0, 0, V0);  // factor -1, distance 1
    // At this angle the companion starts left of the sun, on the same side as the planet.
    CompanionAngle = -AnimationPi / 2;
    PlanetPixel = {tk::CInt(X0 - double(s)), tk::CInt(Y0)};
    CompanionPixel = CompanionPixelNow();
    // With every trail point equal, the first frames draw lines of no length where no real trail
    // exists yet.
    PlanetTrail.fill(PlanetPixel);
    CompanionTrail.fill(CompanionPixel);
    HeadLength = HeadLengthNow();
}

void OrbitAnimation::StepOrbit() {
    Planet.Step();
    CompanionAngle = CompanionAngle + Planet.h;
}

PixelPoint OrbitAnimation::PlanetPixelNow() const {
    // Screen y grows downward, hence the minus sign.
    return {tk::CInt(X0 + Planet.x * s), tk::CInt(Y0 - Planet.y * s)};
}

PixelPoint OrbitAnimation::CompanionPixelNow() const {
    return {tk::CInt(X0 + CompanionRadius * std::sin(CompanionAngle) * s),
            tk::CInt(Y0 - CompanionRadius * std::cos(CompanionAngle) * s)};
}

Integer OrbitAnimation::HeadLengthNow() const {
    const Single speed = Single(std::sqrt(Planet.vx * Planet.vx + Planet.vy * Planet.vy));
    // At the start speed 1.27 this is 3 + 7.87, rounded to 11. The upper limit keeps P[n] inside
    // the trail.
    return Integer(std::clamp<int>(tk::CInt(3 + 10 / speed), 3, PlanetTrailLength - 1));
}

void OrbitAnimation::AnimationTick(tk::Canvas& picture) {
    for (int frame = 0; frame < FramesPerTick; ++frame) {
        for (int i = 0; i < StepsPerFrame; ++i) {
            StepOrbit();
            CompanionPixel = CompanionPixelNow();
            PlanetPixel = PlanetPixelNow();
        }
        DrawAnimationFrame(picture);
    }
}

void OrbitAnimation::DrawAnimationFrame(tk::Canvas& picture) {
    // Source and target overlap, so the copy runs from the back; the oldest point drops out and
    // slot 0 becomes free.
    std::copy_backward(PlanetTrail.begin(), PlanetTrail.end() - 1, PlanetTrail.end());
    std::copy_backward(CompanionTrail.begin(), CompanionTrail.end() - 1, CompanionTrail.end());
    PlanetTrail[0] = PlanetPixel;
    CompanionTrail[0] = CompanionPixel;

    // The planet's head is longer where it moves slowly.
    const int n = HeadLength = HeadLengthNow();
    const int half = n / 2;
    auto line = [&picture](const PixelPoint& p, const PixelPoint& q, tk::Color c) {
        picture.Line(p.x, p.y, q.x, q.y, c);
    };
    const auto& C = CompanionTrail;
    const auto& P = PlanetTrail;

    // The heads: their tails erased, their fronts grown.
    picture.DrawWidth = 3;
    // The erasing line is as wide as the head. The thin trace is drawn further back, from C[8], so
    // that the eraser does not cut it.
    line(C[7], C[6], Background);
    line(C[1], C[0], White);
    line(P[half + 1], P[half], Background);
    line(P[1], P[0], White);
    // The thin traces left behind.
    picture.DrawWidth = 1;
    line(C[9], C[8], CompanionTrace);
    // For n = 11 the thick head ends at P[5] and the thin trace begins at P[10].
    line(P[n], P[n - 1], PlanetTrace);
}

}  // namespace launcher
