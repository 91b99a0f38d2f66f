// The fixed-step integrator of a body about a fixed centre of force: the
// stage points of the classical four-stage Runge-Kutta method in Nystrom
// form for an acceleration f(r) P, whose first stage reuses the factor
// stored at the previous step's last stage point. The force law is a type
// parameter; a step allocates nothing. No Qt here.
#pragma once

#include <cmath>

namespace orv {

// Force laws: the factor f at the point (X, Y), with r set to its distance.
// f = -1/r^3, the plain inverse-square attraction of unit parameter.
struct InverseSquareLaw {
    double operator()(double X, double Y, double& r) const {
        r = std::sqrt(X * X + Y * Y);
        return -1 / (r * r * r);
    }
};

// f = -(1/r^3)(1 + b/r^2): the equatorial attraction of an oblate (b > 0) or
// prolate (b < 0) planet. Keeps r^2 and r^3 of the last point it was asked
// for, which the oblate program shows.
struct OblatePlanetLaw {
    double b = 0;
    double r2 = 1, r3 = 1;
    double operator()(double X, double Y, double& r) {
        r2 = X * X + Y * Y;
        r = std::sqrt(r2);
        r3 = r2 * r;
        return -1 / r3 * (1 + b / r2);
    }
};

// The state of one body and its step. A plain value: copying it saves the
// state, the stored factor and distance, the step constants and the law
// together, and assigning the copy back restores them all.
//
//   CentralForce<> orbit;
//   orbit.SetStepSize(T / N);
//   orbit.Reset(-1, 0, 0, V);           // factor -1, distance 1
//   orbit.Step();                       // or orbit.Steps(300, hook)
//
// Invariant: Factor and Distance belong to one point: the start point after
// Reset, the fourth stage point after a step (so Distance is not |(x, y)|).
template <class Law = InverseSquareLaw>
struct CentralForce {
    double x = 0, y = 0, vx = 0, vy = 0;
    double Factor = -1;    // f at the last stage point (negative for attraction)
    double Distance = 1;   // r of that point
    double dx = 0, dy = 0; // the last step's position increments

    // Step constants, set by SetStepSize; a step never computes them.
    double h = 0, HalfH = 0, QuarterH2 = 0, HalfH2 = 0, SixthH2 = 0, SixthH = 0;

    Law law{};

    void SetStepSize(double step) {
        h = step;
        HalfH = step / 2;
        QuarterH2 = step * step / 4;
        HalfH2 = step * step / 2;
        SixthH2 = step * step / 6;
        SixthH = step / 6;
    }

    // Starts at (x0, y0) with velocity (vx0, vy0) and stores the exact factor
    // and distance of the start point. False, with nothing changed, for a
    // start at the centre.
    bool Reset(double x0, double y0, double vx0, double vy0) {
        double r = 0;
        const double f = law(x0, y0, r);
        if (!Usable(r, f)) return false;
        x = x0, y = y0, vx = vx0, vy = vy0;
        Factor = f;
        Distance = r;
        dx = dy = 0;
        return true;
    }

    // One step of size h. False, with nothing changed, when a stage point
    // falls on the centre (where the factor has no value).
    bool Step() {
        double r2 = 0, r3 = 0, r4 = 0;
        // k1 from the stored factor: no distance computed.
        const double k1x = Factor * x, k1y = Factor * y;
        // P2 = P + (h/2) V.
        const double x2 = x + HalfH * vx, y2 = y + HalfH * vy;
        const double f2 = law(x2, y2, r2);
        const double k2x = f2 * x2, k2y = f2 * y2;
        // P3 = P2 + (h^2/4) k1.
        const double x3 = x2 + QuarterH2 * k1x, y3 = y2 + QuarterH2 * k1y;
        const double f3 = law(x3, y3, r3);
        const double k3x = f3 * x3, k3y = f3 * y3;
        // P4 = P + h V + (h^2/2) k2.
        const double x4 = x + h * vx + HalfH2 * k2x, y4 = y + h * vy + HalfH2 * k2y;
        const double f4 = law(x4, y4, r4);
        if (!Usable(r2, f2) || !Usable(r3, f3) || !Usable(r4, f4)) return false;
        const double k4x = f4 * x4, k4y = f4 * y4;
        // P' = P + h V + (h^2/6)(k1 + k2 + k3), with the old velocity.
        dx = h * vx + SixthH2 * (k1x + k2x + k3x);
        dy = h * vy + SixthH2 * (k1y + k2y + k3y);
        x = x + dx;
        y = y + dy;
        // V' = V + (h/6)(k1 + 2 k2 + 2 k3 + k4).
        vx = vx + SixthH * (k1x + 2 * k2x + 2 * k3x + k4x);
        vy = vy + SixthH * (k1y + 2 * k2y + 2 * k3y + k4y);
        Factor = f4;
        Distance = r4;
        return true;
    }

    // n steps, each followed by perStep() (a program's per-step work, such
    // as a clock or an area sum). Stops at a step that fails; false then.
    template <class Hook>
    bool Steps(long n, Hook&& perStep) {
        for (long i = 0; i < n; ++i) {
            if (!Step()) return false;
            perStep();
        }
        return true;
    }
    bool Steps(long n) {
        return Steps(n, [] {});
    }

private:
    static bool Usable(double r, double f) { return r > 0 && std::isfinite(f); }
};

}  // namespace orv
