// The orbit list of periodlaw's list windows and the input that edits it:
// orbits from the common point on r = 1 (by v, a or T) or arbitrary orbits
// from perihelion (by a or T, with e), the list kept sorted by the input
// quantity, the removal that keeps one orbit, the list lines, the default
// and example lists, and the rules of the panel's boxes per window. No Qt.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "periodlaw/PERIODLAW_GLB.h"
#include "shared/views/BoundedValue.h"

namespace periodlaw {

// One orbit. v is the start velocity: at the common point, or at
// perihelion (v0) for an arbitrary orbit, whose start distance is r0.
struct Orbit {
    double v = 0, a = 0, T = 0, e = 0, r0 = 1;
    double FarApsis() const { return a * (1 + e); }
};

// From the common point (0, 1), started across the radius.
Orbit CommonPointByVelocity(double v);
Orbit CommonPointBySemiaxis(double a);
Orbit CommonPointByPeriod(double T);
// From perihelion: r0 = a (1 - e), v0 = sqrt((1 + e) / r0), T = a^1.5.
Orbit ArbitraryBySemiaxis(double a, double e);
Orbit ArbitraryByPeriod(double T, double e);

class OrbitList {
public:
    // loadedPeriod: the period's format in the lines a loader writes (an
    // insert rewrites every line with "#0.000").
    explicit OrbitList(bool arbitrary, const char* loadedPeriod = "#0.000")
        : Arbitrary(arbitrary), LoadedPeriodFormat(loadedPeriod) {}

    const bool Arbitrary;
    const char* const LoadedPeriodFormat;
    std::vector<Orbit> Orbits;  // Orbits[i] is orbit i + 1
    // The lines are the loader's (none inserted since it ran).
    bool AsLoaded = false;

    int Count() const { return int(Orbits.size()); }
    const Orbit& operator[](int k) const { return Orbits[std::size_t(k - 1)]; }

    // The orbit at its place by the key quantity, after the listed ones
    // with an equal key; returns its number 1..n.
    int Insert(const Orbit& orbit, InputQuantity key);
    // Removes orbit k (1..n); the last orbit stays (false).
    bool Remove(int k);
    // The list from periods, each with eccentricity e.
    void LoadPeriods(std::span<const double> periods, double e = 0);
    // The list's lines, eight blanks between the columns.
    std::vector<std::string> Lines() const;
    std::string Line(const Orbit& o) const;
};

// The key of an orbit for an input quantity.
double KeyOf(const Orbit& o, InputQuantity q);

// ---- the panel's boxes ------------------------------------------------------------

// An input quantity's rules in a window: its box and bar, and the captions
// of the box and of the two read-outs beside it.
struct QuantityRow {
    InputQuantity quantity;
    orv::BoundedRow box;
    const char* caption;
    const char* left;   // common point: the two other quantities
    const char* right;
};

// The rows of a window's input quantities, in its Input menu's order.
std::span<const QuantityRow> QuantityRowsOf(Window window);
const QuantityRow& QuantityRowOf(Window window, InputQuantity q);
// The eccentricity box of the arbitrary-orbit windows.
const orv::BoundedRow& EccentricityRowOf(Window window);

// The orbit the input quantity's value gives in a window (e is the
// arbitrary orbits' current eccentricity).
Orbit OrbitOf(Window window, InputQuantity q, double value, double e);

// The values a read-out beside the box shows for an orbit.
struct DerivedTexts {
    std::string left, right, up;
};
DerivedTexts DerivedOf(Window window, InputQuantity q, const Orbit& o);

}  // namespace periodlaw
