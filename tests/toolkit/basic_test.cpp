// Numbers: rounding, Format, Str, Val and the locale-aware reader.
#include "toolkit/basic.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

namespace {

// Sets the display decimal sign for one test and puts '.' back after it.
class DecimalSignScope {
public:
    explicit DecimalSignScope(char sign) { tk::SetDecimalSign(sign); }
    // Puts back a point, not the earlier sign, so one scope nested in another would not restore
    // the outer one's sign.
    ~DecimalSignScope() { tk::SetDecimalSign('.'); }
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Rounding comes first and clamping second: 32767.5 rounds to 32768, which CLng keeps and CInt
// cuts to 32767, while -32768.5 rounds to the even -32768 and needs no clamp. NaN gives 0. The
// lowest Long is spelled -2147483647L - 1 because 2147483648 does not fit a 32-bit long.
TEST(Rounding, CIntAndCLngRoundHalfToEvenAndClamp) {
    struct Case { double x; int cint; long clng; };
    const Case cases[] = {
        {2.5, 2, 2}, {3.5, 4, 4}, {-2.5, -2, -2}, {-3.5, -4, -4}, {0.5, 0, 0}, {-0.5, 0, 0},
        {1.5, 2, 2}, {2.4999999, 2, 2}, {2.5000001, 3, 3}, {-1.6, -2, -2},
        {32767.4, 32767, 32767}, {32767.5, 32767, 32768}, {32768.0, 32767, 32768},
        {-32768.5, -32768, -32768}, {-40000.0, -32768, -40000}, {1e10, 32767, 2147483647},
        {2147483646.5, 32767, 2147483646}, {2147483647.5, 32767, 2147483647},
        {-1e10, -32768, -2147483647L - 1}, {kNaN, 0, 0}, {kInf, 32767, 2147483647},
        {-kInf, -32768, -2147483647L - 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tk::CInt(c.x), c.cint) << c.x;
        EXPECT_EQ(tk::CLng(c.x), c.clng) << c.x;
    }
}

TEST(Rounding, RoundHalfEvenHasNoRangeLimit) {
    EXPECT_EQ(tk::RoundHalfEven(2.5), 2.0);
    EXPECT_EQ(tk::RoundHalfEven(-2.5), -2.0);
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign of the zero is left open.
    EXPECT_EQ(tk::RoundHalfEven(-0.5), 0.0);
    // This is the largest double below one half. Adding 0.5 and taking the floor would give 1,
    // because the sum itself rounds up to 1.0.
    EXPECT_EQ(tk::RoundHalfEven(0.49999999999999994), 0.0);
    EXPECT_EQ(tk::RoundHalfEven(1e10 + 0.5), 1e10);
    EXPECT_EQ(tk::RoundHalfEven(1e10 + 1.5), 1e10 + 2);
    // From 2^52 on, doubles have no fraction. Adding 0.5 to this odd value would round to its even
    // neighbour, so such values must pass through untouched.
    EXPECT_EQ(tk::RoundHalfEven(4503599627370497.0), 4503599627370497.0);
}

// A Single holds every value up to its largest, and none beyond it.
TEST(Rounding, FitsSingleUpToTheLargestSingle) {
    const double top = std::numeric_limits<float>::max();
    // The next double above the largest Single would round back to it when converted to float, so
    // the range check has to compare as double, before a conversion.
    const double beyond = std::nextafter(top, HUGE_VAL);
    for (const auto& [v, fits] : {std::pair{0.0, true}, {top, true}, {-top, true},
                                  {beyond, false}, {-beyond, false}, {1e308, false},
                                  {HUGE_VAL, false}, {std::nan(""), false}}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(tk::FitsSingle(v), fits);
    }
}

TEST(Rounding, IDivTruncatesTowardZero) {
    EXPECT_EQ(tk::IDiv(7, 2), 3);
    EXPECT_EQ(tk::IDiv(-7, 2), -3);
    EXPECT_EQ(tk::IDiv(7, -2), -3);
    EXPECT_EQ(tk::IDiv(-7, -2), 3);
    // Division by zero yields 0 here, where the built-in operator would be undefined.
    EXPECT_EQ(tk::IDiv(5, 0), 0);
    // The true quotient is one more than the largest Long, so the result is clamped; the plain
    // division would overflow.
    EXPECT_EQ(tk::IDiv(std::numeric_limits<tk::Long>::min(), -1), std::numeric_limits<tk::Long>::max());
}

struct FormatCase { double value; const char* pattern; const char* expected; };

// In a pattern 0 forces a digit and # shows one only when needed, yet the decimal sign stays: with
// "#.#", 2 gives "2." and 0 gives just ".". Places before the sign set a minimum, not a limit, so
// 123456789 is shown in full under "##0.0".
TEST(Format, PatternsOfTheDisplays) {
    DecimalSignScope point('.');
    const FormatCase cases[] = {
        {12, "#0.0#", "12.0"}, {2.5, "#0.0#", "2.5"}, {12, "###0.0#", "12.0"},
        {7.125, "###0.0#", "7.13"}, {0.5, "#.#", ".5"}, {1.2, "#.#", "1.2"}, {2, "#.#", "2."},
        {0.999, "#.#", "1."}, {0, "#.#", "."}, {0.5, "0.0#", "0.5"}, {0.125, "0.0#", "0.13"},
        {0.33, "0.0###", "0.33"}, {0.1234567, "#0.0####", "0.12346"}, {-0.1234567, "#0.0####", "-0.12346"},
        {0.015, "0.0####", "0.015"}, {9.99999, "0.0##", "10.0"}, {2.5, "####0", "3"},
        {-1.5, "####0", "-2"}, {0.4, "####0", "0"}, {12345.678, "####0", "12346"},
        {123456789, "##0.0", "123456789.0"}, {-180, "##0.0", "-180.0"}, {5.25, "000.0", "005.3"},
        {-5.25, "000.0", "-005.3"}, {0.3, "#0.0########", "0.3"}, {1e-10, "#0.0########", "0.0"},
        {1.0 / 3.0, "#0.0########", "0.333333333"}, {0.33, "0.00", "0.33"}, {0.335, "0.00#", "0.335"},
        {1e20, "0.0", "100000000000000000000.0"}, {0.02, "0.00###", "0.02"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(tk::Format(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

// The tie is judged on the exact value the double holds. Scaling first would go wrong: 2.675 * 100
// comes out as exactly 267.5 and would give 2.68, though the stored number lies below the half.
// This also differs from CInt and CLng, which send exact halves to the even neighbour.
TEST(Format, RoundsTheExactDecimalValueHalfAwayFromZero) {
    DecimalSignScope point('.');
    const FormatCase cases[] = {
        {0.25, "0.0", "0.3"},     // exact half: away from zero, not to even
        {-0.25, "0.0", "-0.3"},
        {0.125, "0.00", "0.13"},
        {2.5, "0", "3"}, {3.5, "0", "4"}, {-2.5, "0", "-3"},
        {1.005, "0.0#", "1.0"},   // 1.00499999999999989...
        {2.675, "0.00", "2.67"},  // 2.67499999999999982...
        {0.05, "0.0", "0.1"},     // 0.05000000000000000277...
        {0.35, "0.0", "0.3"},     // 0.34999999999999997779...
        {1.0000000000000002, "0.0###############", "1.0000000000000002"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(tk::Format(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

TEST(Format, ZeroShowsWithoutMinus) {
    DecimalSignScope point('.');
    EXPECT_EQ(tk::Format(-0.0, "0.0"), "0.0");
    EXPECT_EQ(tk::Format(-0.001, "0.0#"), "0.0");
    EXPECT_EQ(tk::Format(-0.04, "##0.0"), "0.0");
    EXPECT_EQ(tk::Format(-0.4, "####0"), "0");
    EXPECT_EQ(tk::Format(-0.05, "0.0"), "-0.1");
}

// Patterns are written with a point whatever the display sign is; the sign is swapped in the
// result alone.
TEST(Format, UsesTheDisplayDecimalSign) {
    DecimalSignScope comma(',');
    EXPECT_EQ(tk::Format(1.2, "#.#"), "1,2");
    EXPECT_EQ(tk::Format(0.5, "0.0#"), "0,5");
    EXPECT_EQ(tk::Format(2, "#.#"), "2,");
    EXPECT_EQ(tk::Format(-12.345, "#0.0####"), "-12,345");
    EXPECT_EQ(tk::Format(1234, "####0"), "1234");
}

// E+ writes the exponent's sign in both directions, E- only when it is negative. Rounding can
// carry into a new digit: 9.96 becomes 10.0, which must be shown as 1.0E+01 with the exponent
// raised.
TEST(Format, ExponentPatterns) {
    DecimalSignScope point('.');
    const FormatCase cases[] = {
        {12345, "0.00E+00", "1.23E+04"}, {0.00012345, "0.0E-00", "1.2E-04"},
        {12345, "0.0E-00", "1.2E04"}, {9.96, "0.0E+00", "1.0E+01"}, {0, "0.0E+00", "0.0E+00"},
        {-2.5e-300, "0.0E+000", "-2.5E-300"}, {0.125, "0.0E+00", "1.3E-01"}, {2.5, "0E+00", "3E+00"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(tk::Format(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

// At most 15 significant digits are written, so 0.1 + 0.2 shows as .3. The choice of exponent form
// follows the rounded digits: 999999999999999.9 becomes 1E+15, while 1e14 is still written out. At
// the small end .0001 is plain and 0.00001 turns into 1E-05.
TEST(Str, DoubleTable) {
    struct Case { double value; const char* expected; };
    const Case cases[] = {
        {1, " 1"}, {-1, "-1"}, {0.5, " .5"}, {-0.5, "-.5"}, {1.5, " 1.5"}, {0, " 0"}, {-0.0, " 0"},
        {100, " 100"}, {12.5, " 12.5"}, {0.1, " .1"}, {0.3, " .3"}, {0.1 + 0.2, " .3"},
        {1.0 / 3.0, " .333333333333333"}, {2.0 / 3.0, " .666666666666667"},
        {-1234.5678, "-1234.5678"}, {0.0001, " .0001"}, {0.00012345, " .00012345"},
        {0.00001, " 1E-05"}, {1.5e-7, " 1.5E-07"}, {-1.5e-300, "-1.5E-300"},
        {123456789012345.0, " 123456789012345"}, {1e14, " 100000000000000"}, {1e15, " 1E+15"},
        {999999999999999.9, " 1E+15"}, {1234567890123456.0, " 1.23456789012346E+15"},
        {1e20, " 1E+20"}, {1e100, " 1E+100"}, {3.14159265358979, " 3.14159265358979"},
    };
    for (const Case& c : cases) EXPECT_EQ(tk::StrDouble(c.value), c.expected) << c.value;
}

// A Single gets 7 digits of its own. Widened to double and written with 15, 0.1f would show as
// .100000001490116.
TEST(Str, SingleTable) {
    struct Case { float value; const char* expected; };
    const Case cases[] = {
        {1, " 1"}, {-2.5f, "-2.5"}, {0.1f, " .1"}, {0.33f, " .33"}, {1.0f / 3.0f, " .3333333"},
        {3.14159265f, " 3.141593"}, {1234567, " 1234567"}, {1e7f, " 1E+07"},
        {12345678, " 1.234568E+07"}, {1e-5f, " 1E-05"}, {0.0001f, " .0001"}, {0, " 0"},
        {0.7f, " .7"}, {50, " 50"},
    };
    for (const Case& c : cases) EXPECT_EQ(tk::StrSingle(c.value), c.expected) << c.value;
}

TEST(Str, IgnoresTheDisplayDecimalSign) {
    DecimalSignScope comma(',');
    EXPECT_EQ(tk::StrDouble(0.5), " .5");
    EXPECT_EQ(tk::StrSingle(-1.25f), "-1.25");
}

// Reads the longest numeric prefix and yields 0 when there is none. Blanks are skipped even
// between digits, so "1 2" is 12, and D works as an exponent letter like E. Hex values that fit 16
// bits are read as signed 16-bit numbers: &HFFFF is -1, while &H10000 needs more bits and is
// 65536.
TEST(Val, ClassicPrefixReader) {
    struct Case { const char* text; double expected; };
    const Case cases[] = {
        {"2x", 2}, {"abc", 0}, {"", 0}, {"-", 0}, {".", 0}, {"-.5e1", -5}, {"  12.5  ", 12.5},
        {" .5", 0.5}, {"-1.5E-07", -1.5e-7}, {"1E-05", 1e-5}, {"+3", 3}, {"1 2", 12},
        {"1,5", 1}, {"1.2.3", 1.2}, {"1e", 1}, {"1e+", 1}, {"1D2", 100}, {"1d-2", 0.01},
        {"12abc3", 12}, {"\t7", 7}, {"&H10", 16}, {"&h1f", 31}, {"&HFFFF", -1},
        {"&H8000", -32768}, {"&H10000", 65536}, {"&HFFFFFFFF", -1}, {"&O17", 15}, {"&HZ", 0},
        {"&", 0}, {"2.5 apples", 2.5},
    };
    for (const Case& c : cases) EXPECT_EQ(tk::Val(c.text), c.expected) << '"' << c.text << '"';
    // An exponent out of range is not an error: too large gives infinity, too small gives 0.
    EXPECT_EQ(tk::Val("1E400"), kInf);
    EXPECT_EQ(tk::Val("1E-400"), 0.0);
}

// The values have no more than 15 significant digits, so the text StrDouble writes leads back to
// the very same double and exact comparison is right. The second pass shows that the display sign
// affects neither direction.
TEST(Val, ReadsBackWhatStrWrites) {
    const double values[] = {0.5, -0.5, 0.33, 0.025, 1.5e-7, 1e20, 123456789012345.0, -12.75,
                             0.00012345, 3.14159265358979, 1e-300};
    for (double v : values) EXPECT_EQ(tk::Val(tk::StrDouble(v)), v) << v;
    DecimalSignScope comma(',');
    for (double v : values) EXPECT_EQ(tk::Val(tk::StrDouble(v)), v) << v;
}

struct ParseCase { const char* text; std::optional<double> expected; };

// Comparing optionals keeps a refused text apart from one that reads as 0. The text is part of the
// failure message because the loop hides which row failed.
void CheckParse(const ParseCase* cases, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        std::optional<double> got = tk::ParseLocaleNumber(cases[i].text);
        EXPECT_EQ(got, cases[i].expected) << '"' << cases[i].text << '"';
    }
}

// In contrast to Val, the whole text must be a number, with blanks allowed only around it: "2x" is
// refused here where Val returns 2. A comma is refused too and not skipped, so "1,5" cannot turn
// into 15.
TEST(ParseLocaleNumber, PointLocale) {
    DecimalSignScope point('.');
    const ParseCase cases[] = {
        {"1.5", 1.5}, {" 1.5 ", 1.5}, {"-2", -2.0}, {".5", 0.5}, {"5.", 5.0}, {"-.5", -0.5},
        {"+1", 1.0}, {"0.33", 0.33}, {"1e3", 1000.0}, {"1,5", std::nullopt}, {"", std::nullopt},
        {"  ", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt}, {"-.", std::nullopt},
        {"1.2.3", std::nullopt}, {"abc", std::nullopt}, {"2x", std::nullopt}, {"1e", std::nullopt},
        {"1 2", std::nullopt},
    };
    CheckParse(cases, std::size(cases));
}

// With a comma as display sign a point is accepted as well, but a number may hold just one sign,
// so "1.2,3" is refused and not read as a grouped number.
TEST(ParseLocaleNumber, CommaLocale) {
    DecimalSignScope comma(',');
    const ParseCase cases[] = {
        {"1,5", 1.5}, {"1.5", 1.5}, {" 0,025 ", 0.025}, {"-,5", -0.5}, {"12", 12.0},
        {"1,2,3", std::nullopt}, {"1.2,3", std::nullopt}, {",", std::nullopt}, {"-", std::nullopt},
        {"", std::nullopt},
    };
    CheckParse(cases, std::size(cases));
}

TEST(Locale, DecimalSignTestFollowsTheDisplaySign) {
    {
        DecimalSignScope point('.');
        EXPECT_FALSE(tk::DecimalSignTest());
    }
    {
        DecimalSignScope comma(',');
        EXPECT_TRUE(tk::DecimalSignTest());
    }
}

// Runs SetLocaleFromSystem under the given LC_ALL and returns the sign it found.
char SignUnder(const char* locale) {
    const char* old = std::getenv("LC_ALL");
    // Copied because the setenv call below may invalidate the pointer getenv returned.
    std::string saved = old ? old : "";
    // LC_ALL takes precedence over LC_NUMERIC and LANG, so the result does not depend on how the
    // machine running the test is set up.
    setenv("LC_ALL", locale, 1);
    tk::SetLocaleFromSystem();
    // Read before the sign is reset below; afterwards it would be a point for whichever locale was
    // tried.
    char sign = tk::DecimalSign();
    // An unset variable and an empty one are different states, so the variable is removed again if
    // it was not there before.
    if (old) setenv("LC_ALL", saved.c_str(), 1);
    else unsetenv("LC_ALL");
    tk::SetDecimalSign('.');
    return sign;
}

TEST(Locale, SetLocaleFromSystemReadsTheSignAndLeavesNumbersInC) {
    EXPECT_EQ(SignUnder("C"), '.');
    // A null locale makes setlocale a query, so this checks the C library's state without changing
    // it.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        // setlocale returns null for a locale that is not installed, which makes this a probe; a
        // success switches the process over, so the next line goes back to C.
        if (!std::setlocale(LC_NUMERIC, name)) continue;
        std::setlocale(LC_NUMERIC, "C");
        EXPECT_EQ(SignUnder(name), ',') << name;
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
        // One installed comma locale is enough, so the skip below is reached only when none of the
        // names worked.
        return;
    }
    GTEST_SKIP() << "no comma locale installed";
}

// The C library's strtod and printf follow LC_NUMERIC; under a comma locale strtod would stop at
// the point and read "1.25" as 1.
TEST(Locale, NumbersStayLocaleFreeUnderACommaProcessLocale) {
    // Whatever the C library's locale, Val, Str and the reader keep their
    // own decimal signs.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        if (!std::setlocale(LC_NUMERIC, name)) continue;
        EXPECT_EQ(tk::Val("1.25"), 1.25);
        EXPECT_EQ(tk::StrDouble(1.25), " 1.25");
        EXPECT_EQ(tk::Format(1.25, "0.00"), "1.25");
        EXPECT_EQ(tk::ParseLocaleNumber("1.25"), 1.25);
        // The C library's locale is process-wide and would carry over into later tests.
        std::setlocale(LC_NUMERIC, "C");
        return;
    }
    GTEST_SKIP() << "no comma locale installed";
}

// Equal seeds must give the same sequence draw by draw, while for different seeds one differing
// draw is enough, since single values may coincide.
TEST(Rnd, SeededAndInRange) {
    tk::Rnd a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        float x = a.Next();
        EXPECT_EQ(x, b.Next());
        if (x != c.Next()) differs = true;
    }
    EXPECT_TRUE(differs);
    tk::Rnd r;
    // The bounds start at the opposite ends, so the first draw sets both of them.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        float x = r.Next();
        // ASSERT ends the test at the first value out of range, where EXPECT could print a failure
        // for each of the 200000 draws. Zero is allowed and one is not.
        ASSERT_GE(x, 0.0f);
        ASSERT_LT(x, 1.0f);
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    // With 200000 even draws about 200 fall below 0.001, so a miss points to a generator that does
    // not cover its range.
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    // The generator has already made 1000 draws, so this shows that Seed restarts the sequence and
    // keeps nothing of the old position.
    a.Seed(7);
    tk::Rnd fresh(7);
    EXPECT_EQ(a.Next(), fresh.Next());
}

}  // namespace
