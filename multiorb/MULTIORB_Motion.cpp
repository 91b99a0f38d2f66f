// multiorb's integrator: drift-kick-drift over every pair of bodies, the
// touch test in pair order and the merge bookkeeping.
#include <cmath>
#include <vector>

#include "multiorb/MULTIORB.h"

namespace multiorb {

// Advances all bodies by one display step and, when two touch, merges them in two stages. Each
// substep moves the bodies to midpoints, tests the pairs and sums the pulls there, then updates
// velocities and positions. On a touch, IntegrateDisplayStep gives the lower body the joint
// motion, records the pair and returns; AbsorbCollidedBody then adds the mass and removes the
// higher index. The collision flags are only ever set here, and ComputeInitialState clears them.
void MULTIORB::IntegrateDisplayStep() {
    const int n = PlanetCount;
    if (n < 0 || BodyMass.size() < size_t(n) + 1) return;
    const size_t N = size_t(n) + 1;
    const double h = TimeStep, h2 = HalfStep, hh = HalfStepSquared;

    // Working tables, once per call: midpoints, accelerations and the pair
    // tables dx(j, k), dy(j, k), r(j, k), q(j, k) = 1 / r^3.
    std::vector<double> xm(N), ym(N), ax(N), ay(N);
    std::vector<double> dx(N * N), dy(N * N), r(N * N), q(N * N);
    auto at = [N](size_t j, size_t k) { return j * N + k; };

    double* const X = BodyX.data();
    double* const Y = BodyY.data();
    double* const VX = BodyVX.data();
    double* const VY = BodyVY.data();
    const double* const mass = BodyMass.data();
    const double* const radius = BodyRadius.data();

    for (int s = 1; s <= SubstepsPerTick; ++s) {
        for (size_t i = 0; i < N; ++i) {
            xm[i] = X[i] + VX[i] * h2;
            ym[i] = Y[i] + VY[i] * h2;
        }
        for (size_t j = 0; j < N; ++j)
            for (size_t k = 0; k < N; ++k) {
                // The difference points from j to k, so a positive term pulls j towards k. Its
                // sign depends on the order, so both orders are filled.
                dx[at(j, k)] = xm[k] - xm[j];
                dy[at(j, k)] = ym[k] - ym[j];
            }
        for (size_t j = 0; j < N; ++j) {
            for (size_t k = j + 1; k < N; ++k) {
                const double ddx = dx[at(j, k)], ddy = dy[at(j, k)];
                const double d = std::sqrt(ddx * ddx + ddy * ddy);
                r[at(j, k)] = d;
                // Two massless bodies pass through each other, as their joint mass of 0 could not
                // be divided by.
                if (d < radius[j] + radius[k] && mass[j] + mass[k] > 0) {
                    (j == 0 ? StarCollision : PlanetCollision) = true;
                    CollisionFirst = Integer(j);
                    CollisionSecond = Integer(k);
                    const double mj = mass[j], mk = mass[k], m = mj + mk;
                    // No body has been kicked in this substep yet, so these are its starting
                    // values. With masses 1 and 0.005, body j moves about 0.5 % of the way to k.
                    // The rest of the display step is dropped.
                    X[j] = (mj * X[j] + mk * X[k]) / m;
                    Y[j] = (mj * Y[j] + mk * Y[k]) / m;
                    VX[j] = (mj * VX[j] + mk * VX[k]) / m;
                    VY[j] = (mj * VY[j] + mk * VY[k]) / m;
                    return;
                }
                // Two points at one place (or so close that r^3 is 0) pull
                // nothing: no infinite term.
                const double inv = 1 / (d * d * d);
                q[at(j, k)] = std::isinf(inv) ? 0 : inv;
            }
        }
        for (size_t j = 0; j < N; ++j)
            for (size_t k = 0; k < j; ++k) {
                r[at(j, k)] = r[at(k, j)];
                q[at(j, k)] = q[at(k, j)];
            }
        for (size_t m = 0; m < N; ++m) {
            double sx = 0, sy = 0;
            for (size_t u = 0; u < N; ++u) {
                // A massless body adds nothing (and no 0 x infinity).
                if (u == m || mass[u] == 0) continue;
                sx += mass[u] * dx[at(m, u)] * q[at(m, u)];
                sy += mass[u] * dy[at(m, u)] * q[at(m, u)];
            }
            ax[m] = sx;
            ay[m] = sy;
            VX[m] += ax[m] * h;
            VY[m] += ay[m] * h;
            // VX already holds the kick, so the full drift counts ax * h * h; taking off half of
            // that leaves the midpoint plus half a step at the new speed. The pulls come from the
            // midpoint tables, so updating X in this loop does not disturb later bodies.
            X[m] = X[m] + VX[m] * h - ax[m] * hh;
            Y[m] = Y[m] + VY[m] * h - ay[m] * hh;
        }
    }
}

void MULTIORB::AbsorbCollidedBody() {
    const int n = PlanetCount, j = CollisionFirst, k = CollisionSecond;
    // j < k means that erasing k leaves j in place. Call this once per reported pair, since the
    // indices are not cleared.
    if (k < 1 || k > n || j < 0 || j >= k) return;
    BodyMass[j] = BodyMass[j] + BodyMass[k];
    auto drop = [k](auto& v) {
        if (size_t(k) < v.size()) v.erase(v.begin() + k);
    };
    // Bodies above k move down together in every array: if planet 2 of 3 goes, planet 3 becomes 2
    // and keeps its colours.
    for (auto* v : {&BodyMass, &BodyRadius, &BodyX, &BodyY, &BodyVX, &BodyVY}) drop(*v);
    for (auto* v : {&HelioX, &HelioY, &GeoX, &GeoY}) drop(*v);
    for (auto* v : {&HelioScreenX, &HelioScreenY, &ComScreenX, &ComScreenY, &GeoScreenX,
                    &GeoScreenY})
        drop(*v);
    for (auto* v : {&BodyFillColor, &TraceColor, &MarkColor}) drop(*v);
    for (auto* v : {&MarkerRadius, &InputMarkerRadius, &HelioPanelMarkerRadius,
                    &GeoPanelMarkerRadius, &MarkerOuterRadius, &InputMarkerOuterRadius,
                    &HelioPanelMarkerOuterRadius, &GeoPanelMarkerOuterRadius})
        drop(*v);
    PlanetCount = Integer(n - 1);
}

}  // namespace multiorb
