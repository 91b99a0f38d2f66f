// ballistic's module: the launch table, a launch's Kepler elements, its list
// line, the default launches and the data-file lines.
#include "ballistic/BALLISTIC_AIR1.h"

#include <cmath>
#include <sstream>

#include "shared/physics/Angles.h"

namespace ballistic {

namespace {

constexpr double Pi = tk::Pi;

}  // namespace

void BALLISTIC_AIR1::RedimLaunches(int n) {
    if (n < 0) n = 0;
    // The extra element is the unused row 0, so rows 1..n are indexed by their own numbers: n = 5
    // gives size 6, and n = 0 leaves row 0 alone. A resize can move the table, so a LaunchRow
    // reference taken earlier must not be used after it.
    Launch.resize(std::size_t(n) + 1);
}

LaunchElements ComputeLaunchElements(double h, double v, double angle) {
    const double alpha = angle * Pi / 180;
    double a, e, perigee, apogee, nu0;
    double T;
    // Faster than 1.36 counts as open (not sqrt 2).
    if (v < 1.36) {
        if (angle != 0 && std::fabs(angle) != 180 && v != 0) {
            const double c = std::fabs(v * v - 1);
            // With c = |v^2 - 1|, this is the eccentricity from energy and angular momentum, free
            // of h because v is relative to the circular speed. For v = 0.7 at 45 degrees, c =
            // 0.51 and e = sqrt(0.2601 + 0.7399 x 0.5) = 0.794.
            e = std::sqrt(c * c + (1 - c * c) * std::cos(alpha) * std::cos(alpha));
            // The cosine of a rounded 90 degrees is not exactly 0, so the circular orbit is set by
            // hand.
            if (std::fabs(angle) == 90 && v == 1) e = 0;
            // For speeds from 0 up to 1.36 the divisor stays above 0.15, so a stays below about
            // 6.65 (1 + h).
            a = (1 + h) / (2 - v * v);
            perigee = a * (1 - e);
            apogee = a * (1 + e);
            if (std::fabs(angle) == 90 || v == 0)
                nu0 = 0;
            else
                nu0 = orv::AtanOfRatio(std::cos(alpha) * std::sin(alpha),
                                  std::sin(alpha) * std::sin(alpha) - 1 / (v * v));
            // The denominator above is negative just when |v sin alpha| < 1; adding Pi then puts
            // the launch point on the apogee side. A horizontal launch shows it plainly: v = 0.8
            // starts at apogee (Pi), v = 1.1 at perigee (0).
            if (std::fabs(v * std::sin(alpha)) < 1) nu0 = nu0 + Pi;
        } else {
            // Straight up or down, or no speed: a radial fall.
            perigee = 0;
            // Energy alone gives the turning height here: from the ground with v = 1 the apogee is
            // 2, hence a = 1 and T = 1.
            apogee = (1 + h) / (1 - v * v / 2);
            a = apogee / 2;
            e = 1;
            nu0 = 0;
        }
        // Kepler's third law in units where the low orbit has a = 1 and T = 1.
        T = std::sqrt(a * a * a);
    } else {
        e = 0;
        a = kOpenSemiAxis;
        perigee = kOpenSemiAxis;
        apogee = kOpenSemiAxis;
        T = 4;
        nu0 = 0;
    }
    return {a, e, perigee, apogee, nu0, T};
}

void BALLISTIC_AIR1::ComputeLaunchOrbit(int i) {
    if (i < 1) return;
    // The table must grow before the row reference is taken below.
    if (std::size_t(i) >= Launch.size()) RedimLaunches(i);
    const double h = EditHeight, v = EditSpeed, angle = EditAngle;
    const double alpha = angle * Pi / 180;
    const LaunchElements el = ComputeLaunchElements(h, v, angle);
    const double a = el.SemiAxis, e = el.Eccentricity, perigee = el.Perigee, apogee = el.Apogee,
                 nu0 = el.Anomaly, T = el.Period;

    EditSemiAxis = a;
    EditPeriod = T;
    EditEccentricity = e;
    EditPerigee = perigee;
    EditApogee = apogee;
    EditAnomaly = nu0;

    LaunchRow& row = Launch[std::size_t(i)];
    row.Period = T;
    row.SemiAxis = a;
    row.Perigee = perigee;
    row.Eccentricity = e;
    row.Speed = v;
    row.Angle = angle;
    row.AngleRad = alpha;
    row.AngularPosition = EditPosition;
    row.AngularPositionRad = EditPosition * Pi / 180;
    row.Height = h;
    row.LaunchAnomaly = nu0;
    row.Drag = EditDrag;

    // The line is built from the stored row, so it comes after the row is filled. It is appended,
    // not replaced: a caller that recomputes rows clears the list first.
    if (Windows) Windows->AppendLaunchLine(LaunchListLine(i));
}

std::string BALLISTIC_AIR1::LaunchListLine(int i) const {
    if (i < 1 || std::size_t(i) >= Launch.size()) return {};
    const LaunchRow& row = Launch[std::size_t(i)];
    const std::string gap = "     ";
    std::string height, speed;
    if (NaturalUnits) {
        height = tk::Format(row.Height, "0.000");
        speed = tk::Format(row.Speed, "0.000");
    } else {
        height = tk::Format(6370 * row.Height, "00000");
        // Speed is stored relative to the circular speed at launch height, which falls as 1 /
        // sqrt(1 + h): v = 1 at h = 1 shows as 5.590 km/s.
        speed = tk::Format(7.905 * row.Speed / std::sqrt(1 + row.Height), "#0.000");
    }
    return tk::Format(row.AngularPosition, "000.0") + gap + height + gap + speed + gap +
           tk::Format(row.Angle, "000.0") + gap + tk::Format(row.Drag, "#0.00#");
}

// Only the inputs are copied; the edit record's elements stay those of the last computed launch
// until ComputeLaunchOrbit runs again.
void BALLISTIC_AIR1::EditFromRow(int i) {
    if (i < 1 || std::size_t(i) >= Launch.size()) return;
    const LaunchRow& row = Launch[std::size_t(i)];
    EditPosition = row.AngularPosition;
    EditHeight = row.Height;
    EditSpeed = row.Speed;
    EditAngle = row.Angle;
    EditDrag = row.Drag;
}

void BALLISTIC_AIR1::LoadDefaultLaunches() {
    LaunchCount = 5;
    RedimLaunches(LaunchCount);
    if (Windows) Windows->ClearLaunchList();
    const double speeds[] = {0.7, 0.85, 1, 1.15, 1.25};
    for (int i = 1; i <= 5; ++i) {
        EditPosition = 0;
        EditHeight = 0;
        EditAngle = 45;
        EditDrag = 1;
        EditSpeed = speeds[i - 1];
        ComputeLaunchOrbit(i);
    }
    AtmosphereHeight = 0.02;
    // The cutoff is a stored value, so it has to be set again whenever the height changes; 0.02
    // gives 1.2.
    DragCutoff = 1 + 10 * AtmosphereHeight;
    TimeMarksOn = false;
    if (Windows) {
        Windows->MirrorOptionChecks();
        Windows->FillLaunchPanel();
    }
    CurrentLaunch = 1;
}

void BALLISTIC_AIR1::WriteDataBreak() {
    if (!WriteDataFile || !DataFile) return;
    *DataFile << "\r\n";
}

}  // namespace ballistic
