// The Kepler programs' velocity bar writing its box, and a trajectory file's
// data line under both decimal signs.
#include <gtest/gtest.h>

#include <sstream>

#include "shared/suite/DataLine.h"
#include "shared/suite/VelocityBar.h"
#include "toolkit/basic.h"

namespace {

using orv::VelocityBarProgram;

TEST(VelocityBar, BoxTextPerProgram) {
    struct Case {
        VelocityBarProgram program;
        int bar;
        const char* text;
    };
    // The bar counts thousandths. Velcurve and Arealaw keep at least two decimals, so 1200 gives
    // 1.20, and show a third when it is not zero; Ellipselaw drops the trailing zero and gives
    // 1.2.
    const Case cases[] = {
        {VelocityBarProgram::Velcurve, 1200, "1.20"},   {VelocityBarProgram::Velcurve, 1230, "1.23"},
        {VelocityBarProgram::Velcurve, 1225, "1.225"},  {VelocityBarProgram::Velcurve, 350, "0.35"},
        {VelocityBarProgram::Ellipselaw, 1200, "1.2"},  {VelocityBarProgram::Ellipselaw, 1234, "1.234"},
        {VelocityBarProgram::Arealaw, 1200, "1.20"},    {VelocityBarProgram::Arealaw, 1234, "1.234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        EXPECT_EQ(orv::ScrollVelocityText(c.program, c.bar), c.text);
    }
    tk::SetDecimalSign(',');
    EXPECT_EQ(orv::ScrollVelocityText(VelocityBarProgram::Velcurve, 1230), "1,23");
    // The decimal sign is shared by the whole process, so it is put back for the tests that
    // follow.
    tk::SetDecimalSign('.');
}

// Each number begins a zone of 14 characters whose first place holds the minus sign or a blank.
// The zero before the decimal sign is dropped, and 1.0 / 3 keeps seven digits.
TEST(DataLine, ZonesSinglePrecisionAndTheLocalesSign) {
    std::ostringstream out;
    orv::WriteDataLine(out, {0, 1, 1.2, -0.25});
    EXPECT_EQ(out.str(), " 0             1             1.2          -.25\r\n");
    tk::SetDecimalSign(',');
    std::ostringstream comma;
    orv::WriteDataLine(comma, {1.0 / 3, 2});
    tk::SetDecimalSign('.');
    EXPECT_EQ(comma.str(), " ,3333333      2\r\n");
}

}  // namespace
