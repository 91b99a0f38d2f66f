// The angle rules: degrees within a half turn by whole turns, exact for huge
// values; the angle of a ratio with its limits where the denominator is 0.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shared/physics/Angles.h"

namespace orv {
namespace {

TEST(Angles, DegreesWithinHalfTurn) {
    const struct {
        double in, out;
    } cases[] = {{190, -170},   {540, 180},  {-540, -180}, {180, 180}, {-180, -180},
                 {-190.5, 169.5}, {725, 5}, {0, 0},       {359.75, -0.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(DegreesWithinHalfTurn(c.in), c.out);
    }
    for (const double huge : {1e300, -1e300, 123456789012345678901234567890.0}) {
        SCOPED_TRACE(huge);
        const double d = DegreesWithinHalfTurn(huge);
        EXPECT_GE(d, -180);
        EXPECT_LE(d, 180);
        EXPECT_EQ(std::fmod(d - std::fmod(huge, 360.0), 360.0), 0) << "whole turns only";
    }
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(DegreesWithinHalfTurn(std::nan(""))));
    EXPECT_EQ(DegreesWithinHalfTurn(inf), inf);
    EXPECT_EQ(DegreesWithinHalfTurn(-inf), -inf);
}

TEST(Angles, AtanOfRatio) {
    EXPECT_DOUBLE_EQ(AtanOfRatio(1, 1), std::atan(1.0));
    EXPECT_DOUBLE_EQ(AtanOfRatio(-1, 2), std::atan(-0.5));
    EXPECT_DOUBLE_EQ(AtanOfRatio(1, -1), -std::atan(1.0)) << "never beyond a quarter turn";
    EXPECT_DOUBLE_EQ(AtanOfRatio(3, 0), 3.14159265358979 / 2);
    EXPECT_DOUBLE_EQ(AtanOfRatio(-3, 0), -3.14159265358979 / 2);
    EXPECT_EQ(AtanOfRatio(0, 0), 0);
}

}  // namespace
}  // namespace orv
