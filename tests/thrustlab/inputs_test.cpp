// thrustlab's panel rules: the ranges and messages of the inputs in both
// unit systems, the texts after a correction, the bars' texts when the units
// switch, a text that is no number, the labels, the maximal height raised
// with the station's, and the panel's fill.
#include <gtest/gtest.h>

#include "thrustlab/ThrustlabInputs.h"

namespace {

using namespace thrustlab;
using Side = orv::BoundedRow::Side;

// Every value goes to Judge in natural units, even where the message and the box are in SI. For
// height 7 the limit is 5.0 and, at station height 1, the box gets 5.0 x 6370 = 31850. The
// velocity 1.0001 still counts as Inside although the printed limit is 1.0, so Judge allows a
// little slack at the upper end.
TEST(ThrustlabInputs, RangesMessagesAndCorrections) {
    struct Case {
        PanelInput input;
        bool natural;
        double value;  // natural units
        Side side;
        const char* message;
        const char* text;  // the box after the correction
    };
    const Case cases[] = {
        {InputHeight, true, 7, Side::High, "Admissible values are between 0.01 and 5.0", "5.0"},
        {InputHeight, true, 0.005, Side::Low, "Admissible values are between 0.01 and 5.0", "0.01"},
        {InputHeight, false, 7, Side::High, "Admissible values are between 63.7 and 31 850", "31850"},
        {InputMaxHeight, true, 11, Side::High, "Admissible values are between 0.01 and 10", "10.0"},
        {InputMaxHeight, false, 0.001, Side::Low, "Admissible values are between 63.7 and 63 700",
         "63.7"},
        {InputVelocity, true, 1.2, Side::High, "Admissible values are between 0.0 and 1.0", "1.0"},
        {InputVelocity, false, 1.2, Side::High,
         "Admissible values are between 0.0 and 5.5897 km/s", "5.5897"},
        {InputAtmosphere, false, 0.2, Side::High, "Admissible values are between 0 and 637 km", "637"},
        {InputResistance, true, 11, Side::High, "Admissible values are between 0 and 10", "10.0"},
        {InputVelocity, true, 1.0001, Side::Inside, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "input " << c.input << ", " << c.value);
        // A fresh model for each case, so the unit system of one cannot leak into the next.
        THRUSTLAB2 M;  // h = 1
        M.NaturalUnits = c.natural;
        const orv::BoundedRow& row = PanelInputOf(c.input).row;
        ASSERT_EQ(row.Judge(c.value), c.side);
        // An inside value has no end to correct to, so there is no message or text to compare.
        if (c.side == Side::Inside) continue;
        const orv::BoundEnd& end = c.side == Side::High ? row.high : row.low;
        if (c.side == Side::High) {
            EXPECT_EQ(HighLimitMessage(M, c.input), c.message);
        }
        // The row's own message must match the expected one in every case but the velocity in SI.
        // There the two must differ: only HighLimitMessage, which is given the model, yields the
        // 5.5897 km/s limit. Adding another input with such a limit means widening this condition.
        EXPECT_EQ(orv::BoundedRow::Message(end, UnitSystem(M)) == std::string(c.message),
                  !(c.input == InputVelocity && !c.natural));
        // TextAfter may return nothing; value_or turns that into an empty text, which then fails
        // against the expected one.
        EXPECT_EQ(row.TextAfter(end, UnitSystem(M), UnitFactor(M, c.input)).value_or(""), c.text);
    }
    EXPECT_STREQ(PanelInputOf(InputHeight).row.title, "Initial Height");
    EXPECT_STREQ(PanelInputOf(InputVelocity).row.title, "Initial Velocity:");
}

// The bar's position does not depend on the units. The same 2000, which stands for height 1, reads
// 6370 or 1.000 according to the first argument of BarText (1 for SI, 0 for natural) and the
// factor, so both have to agree with NaturalUnits.
TEST(ThrustlabInputs, UnitSwitchRewritesTheBoxesFromTheBars) {
    THRUSTLAB2 M;
    const orv::BoundedRow& height = PanelInputOf(InputHeight).row;
    const int bar = height.BarFor(1);
    EXPECT_EQ(bar, 2000);
    M.NaturalUnits = false;
    EXPECT_EQ(height.BarText(1, bar, UnitFactor(M, InputHeight)), "6370");
    M.NaturalUnits = true;
    EXPECT_EQ(height.BarText(0, bar, UnitFactor(M, InputHeight)), "1.000");
    const orv::BoundedRow& v = PanelInputOf(InputVelocity).row;
    M.NaturalUnits = false;
    // 0.11214 x 5.5897 = 0.6268, shown with three decimals.
    EXPECT_EQ(v.BarText(1, v.BarFor(0.11214), UnitFactor(M, InputVelocity)), "0.627");
}

// Read returns an empty optional for such text, so a caller can tell "no number" from a typed zero
// and leave the old value alone.
TEST(ThrustlabInputs, TextThatIsNoNumberKeepsTheValue) {
    const orv::BoundedRow& row = PanelInputOf(InputHeight).row;
    for (const char* text : {"", ".", "-", "1.2.3"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(row.Read(text, 1).has_value());
    }
    // The second argument is the unit factor the typed number is divided by: 3185 / 6370 = 0.5 in
    // natural units.
    EXPECT_DOUBLE_EQ(*row.Read("3185", 6370), 0.5);
}

// The labels show the system that is not selected: kilometres while NaturalUnits is on, natural
// numbers once it is off. The 6969 km comes from the model's initial maximal height, 1.094 x 6370
// = 6968.8.
TEST(ThrustlabInputs, LabelsInTheOtherUnits) {
    THRUSTLAB2 M;
    M.Impulse = 0.11214;
    M.AtmosphereHeight = 0.02;
    EXPECT_EQ(HeightLabel(M), "6370 km");
    EXPECT_EQ(MaxHeightLabel(M), "6969 km");
    EXPECT_EQ(VelocityLabel(M), "0.627 km/s");
    EXPECT_EQ(AtmosphereLabel(M), "127.4 km");
    M.NaturalUnits = false;
    EXPECT_EQ(HeightLabel(M), "1.000");
    EXPECT_EQ(VelocityLabel(M), "0.112");
    EXPECT_EQ(AtmosphereLabel(M), "0.02");
    // An impulse of 10 is ten times the input's upper limit, and its label stays blank.
    M.Impulse = 10;
    EXPECT_EQ(VelocityLabel(M), "");
}

// RaiseMaxHeight returns true only when it changes something. Height 3 lifts 1.094 to 3; going
// back to 2 leaves the 3 in place, so the maximum is not lowered again.
TEST(ThrustlabInputs, StationHeightRaisesTheMaximalHeight) {
    THRUSTLAB2 M;
    M.MaxHeight = 1.094;
    SetInputValue(M, InputHeight, 3);
    EXPECT_TRUE(RaiseMaxHeight(M));
    EXPECT_EQ(M.MaxHeight, 3);
    SetInputValue(M, InputHeight, 2);
    EXPECT_FALSE(RaiseMaxHeight(M));
    EXPECT_EQ(M.MaxHeight, 3);
    // In SI a new height keeps the typed km/s of the impulse.
    ImpulseFromKms(M, 0.627);
    // The station is at height 2 by now, so the conversion has to use the factor of the current
    // height in both directions.
    EXPECT_NEAR(M.Impulse * M.KmsPerUnit(), 0.627, 1e-12);
}

// Drag needs both an atmosphere and a resistance. Each SetInputValue brings DragOn up to date by
// itself, with no separate UpdateDrag call here.
TEST(ThrustlabInputs, DragFollowsItsInputs) {
    THRUSTLAB2 M;
    SetInputValue(M, InputAtmosphere, 0.05);
    EXPECT_FALSE(M.DragOn);
    SetInputValue(M, InputResistance, 0.5);
    EXPECT_TRUE(M.DragOn);
    // The cutoff is a radius measured with the station's orbit as 1.
    EXPECT_DOUBLE_EQ(M.DragCutoff, 2);
    // Too thin an atmosphere switches the drag off although the resistance is still 0.5.
    SetInputValue(M, InputAtmosphere, 0.0001);
    EXPECT_FALSE(M.DragOn);
}

TEST(ThrustlabInputs, PanelFill) {
    THRUSTLAB2 M;
    M.LoadDefaultList();
    // FillOf returns a snapshot, so it has to be called again after the units change below.
    PanelFill f = FillOf(M);
    EXPECT_EQ(f.text[InputHeight], "1.00");
    EXPECT_EQ(f.text[InputMaxHeight], "1.094");
    EXPECT_EQ(f.text[InputVelocity], "0.112");
    EXPECT_EQ(f.text[InputAtmosphere], "0.00");
    // 20000 bar steps per unit of velocity: 2239.6 rounds to 2240.
    EXPECT_EQ(f.bar[InputVelocity], tk::CInt(20000 * 0.11198));
    EXPECT_EQ(f.bar[InputHeight], 2000);
    M.NaturalUnits = false;
    f = FillOf(M);
    // The panel's fill has its own formats: 6370.0 here, where BarText gives 6370 for the same
    // height.
    EXPECT_EQ(f.text[InputHeight], "6370.0");
    EXPECT_EQ(f.text[InputMaxHeight], "6969");
    EXPECT_EQ(f.text[InputVelocity], "0.6259");
}

}  // namespace
