// What the initial-configuration window does to the system, without its
// controls: the list's lines, the unperturbed-orbit read-outs, the planets
// added, removed, moved and cleared, the radius rule, the frame code of the
// checks and the preview's fit. No Qt here.
#pragma once

#include <string>
#include <vector>

#include "multiorb/MULTIORB.h"
#include "multiorb/OrbitCurves.h"

namespace multiorb {

// The planet's line in the list: mass, distance, position, velocity and
// direction ("0.006     2.000      000.0      1.150      -090.0").
std::string PlanetListLine(const MULTIORB& M, int planet);
inline constexpr const char* kPlanetListHeader =
    " Mass   Distance   Position   Velocity   Direction";

// The orbit a planet would follow about the star alone, from its speed u (in
// circular speeds), distance r and direction (degrees from the radius).
// shown false: no ellipse to show (the read-outs stand empty).
struct UnperturbedOrbit {
    bool shown = false;
    double major = 0, apogee = 0, perigee = 0, period = 0;  // AU, AU, AU, years of 1 AU
};
UnperturbedOrbit UnperturbedOrbitOf(double u, double r, double directionDegrees);

// An angle in degrees brought into -180..180 by whole turns; a value that
// is not finite comes back as it is.
double WrapDegrees(double degrees);

// A planet within 0.001 AU and 1 degree (angles compared across +-180) of
// the given start.
bool NearExistingPlanet(const MULTIORB& M, double distance, double position);

// The fields as a new last planet.
void AppendPlanet(MULTIORB& M);
// Planet p (1-based) leaves: the later ones move up, colours stay with the
// index. Nothing for a planet that is not there.
void RemovePlanet(MULTIORB& M, int planet);
// Planet p becomes planet 1; those above it follow the others in their
// old order (colours go with them).
void MovePlanetToTop(MULTIORB& M, int planet);
// No planet; the arrays keep index 0.
void ClearPlanets(MULTIORB& M);

// The least radius of a planet for its mass: 0.7 x star radius x sqrt(mass).
double LeastRadius(const MULTIORB& M, double mass);
bool SomeRadiusTooSmall(const MULTIORB& M);
void RaiseSmallRadii(MULTIORB& M);

// The frame code the three checks give (1 helio, 3 centre, 5 geo, summed).
Integer FrameCodeOf(bool helio, bool center, bool geo);
// The checks (helio, centre, geo) a frame code shows; a code no window has
// shows the heliocentric frame.
struct FrameChecks {
    bool helio = false, center = false, geo = false;
};
FrameChecks ChecksOf(Integer frameCode);

// The preview's geometry: its origin, the extent it shows and the star
// symbol's sizes; the fit also writes the shared ViewScale and the input
// marker radii of every body.
struct PreviewFit {
    Integer OriginX = 0, OriginY = 0;
    double Extent = 0.2;
    StarSymbolSizes Star;
};
PreviewFit FitPreview(MULTIORB& M, int width, int height);

}  // namespace multiorb
