// The suite's shared procedures: About, exit, time step, star field.
#include "shared/suite/Suite.h"

#include <cmath>
#include <string>

#include "toolkit/platform.h"

namespace orv {

void ShowAbout() {
    const std::string text =
        "This program is a part of the educational software package \n"
        "ORVANTA: Interactive Simulations in Celestial Mechanics\n"
        "Orvanta developers\n"
        "\n"
        "Version 1.0";
    tk::MsgBox(text, tk::vbInformation, "About ...");
}

void ExitProgram(const std::function<void()>& unloadExamples) {
    // Calling an empty std::function would throw, so a program without examples may pass none.
    if (unloadExamples) unloadExamples();
    tk::EndProgram();
}

TimeSteps ComputeTimeStep(double period, long ticksPerMonth, long monthsPerYear,
                          long substepsPerTick) {
    TimeSteps s;
    // The order of the divisions is kept because it affects the rounding. Period 12 with counts
    // 10, 12 and 5 goes through 1.2 and 0.1 to 0.02; HalfStep is then 0.01 and HalfStepSquared
    // 0.0002, which is half the square of the step.
    s.TimeStep = ((period / double(ticksPerMonth)) / double(monthsPerYear)) /
                 double(substepsPerTick);
    s.HalfStep = 0.5 * s.TimeStep;
    s.HalfStepSquared = s.TimeStep * s.HalfStep;
    return s;
}

int StarCount(double factor, double pictureWidthTwips, double screenWidthTwips) {
    // Written negated so that a NaN width also gives 0 instead of reaching the division.
    if (!(screenWidthTwips > 0)) return 0;
    return tk::CInt(factor * pictureWidthTwips / screenWidthTwips);
}

void DrawStarField(std::span<tk::Canvas* const> pictures, int pairs, double width,
                   double height, tk::Rnd& rnd, StarFieldStyle style) {
    // Five successive numbers per point: x, y, red, green, blue.
    auto point = [&](int penWidth) {
        double x, y;
        int r, g, b;
        if (style.singleProducts) {
            // The size is narrowed before multiplying: a product rounded in Single can differ from
            // the Double one and land on another pixel.
            const float w = float(width), h = float(height);
            x = w * rnd.Next();
            y = h * rnd.Next();
            r = tk::CInt(255.0f * rnd.Next());
            g = tk::CInt(255.0f * rnd.Next());
            b = tk::CInt(255.0f * rnd.Next());
        } else {
            // Separate initialisers run from left to right, which fixes which number becomes x, y,
            // red, green and blue; as arguments of one call their order would be unspecified.
            const double u1 = rnd.Next(), u2 = rnd.Next(), u3 = rnd.Next(), u4 = rnd.Next(),
                         u5 = rnd.Next();
            x = width * u1;
            y = height * u2;
            r = tk::CInt(255 * u3);
            g = tk::CInt(255 * u4);
            b = tk::CInt(255 * u5);
        }
        if (style.wholePixels) {
            x = tk::CInt(x);
            y = tk::CInt(y);
        }
        const tk::Color c = tk::RGB(r, g, b);
        for (tk::Canvas* p : pictures) {
            p->DrawWidth = penWidth;
            p->PSet(x, y, c);
        }
    };
    for (int i = 0; i < pairs; ++i) {
        // A pair uses ten numbers of rnd, however many pictures there are, so the count of pairs
        // alone decides where the sequence stands afterwards.
        point(2);
        point(1);
    }
    for (tk::Canvas* p : pictures) p->DrawWidth = 1;
}

void ClearWithStars(std::span<tk::Canvas* const> pictures, bool starsOn, int pairs,
                    tk::Rnd& rnd) {
    for (tk::Canvas* pic : pictures) pic->Cls();
    // The pictures are cleared even with the stars off; the empty test protects front() below.
    if (!starsOn || pictures.empty()) return;
    tk::Canvas& first = *pictures.front();
    DrawStarField(first, pairs, tk::CInt(first.ScaleWidth()), tk::CInt(first.ScaleHeight()), rnd);
}

void SetCanvasFont(tk::Canvas& pic, const char* name, double size, bool bold) {
    // Starts from the current font so that its other attributes survive.
    tk::FontSpec f = pic.Font();
    f.name = name;
    f.size = size;
    f.bold = bold;
    pic.SetFont(f);
}

std::string ClockText(double days) {
    const double seconds = tk::RoundHalfEven(days * 86400);
    if (!std::isfinite(seconds) || seconds < 0) return "0:00:00";
    // Capped before the cast, since converting a double beyond the range of long long is
    // undefined.
    const long long total = seconds > 9e15 ? 9000000000000000LL : (long long)seconds;
    // The hours are not reduced modulo 24: 1.0001 days round to 86409 seconds and read "24:00:09".
    const long long h = total / 3600, n = total / 60 % 60, sec = total % 60;
    auto two = [](long long v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
    return std::to_string(h) + ":" + two(n) + ":" + two(sec);
}

}  // namespace orv
