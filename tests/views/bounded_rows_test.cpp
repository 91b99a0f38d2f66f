// Every program's bounded rows, typed into their box and left: both ends of
// the range are admitted, one step beyond an end (in the precision of the
// variable the value becomes) gives the row's warning, and the box the
// warning leaves behind is admitted when it is left again.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "arealaw/ArealawInputs.h"
#include "ballistic/LaunchInputs.h"
#include "binstar/BinstarInputs.h"
#include "ellipselaw/EllipselawInputs.h"
#include "oblatorb/OblatorbInputs.h"
#include "periodlaw/OrbitList.h"
#include "shared/views/BoundedInput.h"
#include "thrustlab/ThrustlabInputs.h"
#include "toolkit/platform.h"

namespace {

enum class Kept { Double, Single };

struct RowCase {
    const char* name;
    const orv::BoundedRow& row;
    Kept kept;
    const char* low;   // the low end as a user types it; null: the row has none
    const char* high;  // the same for the high end
    int unit = 0;
    double factor = 1;  // display units per natural unit
};

using periodlaw::Window;
const orv::BoundedRow& Periodlaw(Window w, periodlaw::InputQuantity q) {
    return periodlaw::QuantityRowOf(w, q).box;
}

constexpr double kKm = 6370;
constexpr Kept D = Kept::Double, S = Kept::Single;

const std::vector<RowCase>& Rows() {
    using namespace periodlaw;
    static const std::vector<RowCase> rows = {
        {"ellipselaw ellipse", ellipselaw::VelocityRowOf(ellipselaw::Ellipse), S, "0.35", "1.35"},
        {"ellipselaw parabola", ellipselaw::VelocityRowOf(ellipselaw::Parabola), S, "1.414", "1.4145"},
        {"ellipselaw hyperbola", ellipselaw::VelocityRowOf(ellipselaw::Hyperbola), S, "1.45", "1.55"},
        {"arealaw velocity", arealaw::VelocityRow(), D, "0.35", "1.6"},
        {"oblatorb oblateness", oblatorb::PanelRowOf(oblatorb::InputOblat), D, "-1", "1"},
        {"oblatorb distance", oblatorb::PanelRowOf(oblatorb::InputDistance), D, "1", "20"},
        {"oblatorb velocity", oblatorb::PanelRowOf(oblatorb::InputVelocity), D, "0.35", "1.35"},
        {"binstar mass ratio", binstar::PanelRowOf(binstar::InputMass), D, "0", "100"},
        {"binstar velocity", binstar::PanelRowOf(binstar::InputVelocity), D, "0.4", "1.3"},
        {"binstar centre velocity", binstar::PanelRowOf(binstar::InputVelcen), D, "0", "2"},
        {"binstar direction", binstar::PanelRowOf(binstar::InputAngle), D, "-180", "180"},
        {"thrustlab height", thrustlab::PanelInputOf(thrustlab::InputHeight).row, D, "0.01", "5"},
        {"thrustlab height km", thrustlab::PanelInputOf(thrustlab::InputHeight).row, D, "63.7",
         "31850", 1, kKm},
        {"thrustlab max height", thrustlab::PanelInputOf(thrustlab::InputMaxHeight).row, D, "0.01",
         "10"},
        {"thrustlab max height km", thrustlab::PanelInputOf(thrustlab::InputMaxHeight).row, D,
         "63.7", "63700", 1, kKm},
        {"thrustlab impulse", thrustlab::PanelInputOf(thrustlab::InputVelocity).row, D, "0",
         "1.0001"},
        {"thrustlab atmosphere", thrustlab::PanelInputOf(thrustlab::InputAtmosphere).row, D,
         "0", "0.1"},
        {"thrustlab atmosphere km", thrustlab::PanelInputOf(thrustlab::InputAtmosphere).row, D,
         "0", "637", 1, kKm},
        {"thrustlab drag", thrustlab::PanelInputOf(thrustlab::InputResistance).row, D, "0",
         "10"},
        {"ballistic position", ballistic::PanelInputOf(ballistic::InputPosition).row, D, "-180",
         "180"},
        {"ballistic height", ballistic::PanelInputOf(ballistic::InputHeight).row, D, "0", "20"},
        {"ballistic height km", ballistic::PanelInputOf(ballistic::InputHeight).row, D, "0",
         "127400", 1, kKm},
        {"ballistic velocity", ballistic::PanelInputOf(ballistic::InputVelocity).row, D, "0",
         "2"},
        {"ballistic angle", ballistic::PanelInputOf(ballistic::InputAngle).row, D, "-180", "180"},
        {"ballistic drag", ballistic::PanelInputOf(ballistic::InputResistance).row, D, "0",
         "10"},
        {"ballistic atmosphere", ballistic::PanelInputOf(ballistic::InputAtmosphere).row, D,
         "0", "1"},
        {"ballistic atmosphere km", ballistic::PanelInputOf(ballistic::InputAtmosphere).row, D,
         "0", "6370", 1, kKm},
        {"periodlaw CPsim velocity", Periodlaw(Window::CPsim, InputVelocity), D, "0.35", "1.35"},
        {"periodlaw CPsim semiaxis", Periodlaw(Window::CPsim, InputSemiaxis), D, "0.55", "8"},
        {"periodlaw CPsim period", Periodlaw(Window::CPsim, InputPeriod), D, "0.4", "20"},
        {"periodlaw CPseq velocity", Periodlaw(Window::CPseq, InputVelocity), D, "0.35", "1.35"},
        {"periodlaw CPseq semiaxis", Periodlaw(Window::CPseq, InputSemiaxis), D, "0.533", "5.634"},
        {"periodlaw CPseq period", Periodlaw(Window::CPseq, InputPeriod), D, "0.390", "13.37"},
        {"periodlaw ARseq semiaxis", Periodlaw(Window::ARseq, InputSemiaxis), D, "0.55", "8"},
        {"periodlaw ARseq period", Periodlaw(Window::ARseq, InputPeriod), D, "0.4", "20"},
        {"periodlaw ARseq eccentricity", EccentricityRowOf(Window::ARseq), D, "0", "0.8"},
        {"periodlaw ARsim semiaxis", Periodlaw(Window::ARsim, InputSemiaxis), D, "0.55", "8"},
        {"periodlaw ARsim period", Periodlaw(Window::ARsim, InputPeriod), D, "0.4", "20"},
        {"periodlaw ARsim eccentricity", EccentricityRowOf(Window::ARsim), D, "0", "0.8"},
    };
    return rows;
}

// The shortest text that reads back as x in the variable's precision.
std::string Shortest(double x, Kept kept) {
    char buf[64];
    const auto r = kept == Kept::Single ? std::to_chars(buf, buf + sizeof buf, float(x))
                                        : std::to_chars(buf, buf + sizeof buf, x);
    return std::string(buf, r.ptr);
}

// The number next to a typed end, away from the range, in the variable's
// precision (natural units); in display units the nearest text that reads
// back beyond the end.
std::string OneStepBeyond(const RowCase& c, const char* end, bool high) {
    const double natural = std::stod(end) / c.factor;
    const double toward = high ? INFINITY : -INFINITY;
    if (c.kept == Kept::Single)
        return Shortest(std::nextafter(float(natural), float(toward)) * c.factor, c.kept);
    double shown = std::nextafter(natural, toward) * c.factor;
    while (high ? !(shown / c.factor > natural) : !(shown / c.factor < natural))
        shown = std::nextafter(shown, toward);
    return Shortest(shown, c.kept);
}

// A box and bar of a row, its value held as the box's number last read (the
// owners judge the typed number, not a value the module may have refused).
struct Box {
    Box(const RowCase& c) : input(c.row, &parent) {
        input.Get = [this] { return typed; };
        input.Set = [this](double v) { typed = v; };
        input.Unit = [&c] { return c.unit; };
        input.Factor = [&c] { return c.factor; };
    }
    // The text typed and the box left; whether it warned.
    bool TypeAndLeave(const std::string& text) {
        input.Text->SetText(text);
        return input.Text_LostFocus();
    }
    QWidget parent;
    orv::BoundedInput input;
    double typed = 0;
};

TEST(BoundedRows, EndsAreAdmittedAndOneStepBeyondWarns) {
    tk::ScopedDialogs scripted;
    const auto& shown = scripted.dialogs.shown();
    for (const RowCase& c : Rows()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.row.low.active, c.low != nullptr) << "the table names the row's ends";
        EXPECT_EQ(c.row.high.active, c.high != nullptr);
        for (const bool high : {false, true}) {
            const char* end = high ? c.high : c.low;
            if (!end) continue;
            SCOPED_TRACE(std::string(high ? "high end " : "low end ") + end);
            Box box(c);
            std::size_t before = shown.size();
            EXPECT_FALSE(box.TypeAndLeave(end));
            EXPECT_EQ(shown.size(), before) << "the end itself is admitted";

            // An angle is brought into its half turn: no number lies beyond.
            if (c.row.angle) continue;
            const std::string beyond = OneStepBeyond(c, end, high);
            SCOPED_TRACE("typed " + beyond);
            before = shown.size();
            EXPECT_TRUE(box.TypeAndLeave(beyond));
            ASSERT_EQ(shown.size(), before + 1);
            const orv::BoundEnd& passed = high ? c.row.high : c.row.low;
            EXPECT_EQ(shown.back().prompt, orv::BoundedRow::Message(passed, c.unit));
            EXPECT_EQ(shown.back().title, c.row.title);

            // What the warning left in the box passes when it is left again.
            const std::string after = box.input.Text->Text();
            SCOPED_TRACE("left behind " + after);
            EXPECT_FALSE(box.input.Text_LostFocus());
            EXPECT_EQ(shown.size(), before + 1);
        }
    }
}

}  // namespace
