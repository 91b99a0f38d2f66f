// The orbit list, its lines and loaders, and the rules of the panels' boxes.
#include "periodlaw/OrbitList.h"

#include <cmath>

#include "toolkit/basic.h"

namespace periodlaw {

namespace {

// Works out orbits in units where the circular orbit at r = 1 has speed 1 and period 1, keeps them
// in an ordered list, and holds the tables of ranges, formats and captions for the input boxes. A
// window and an input quantity select a row of those tables, and OrbitOf turns a value into a full
// orbit through one of the builders. OrbitList then places that orbit by its key and formats the
// lines. The builders check nothing, so a value has to be judged against its row before it comes
// here.
constexpr double kTwoThirds = 0.6666666666666666;

}  // namespace

Orbit CommonPointByVelocity(double v) {
    Orbit o;
    o.v = v;
    o.a = 1 / (2 - v * v);
    o.T = std::sqrt(o.a * o.a * o.a);
    return o;
}

// The same energy relation solved for v. It needs a >= 0.5, where v falls to 0; a smaller a gives
// the root of a negative number.
Orbit CommonPointBySemiaxis(double a) {
    Orbit o;
    o.a = a;
    o.v = std::sqrt(2 - 1 / a);
    o.T = std::sqrt(a * a * a);
    return o;
}

// T = 8 gives a = 8^(2/3) = 4 and v = sqrt(1.75) = 1.323. T is then written back, because the way
// through a power and a root can alter its last digits.
Orbit CommonPointByPeriod(double T) {
    Orbit o = CommonPointBySemiaxis(std::pow(T, kTwoThirds));
    o.T = T;
    return o;
}

// With a = 3 and e = 0.5 the start distance is 1.5, the start speed 1 and T = 5.196. T does not
// depend on e; e has to stay below 1, or r0 becomes 0 and the division fails.
Orbit ArbitraryBySemiaxis(double a, double e) {
    Orbit o;
    o.a = a;
    o.e = e;
    o.r0 = a * (1 - e);
    o.v = std::sqrt((1 + e) / o.r0);
    o.T = std::sqrt(a * a * a);
    return o;
}

Orbit ArbitraryByPeriod(double T, double e) {
    Orbit o = ArbitraryBySemiaxis(std::pow(T, kTwoThirds), e);
    o.T = T;
    return o;
}

double KeyOf(const Orbit& o, InputQuantity q) {
    switch (q) {
    case InputVelocity: return o.v;
    case InputSemiaxis: return o.a;
    default: return o.T;
    }
}

// Goes past keys that are equal or smaller: a period 3 put into 2, 3, 3, 4 lands at index 3 and
// returns 4. The list need not be sorted again when the input quantity changes, since v, a and T
// of common-point orbits grow together, as do a and T of arbitrary ones.
int OrbitList::Insert(const Orbit& orbit, InputQuantity key) {
    const double k = KeyOf(orbit, key);
    std::size_t i = 0;
    while (i < Orbits.size() && !(KeyOf(Orbits[i], key) > k)) ++i;
    Orbits.insert(Orbits.begin() + std::ptrdiff_t(i), orbit);
    // From here Line writes the period as "#0.000" for every orbit, so lines already shown may
    // need rewriting.
    AsLoaded = false;
    return int(i) + 1;
}

bool OrbitList::Remove(int k) {
    // A refusal changes nothing. AsLoaded is left alone on success too, so the remaining lines
    // keep their format.
    if (Count() < 2 || k < 1 || k > Count()) return false;
    Orbits.erase(Orbits.begin() + (k - 1));
    return true;
}

// Keeps the order given and does not sort, while Insert counts on ascending keys. e has no effect
// on a common-point list.
void OrbitList::LoadPeriods(std::span<const double> periods, double e) {
    Orbits.clear();
    for (double T : periods)
        Orbits.push_back(Arbitrary ? ArbitraryByPeriod(T, e) : CommonPointByPeriod(T));
    AsLoaded = true;
}

std::string OrbitList::Line(const Orbit& o) const {
    const std::string gap = "        ";
    const std::string T = tk::Format(o.T, AsLoaded ? LoadedPeriodFormat : "#0.000");
    if (Arbitrary)
        return tk::Format(o.a, "#0.000") + gap + tk::Format(o.e, "0.000") + gap + T;
    return tk::Format(o.v, "0.000") + gap + tk::Format(o.a, "#0.000") + gap + T;
}

std::vector<std::string> OrbitList::Lines() const {
    std::vector<std::string> lines;
    for (const Orbit& o : Orbits) lines.push_back(Line(o));
    return lines;
}

// ---- the boxes' rules ------------------------------------------------------------------

namespace {

using orv::BoundEnd;
using orv::BoundedRow;

// Fills the first slot of each array only, with the bound itself as the text's value.
BoundEnd End(double value, const char* message, const char* textFormat) {
    BoundEnd e;
    e.active = true;
    e.value = value;
    e.message[0] = message;
    e.textFormat[0] = textFormat;
    e.textValue[0] = value;
    return e;
}

// A box whose bar runs from barMin to barMax at scale; restore is the
// format of an empty box refilled and of an accepted value.
BoundedRow Box(const char* title, int barMin, int barMax, double scale, const char* restore,
               BoundEnd low, BoundEnd high, int small = 10, int large = 100) {
    // A bar position divided by scale is the value: 7000 / 20000 = 0.35 and 27000 / 20000 = 1.35.
    // The bar's ends and the two bounds are given separately and have to be changed together.
    BoundedRow r;
    r.title = title;
    r.barMin = barMin;
    r.barMax = barMax;
    r.barScale = scale;
    r.smallChange = small;
    r.largeChange = large;
    r.barFormat[0] = "0.0##";
    r.checkFormat[0] = restore;
    r.emptyFormat[0] = restore;
    r.low = low;
    r.high = high;
    return r;
}

constexpr const char* kVelocityRange = "Admissible values are between 0.35 and 1.35";
constexpr const char* kAxisRange = "Admissible values are between 0.55 and 8.0";
constexpr const char* kPeriodRange = "Admissible values are between 0.4 and 20.0";
constexpr const char* kEccRange = "Admissible values are between 0.0 and 0.80";

// Has to stand before kCPsim, which copies it: objects in one file are initialised in the order of
// their definitions.
const BoundedRow kVelocity =
    Box("Initial Velocity", 7000, 27000, 20000, "0.0#####", End(0.35, kVelocityRange, "0.0#####"),
        End(1.35, kVelocityRange, "0.0#####"));

// The simultaneous window: every orbit within v 0.35 .. 1.37.
const QuantityRow kCPsim[3] = {
    {InputVelocity, kVelocity, "Initial Velocity:", "Semiaxis:", "Period:"},
    {InputSemiaxis,
     Box("Semimajor Axis", 1650, 24000, 3000, "0.0#####", End(0.55, kAxisRange, "0.0#####"),
         End(8, kAxisRange, "0.0#####")),
     "Semimajor Axis:", "Velocity:", "Period:"},
    {InputPeriod,
     Box("Period of Revolution", 400, 20000, 1000, "0.0#####", End(0.4, kPeriodRange, "0.0#####"),
         End(20, kPeriodRange, "0.0#####")),
     "Period of Revolution:", "Semiaxis:", "Velocity:"},
};

// The sequential window: the image of v 0.35 .. 1.35 in each quantity, the
// period's ends being those its message names. Its bar gives v in every
// quantity (v = bar / 20000).
constexpr const char* kSeqAxisRange = "Admissible values are between 0.533 and 5.634";
constexpr const char* kSeqPeriodRange = "Admissible values are between 0.390 and 13.37";
// Since all three bars run over v, position 20000 means v = 1, hence a = 1 and T = 1, and not
// 20000 / 20000 of the quantity in the box. The panel supplies the conversion.
const QuantityRow kCPseq[3] = {
    {InputVelocity,
     Box("Initial Velocity", 7000, 27000, 20000, "0.0######", End(0.35, kVelocityRange, "0.0###"),
         End(1.35, kVelocityRange, "0.0###")),
     "Initial Velocity:", "Semiaxis:", "Period:"},
    {InputSemiaxis,
     Box("Semimajor Axis", 7000, 27000, 20000, "0.0#####", End(0.533, kSeqAxisRange, "0.0###"),
         End(5.634, kSeqAxisRange, "0.0###")),
     "Semimajor Axis:", "Velocity:", "Period:"},
    {InputPeriod,
     Box("Period of Revolution", 7000, 27000, 20000, "0.0######",
         End(0.390, kSeqPeriodRange, "0.0###"), End(13.37, kSeqPeriodRange, "#0.0###")),
     "Period of Revolution:", "Semiaxis:", "Velocity:"},
};

// The arbitrary-orbit windows: restore is the format of an empty box
// refilled and of an accepted value, clamp that of a value beyond the range.
struct ArbitraryRows {
    // There is no velocity row. The left caption names the read-out above the others; the right
    // one is null because the panel uses fixed captions there.
    QuantityRow rows[2];
    ArbitraryRows(const char* restore, const char* clamp)
        : rows{{InputSemiaxis,
                Box("Semimajor Axis", 1650, 24000, 3000, restore, End(0.55, kAxisRange, clamp),
                    End(8, kAxisRange, clamp), 30, 300),
                "Semimajor Axis:", "Period of Revolution", nullptr},
               {InputPeriod,
                Box("Period of Revolution", 400, 20000, 1000, restore,
                    End(0.4, kPeriodRange, clamp), End(20, kPeriodRange, "#0.0######"), 30, 300),
                "Period of Revolution:", "Semimajor Axis:", nullptr}} {}
};
const ArbitraryRows kARseq("0.0######", "0.0######");
const ArbitraryRows kARsim("0.0#####", "0.0######");

BoundedRow Eccentricity(const char* format) {
    // The bar covers 0 to 8000 / 10000 = 0.8. Staying below 1 keeps the perihelion distance above
    // 0: 0.11 at the smallest a, 0.55.
    BoundedRow r = Box("Eccentricity:", 0, 8000, 10000, format, End(0, kEccRange, format),
                       End(0.8, kEccRange, format));
    return r;
}
const BoundedRow kEccSeq = Eccentricity("0.0######");
const BoundedRow kEccSim = Eccentricity("0.0####");

}  // namespace

std::span<const QuantityRow> QuantityRowsOf(Window window) {
    switch (window) {
    case Window::CPseq: return kCPseq;
    case Window::ARseq: return kARseq.rows;
    case Window::ARsim: return kARsim.rows;
    default: return kCPsim;
    }
}

const QuantityRow& QuantityRowOf(Window window, InputQuantity q) {
    const std::span<const QuantityRow> rows = QuantityRowsOf(window);
    for (const QuantityRow& r : rows)
        if (r.quantity == q) return r;
    // A quantity the window does not offer, such as the velocity for arbitrary orbits, gets the
    // first row, the semiaxis; OrbitOf falls back the same way.
    return rows.front();
}

const orv::BoundedRow& EccentricityRowOf(Window window) {
    return window == Window::ARseq ? kEccSeq : kEccSim;
}

Orbit OrbitOf(Window window, InputQuantity q, double value, double e) {
    const bool arbitrary = window == Window::ARseq || window == Window::ARsim;
    if (arbitrary) return q == InputPeriod ? ArbitraryByPeriod(value, e) : ArbitraryBySemiaxis(value, e);
    switch (q) {
    case InputVelocity: return CommonPointByVelocity(value);
    case InputSemiaxis: return CommonPointBySemiaxis(value);
    default: return CommonPointByPeriod(value);
    }
}

DerivedTexts DerivedOf(Window window, InputQuantity q, const Orbit& o) {
    const auto f = [](double x) { return tk::Format(x, "#0.000"); };
    DerivedTexts d;
    if (window == Window::ARseq || window == Window::ARsim) {
        // The read-out above shows whichever of a and T is not the input; the lower two are r0 and
        // v for either input.
        d.up = f(q == InputPeriod ? o.a : o.T);
        d.left = f(o.r0);
        d.right = f(o.v);
        return d;
    }
    // Left and right have to match the captions in the window's QuantityRow: for the period, the
    // semiaxis stands left and the velocity right.
    switch (q) {
    case InputVelocity: d.left = f(o.a), d.right = f(o.T); break;
    case InputSemiaxis: d.left = f(o.v), d.right = f(o.T); break;
    default: d.left = f(o.a), d.right = f(o.v); break;
    }
    return d;
}

}  // namespace periodlaw
