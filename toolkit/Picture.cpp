// Picture: every shape is rasterised by our own code into a scratch buffer
// the size of its bounding box clipped to the picture, then put onto the
// screen image in one pass: copied, or XORed so that drawing it again
// restores the picture exactly. No antialiasing anywhere; text is rendered
// without antialiasing into a small buffer and used as a mask. A line or dot
// alone skips the scratch, and a group drawn before is not rasterised again.
//
// Repaints: the tiles a pass changed are collected and handed to Qt once,
// on the next turn of the event loop but no sooner than a display frame
// after the previous hand-over; the last change is always handed over.
//
// Pixel rules:
// - Coordinates round half to even after clamping to +-1,000,000; radii are
//   clamped to 4,000,000 and rounded the same way.
// - Line omits its end point (a polyline of segments draws each joint once);
//   boxes include all four corners; thick lines (DrawWidth > 1) have round
//   caps at both ends. Dash (18 on, 6 off) and Dot (3 on, 3 off) apply to
//   width 1 only, as the classic pens do.
// - A circle of radius r is the set of pixels (dx, dy) with
//   dx^2 + dy^2 <= (r + 1/2)^2; its outline is the set's boundary (pixels
//   with a 4-neighbour outside), or for width w a ring w pixels thick
//   centred on it. The fill is drawn first and the outline over it.
// - Arc angles are parametric angles counter-clockwise from +x on screen.
//   Only closed shapes are filled: full circles and pies (both angles
//   negative). Equal start and end angles draw the full circle.
// - Aspect > 1: the radius is the vertical one, the horizontal is r/aspect;
//   aspect < 1: the radius is the horizontal one, the vertical r*aspect.
#include "toolkit/Picture.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <vector>

namespace tk {
namespace {

constexpr double kCoordLimit = 1e6;
constexpr double kRadiusLimit = 4e6;
constexpr int kWidthLimit = 10000;
constexpr int kFontPixelLimit = 2000;
constexpr double kTwoPi = 6.283185307179586476925286766559;
constexpr double kInf = std::numeric_limits<double>::infinity();

// A picture coordinate as an integer pixel: clamped, then half to even.
int toPixel(double v) {
    if (std::isnan(v)) v = -kCoordLimit;
    v = std::clamp(v, -kCoordLimit, kCoordLimit);
    return static_cast<int>(std::nearbyint(v));
}

int toRadius(double r) {
    if (std::isnan(r)) return -1;
    r = std::min(std::fabs(r), kRadiusLimit);
    return static_cast<int>(std::nearbyint(r));
}

// Scratch pixels: 0 is empty, else 0xFF000000 | 0xRRGGBB.
std::uint32_t toScratch(Color c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

Color fromQRgb(QRgb p) { return RGB(qRed(p), qGreen(p), qBlue(p)); }

bool patternOn(DrawStyle style, long long i) {
    switch (style) {
    case DrawStyle::Dash: return i % 24 < 18;
    case DrawStyle::Dot: return i % 6 < 3;
    case DrawStyle::Solid: break;
    }
    return true;
}

struct Bounds {  // inclusive pixel rectangle
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool empty() const { return x0 > x1 || y0 > y1; }
    Bounds operator&(const Bounds& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    Bounds operator|(const Bounds& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
};

Bounds around(long long xa, long long ya, long long xb, long long yb, long long pad) {
    auto c = [](long long v) { return static_cast<int>(std::clamp<long long>(v, INT32_MIN / 2, INT32_MAX / 2)); };
    return {c(std::min(xa, xb) - pad), c(std::min(ya, yb) - pad), c(std::max(xa, xb) + pad),
            c(std::max(ya, yb) + pad)};
}

// The composition buffer of one pass: the shapes' clipped bounding box,
// each row with the runs of columns written (sorted, disjoint, at most
// kRuns; past that the nearest runs merge and the pixels between them are
// set empty, 0). Only the pixels inside runs are ever read, so a pass costs
// the pixels it writes, not its bounding box nor the inside of a ring, and
// nothing needs clearing between passes.
class Scratch {
public:
    struct Run {
        int a, b;  // columns relative to box().x0, inclusive
    };
    static constexpr int kRuns = 16;

    void reset(const Bounds& b) {
        box_ = b;
        w_ = b.x1 - b.x0 + 1;
        h_ = b.y1 - b.y0 + 1;
        const std::size_t n = std::size_t(w_) * std::size_t(h_);
        if (px_.size() < n) px_.resize(n, 0u);
        if (runs_.size() < std::size_t(h_) * kRuns) runs_.resize(std::size_t(h_) * kRuns);
        count_.assign(std::size_t(h_), 0);
    }
    const Bounds& box() const { return box_; }
    int width() const { return w_; }
    int height() const { return h_; }
    // Row r (0 = box().y0): its pixels from column box().x0, and its runs.
    const std::uint32_t* pixels(int r) const { return px_.data() + std::size_t(r) * w_; }
    struct RunList {
        const Run* first;
        const Run* last;
        const Run* begin() const { return first; }
        const Run* end() const { return last; }
        bool empty() const { return first == last; }
    };
    RunList runs(int r) const {
        const Run* f = runs_.data() + std::size_t(r) * kRuns;
        return {f, f + count_[std::size_t(r)]};
    }

    bool inside(long long x, long long y) const {
        return x >= box_.x0 && x <= box_.x1 && y >= box_.y0 && y <= box_.y1;
    }
    void put(long long x, long long y, std::uint32_t c) {
        if (inside(x, y)) putInside(int(x - box_.x0), int(y - box_.y0), c);
    }
    // Column cx of row r, both relative and inside the box.
    void putInside(int cx, int r, std::uint32_t c) {
        px_[std::size_t(r) * w_ + std::size_t(cx)] = c;
        addRun(r, cx, cx);
    }
    void span(long long y, long long xa, long long xb, std::uint32_t c) {
        if (y < box_.y0 || y > box_.y1) return;
        xa = std::max<long long>(xa, box_.x0);
        xb = std::min<long long>(xb, box_.x1);
        if (xa > xb) return;
        const int r = int(y - box_.y0);
        const int a = int(xa - box_.x0), b = int(xb - box_.x0);
        std::uint32_t* row = px_.data() + std::size_t(r) * w_;
        std::fill(row + a, row + b + 1, c);
        addRun(r, a, b);
    }
    void fillRect(long long xa, long long ya, long long xb, long long yb, std::uint32_t c) {
        ya = std::max<long long>(ya, box_.y0);
        yb = std::min<long long>(yb, box_.y1);
        for (long long y = ya; y <= yb; ++y) span(y, xa, xb, c);
    }

private:
    void addRun(int r, int a, int b) {
        Run* rs = runs_.data() + std::size_t(r) * kRuns;
        int& n = count_[std::size_t(r)];
        if (n > 0) {
            Run& last = rs[n - 1];
            if (a >= last.a && a <= last.b + 1) {  // the common case: extends the last run
                last.b = std::max(last.b, b);
                return;
            }
        }
        std::uint32_t* row = px_.data() + std::size_t(r) * w_;
        if (n == 0 || a > rs[n - 1].b + 1) {
            if (n < kRuns) {
                rs[n++] = {a, b};
            } else {
                std::fill(row + rs[n - 1].b + 1, row + a, 0u);
                rs[n - 1].b = b;
            }
            return;
        }
        // Runs i..j - 1 touch [a, b]; they become one.
        int i = 0;
        while (rs[i].b + 1 < a) ++i;
        int j = i;
        while (j < n && rs[j].a <= b + 1) ++j;
        if (i == j) {
            if (n == kRuns) {  // full: joins the run to its right
                std::fill(row + b + 1, row + rs[i].a, 0u);
                rs[i].a = a;
                return;
            }
            for (int k = n; k > i; --k) rs[k] = rs[k - 1];
            rs[i] = {a, b};
            ++n;
            return;
        }
        rs[i] = {std::min(a, rs[i].a), std::max(b, rs[j - 1].b)};
        const int gone = j - i - 1;
        if (gone > 0) {
            for (int k = i + 1; k + gone < n; ++k) rs[k] = rs[k + gone];
            n -= gone;
        }
    }

    Bounds box_;
    int w_ = 0, h_ = 0;
    std::vector<std::uint32_t> px_;
    std::vector<Run> runs_;
    std::vector<int> count_;
};

// Floor and ceiling of n / d for d > 0.
long long floorDiv(long long n, long long d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }
long long ceilDiv(long long n, long long d) { return n >= 0 ? (n + d - 1) / d : -((-n) / d); }

// Width-1 line: pixel i of max(|dx|, |dy|) steps has the minor coordinate
// moved by floor((2 i |minor| + |major|) / (2 |major|)), the exact slope
// rounded half up. Clipped on both axes first, so a line costs only its
// visible part; then stepped with an integer remainder, no division per pixel.
struct ThinSteps {
    bool xMajor = true;
    long long x1 = 0, y1 = 0;      // the line's first point
    long long smaj = 1, smin = 1;  // the directions, +-1
    long long amaj = 0, amin = 0;  // the lengths along each axis
    long long twoMaj = 2, twoMin = 0;
    long long first = 0, last = -1;  // the visible steps
    long long rem = 0;               // the remainder at step `first`

    // Minor offset of step i from the first point (in steps of smin).
    long long offset(long long i) const { return (twoMin * i + amaj) / twoMaj; }
    long long xAt(long long i) const { return xMajor ? x1 + smaj * i : x1 + smin * offset(i); }
    long long yAt(long long i) const { return xMajor ? y1 + smin * offset(i) : y1 + smaj * i; }
};

// The steps of the line inside b (none: first > last).
ThinSteps thinSteps(const Bounds& b, long long x1, long long y1, long long x2, long long y2,
                    bool includeEnd) {
    ThinSteps s;
    s.x1 = x1;
    s.y1 = y1;
    const long long dx = x2 - x1, dy = y2 - y1;
    const long long adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const long long n = std::max(adx, ady);
    const long long last = includeEnd ? n : n - 1;
    if (last < 0) return s;
    if (n == 0) {
        if (x1 >= b.x0 && x1 <= b.x1 && y1 >= b.y0 && y1 <= b.y1) s.first = s.last = 0;
        return s;
    }
    const bool xMajor = adx >= ady;
    const long long major1 = xMajor ? x1 : y1, minor1 = xMajor ? y1 : x1;
    const long long smaj = (xMajor ? dx : dy) < 0 ? -1 : 1, smin = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const long long amaj = xMajor ? adx : ady, amin = xMajor ? ady : adx;
    const long long lo = xMajor ? b.x0 : b.y0, hi = xMajor ? b.x1 : b.y1;
    long long ilo = smaj > 0 ? lo - major1 : major1 - hi;
    long long ihi = smaj > 0 ? hi - major1 : major1 - lo;
    ilo = std::max<long long>(ilo, 0);
    ihi = std::min(ihi, last);
    // The minor offsets m that stay inside, and the steps that have them.
    const long long mlo = xMajor ? b.y0 : b.x0, mhi = xMajor ? b.y1 : b.x1;
    const long long m0 = smin > 0 ? mlo - minor1 : minor1 - mhi;
    const long long m1 = smin > 0 ? mhi - minor1 : minor1 - mlo;
    const long long twoMaj = 2 * amaj, twoMin = 2 * amin;
    if (amin == 0) {
        if (m0 > 0 || m1 < 0) return s;
    } else {
        ilo = std::max(ilo, ceilDiv(twoMaj * m0 - amaj, twoMin));
        ihi = std::min(ihi, floorDiv(twoMaj * (m1 + 1) - amaj - 1, twoMin));
    }
    if (ilo > ihi) return s;
    s.xMajor = xMajor;
    s.smaj = smaj;
    s.smin = smin;
    s.amaj = amaj;
    s.amin = amin;
    s.twoMaj = twoMaj;
    s.twoMin = twoMin;
    s.first = ilo;
    s.last = ihi;
    s.rem = (twoMin * ilo + amaj) % twoMaj;
    return s;
}

int patternPeriod(DrawStyle style) {
    return style == DrawStyle::Dash ? 24 : style == DrawStyle::Dot ? 6 : 0;
}
int patternOnLength(DrawStyle style) { return style == DrawStyle::Dash ? 18 : 3; }

// plot(x, y) gets each pixel relative to the box's top-left, once.
template <class Plot>
void thinLine(const Bounds& b, long long x1, long long y1, long long x2, long long y2,
              DrawStyle style, bool includeEnd, Plot&& plot) {
    const ThinSteps s = thinSteps(b, x1, y1, x2, y2, includeEnd);
    if (s.first > s.last) return;
    // Relative to the box from here on.
    long long x = s.xAt(s.first) - b.x0, y = s.yAt(s.first) - b.y0;
    long long& major = s.xMajor ? x : y;
    long long& minor = s.xMajor ? y : x;
    long long rem = s.rem;
    const int period = patternPeriod(style), on = patternOnLength(style);
    int phase = period ? int(s.first % period) : 0;
    for (long long i = s.first; i <= s.last; ++i) {
        if (!period || phase < on) plot(int(x), int(y));
        if (period && ++phase == period) phase = 0;
        major += s.smaj;
        rem += s.twoMin;
        if (rem >= s.twoMaj) {
            rem -= s.twoMaj;
            minor += s.smin;
        }
    }
}

// lo < a*x + b < hi narrows (xlo, xhi).
void narrow(double& xlo, double& xhi, double a, double b, double lo, double hi) {
    if (a > 0) {
        xlo = std::max(xlo, (lo - b) / a);
        xhi = std::min(xhi, (hi - b) / a);
    } else if (a < 0) {
        xlo = std::max(xlo, (hi - b) / a);
        xhi = std::min(xhi, (lo - b) / a);
    } else if (!(lo < b && b < hi)) {
        xlo = kInf;
        xhi = -kInf;
    }
}

// Pixels whose centre lies closer than w/2 to the segment (a dot when the
// ends coincide); for even widths the pen's centre sits half a pixel down
// and right, so a width-2 dot is 2 x 2. span(y, xa, xb) gets each row's
// one run inside b, rows from the top down.
template <class Span>
void thickLine(const Bounds& b, long long x1, long long y1, long long x2, long long y2, int width,
               Span&& span) {
    const double shift = width % 2 == 0 ? 0.5 : 0.0;
    const double ax = double(x1) + shift, ay = double(y1) + shift;
    const double bx = double(x2) + shift, by = double(y2) + shift;
    const double R = width / 2.0;
    const double dx = bx - ax, dy = by - ay;
    const double L2 = dx * dx + dy * dy, L = std::sqrt(L2);
    const double ylo = std::max(double(b.y0), std::floor(std::min(ay, by) - R) + 1);
    const double yhi = std::min(double(b.y1), std::ceil(std::max(ay, by) + R) - 1);
    for (long long y = static_cast<long long>(ylo); double(y) <= yhi; ++y) {
        const double fy = double(y);
        double lo = kInf, hi = -kInf;
        auto disc = [&](double px, double py) {
            const double t = fy - py;
            const double q = R * R - t * t;
            if (q > 0) {
                const double h = std::sqrt(q);
                lo = std::min(lo, px - h);
                hi = std::max(hi, px + h);
            }
        };
        disc(ax, ay);
        disc(bx, by);
        if (L2 > 0) {
            double blo = -kInf, bhi = kInf;
            narrow(blo, bhi, dx, -ax * dx + (fy - ay) * dy, 0.0, L2);
            narrow(blo, bhi, dy, -ax * dy - (fy - ay) * dx, -R * L, R * L);
            if (blo < bhi) {
                lo = std::min(lo, blo);
                hi = std::max(hi, bhi);
            }
        }
        if (!(lo < hi)) continue;
        const double xa = std::max(double(b.x0), std::floor(lo) + 1);
        const double xb = std::min(double(b.x1), std::ceil(hi) - 1);
        if (xa <= xb) span(y, static_cast<long long>(xa), static_cast<long long>(xb));
    }
}

void penLine(Scratch& sc, long long x1, long long y1, long long x2, long long y2, int width,
             DrawStyle style, std::uint32_t c, bool includeEnd) {
    if (width <= 1)
        thinLine(sc.box(), x1, y1, x2, y2, style, includeEnd, [&](int x, int y) { sc.putInside(x, y, c); });
    else thickLine(sc.box(), x1, y1, x2, y2, width, [&](long long y, long long xa, long long xb) { sc.span(y, xa, xb, c); });
}

// Half width of row dy of the pixel set dx^2/(rx+1/2)^2 + dy^2/(ry+1/2)^2 <= 1,
// or -1 when the row is empty.
long long rowSpan(long long rx, long long ry, long long dy) {
    if (rx < 0 || ry < 0) return -1;
    const double ex = double(rx) + 0.5, ey = double(ry) + 0.5;
    const double fdy = double(dy);
    if (rx == ry) {
        const double v = ex * ex - fdy * fdy;
        return v < 0 ? -1 : static_cast<long long>(std::floor(std::sqrt(v)));
    }
    const double t = fdy / ey;
    const double q = 1.0 - t * t;
    return q < 0 ? -1 : static_cast<long long>(std::floor(ex * std::sqrt(q)));
}

// Largest x >= 0 with x^2 <= t (t >= 0).
long long isqrt(long long t) {
    long long x = static_cast<long long>(std::sqrt(double(t)));
    while (x > 0 && x * x > t) --x;
    while ((x + 1) * (x + 1) <= t) ++x;
    return x;
}

// The row spans of one circle or ellipse (rowSpan's values), for rows taken
// one after the other. A circle's are exact integers: the largest x with
// x^2 + dy^2 <= r^2 + r (the same as dx^2 + dy^2 <= (r + 1/2)^2), followed
// from row to row by unit steps as the midpoint method does, with a square
// root only where a row moves the edge far (near the poles of a large
// circle, or at the first row).
class RowSpans {
public:
    RowSpans(long long rx, long long ry) : rx_(rx), ry_(ry), circle_(rx == ry), k_(rx * rx + rx) {}
    long long operator()(long long dy) {
        if (rx_ < 0 || ry_ < 0) return -1;
        if (!circle_) return rowSpan(rx_, ry_, dy);
        const long long t = k_ - dy * dy;
        if (t < 0) return x_ = -1;
        long long x = x_;
        if (x < 0) return x_ = isqrt(t);
        for (int steps = 0; x * x > t; --x)
            if (++steps > 8) return x_ = isqrt(t);
        for (int steps = 0; (x + 1) * (x + 1) <= t; ++x)
            if (++steps > 8) return x_ = isqrt(t);
        return x_ = x;
    }

private:
    long long rx_, ry_;
    bool circle_;
    long long k_;
    long long x_ = -1;
};

enum class Kind { Dot, Segment, Rect, Ellipse, Text };

struct Shape {
    Kind kind = Kind::Dot;
    DrawMode mode = DrawMode::Copy;
    DrawStyle style = DrawStyle::Solid;
    int width = 1;
    std::uint32_t pen = 0, fill = 0;
    bool filled = false;     // interior in `fill`
    bool boxFilled = false;  // Rect: the whole box in `pen`
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Ellipse: centre (x1, y1), radii, arc and radius lines.
    int rx = 0, ry = 0;
    bool arc = false, rayStart = false, rayEnd = false;
    double start = 0, span = 0;
    // Text: index into the text parts.
    int text = -1;
    Bounds bounds;         // clipped to the picture
    bool clipped = false;  // by the picture's edges
};

struct TextPart {
    QString text;
    QFont font;
    int ascent = 0, w = 0, h = 0;
    bool opaque = false;
    bool smooth = false;  // antialiased (copy pen), else one-bit (XOR pen)
    std::uint32_t back = 0;
};

// c over the scratch pixel `under` with coverage a (0..255), opaque.
std::uint32_t blendOver(std::uint32_t under, std::uint32_t c, int a) {
    auto mix = [&](int shift) {
        const int u = int((under >> shift) & 0xFFu), v = int((c >> shift) & 0xFFu);
        return std::uint32_t((u * (255 - a) + v * a + 127) / 255) << shift;
    };
    return 0xFF000000u | mix(16) | mix(8) | mix(0);
}

// A copied scratch pixel onto the image: whole, or by the coverage its
// alpha holds (an antialiased glyph's edge).
inline void copyPixel(std::uint32_t& dst, std::uint32_t src) {
    const std::uint32_t a = src >> 24;
    if (a == 0xFFu) dst = src;
    else if (a) dst = blendOver(dst, src, int(a));
}

void drawRect(Scratch& sc, const Shape& s) {
    const int a = (s.width - 1) / 2, b = s.width / 2;
    const long long x0 = s.x1, y0 = s.y1, x1 = s.x2, y1 = s.y2;  // normalised
    if (s.boxFilled) {
        sc.fillRect(x0 - a, y0 - a, x1 + b, y1 + b, s.pen);
        return;
    }
    if (s.filled) sc.fillRect(x0, y0, x1, y1, s.fill);
    if (s.width == 1 && s.style != DrawStyle::Solid) {
        // Walk the perimeter clockwise from the top-left corner.
        const long long W = x1 - x0, H = y1 - y0;
        const Bounds& bb = sc.box();
        for (long long x = std::max<long long>(x0, bb.x0); x <= std::min<long long>(x1, bb.x1); ++x) {
            if (patternOn(s.style, x - x0)) sc.put(x, y0, s.pen);
            if (patternOn(s.style, W + H + (x1 - x))) sc.put(x, y1, s.pen);
        }
        for (long long y = std::max<long long>(y0, bb.y0); y <= std::min<long long>(y1, bb.y1); ++y) {
            if (patternOn(s.style, W + (y - y0))) sc.put(x1, y, s.pen);
            if (patternOn(s.style, 2 * W + H + (y1 - y))) sc.put(x0, y, s.pen);
        }
        return;
    }
    const long long ox0 = x0 - a, oy0 = y0 - a, ox1 = x1 + b, oy1 = y1 + b;
    const long long ix0 = x0 + b + 1, iy0 = y0 + b + 1, ix1 = x1 - a - 1, iy1 = y1 - a - 1;
    const bool hollow = ix0 <= ix1 && iy0 <= iy1;
    const Bounds& bb = sc.box();
    for (long long y = std::max<long long>(oy0, bb.y0); y <= std::min<long long>(oy1, bb.y1); ++y) {
        if (hollow && y >= iy0 && y <= iy1) {
            sc.span(y, ox0, ix0 - 1, s.pen);
            sc.span(y, ix1 + 1, ox1, s.pen);
        } else {
            sc.span(y, ox0, ox1, s.pen);
        }
    }
}

void drawEllipse(Scratch& sc, const Shape& s) {
    const long long cx = s.x1, cy = s.y1, rx = s.rx, ry = s.ry;
    const int a = (s.width - 1) / 2, b = s.width / 2;
    const double ex = double(rx) + 0.5, ey = double(ry) + 0.5;
    // Angle of pixel (dx, dy) from the start angle, counter-clockwise.
    auto offset = [&](long long dx, long long dy) {
        double th = std::atan2(-double(dy) * ex, double(dx) * ey);
        if (th < 0) th += kTwoPi;
        double d = th - s.start;
        if (d < 0) d += kTwoPi;
        return d;
    };
    auto inArc = [&](long long dx, long long dy) { return !s.arc || offset(dx, dy) <= s.span; };
    const bool dashed = s.width == 1 && s.style != DrawStyle::Solid;
    const double meanRadius = (ex + ey) / 2;
    const Bounds& bb = sc.box();

    // Segment [xa, xb] of row y (offsets from the centre), filtered by arc and dash.
    auto segment = [&](long long y, long long xa, long long xb, std::uint32_t c, bool outline) {
        xa = std::max(xa, bb.x0 - cx);
        xb = std::min(xb, bb.x1 - cx);
        if (xa > xb) return;
        const long long dy = y - cy;
        if (!s.arc && !(outline && dashed)) {
            sc.span(y, cx + xa, cx + xb, c);
            return;
        }
        for (long long dx = xa; dx <= xb; ++dx) {
            if (!inArc(dx, dy)) continue;
            if (outline && dashed &&
                !patternOn(s.style, static_cast<long long>(std::floor(offset(dx, dy) * meanRadius))))
                continue;
            sc.put(cx + dx, y, c);
        }
    };

    const long long yTop = std::max<long long>(bb.y0, cy - ry - b);
    const long long yBottom = std::min<long long>(bb.y1, cy + ry + b);
    if (yTop > yBottom) return;
    // Row spans of the disc for rows yTop - 1 ... yBottom + 1, each computed once.
    static thread_local std::vector<long long> spans;
    spans.resize(std::size_t(yBottom - yTop + 3));
    {
        RowSpans rows(rx, ry);
        for (long long y = yTop - 1; y <= yBottom + 1; ++y) spans[std::size_t(y - yTop + 1)] = rows(y - cy);
    }
    auto disc = [&](long long y) { return spans[std::size_t(y - yTop + 1)]; };
    if (s.filled) {
        for (long long y = yTop; y <= yBottom; ++y) {
            const long long xr = disc(y);
            if (xr >= 0) segment(y, -xr, xr, s.fill, false);
        }
    }
    RowSpans outerRows(rx + b, ry + b), innerRows(rx - a - 1, ry - a - 1);
    for (long long y = yTop; y <= yBottom; ++y) {
        const long long dy = y - cy;
        long long outer, inner;
        if (s.width == 1) {
            outer = disc(y);
            if (outer < 0) continue;
            inner = std::min({disc(y - 1), disc(y + 1), outer - 1});
        } else {
            outer = outerRows(dy);
            inner = innerRows(dy);
            if (outer < 0) continue;
        }
        const long long lo = inner + 1;  // |dx| in [lo, outer]
        if (lo > outer) continue;
        segment(y, -outer, -lo, s.pen, true);
        segment(y, std::max<long long>(lo, 1), outer, s.pen, true);
    }
    auto ray = [&](double angle) {
        const long long x = toPixel(double(cx) + double(rx) * std::cos(angle));
        const long long y = toPixel(double(cy) - double(ry) * std::sin(angle));
        penLine(sc, cx, cy, x, y, s.width, s.style, s.pen, true);
    };
    if (s.rayStart) ray(s.start);
    if (s.rayEnd) ray(std::fmod(s.start + s.span, kTwoPi));
}

// Changed areas of a picture since they were last handed to Qt: tiles of
// kTile x kTile pixels, so that marking costs no search and a long diagonal
// line does not repaint its whole bounding box.
class DirtyTiles {
public:
    static constexpr int kTile = 16;
    void resize(int w, int h) {
        w_ = w;
        h_ = h;
        cols_ = (w + kTile - 1) / kTile;
        rows_ = (h + kTile - 1) / kTile;
        tiles_.assign(std::size_t(cols_) * std::size_t(rows_), 0);
        lo_.assign(std::size_t(rows_), std::numeric_limits<int>::max());
        hi_.assign(std::size_t(rows_), -1);
        top_ = rows_;
        bottom_ = -1;
        whole_ = false;
    }
    bool empty() const { return !whole_ && top_ > bottom_; }
    void markAll() { whole_ = true; }
    // Columns x0..x1 of tile row `row` (pixels, inside the picture).
    void mark(int row, int x0, int x1) {
        const int c0 = x0 / kTile, c1 = x1 / kTile;
        unsigned char* tiles = tiles_.data() + std::ptrdiff_t(row) * cols_;
        if (c0 == c1) tiles[c0] = 1;  // a thin line's band, mostly
        else std::fill(tiles + c0, tiles + c1 + 1, 1);
        lo_[std::size_t(row)] = std::min(lo_[std::size_t(row)], c0);
        hi_[std::size_t(row)] = std::max(hi_[std::size_t(row)], c1);
        top_ = std::min(top_, row);
        bottom_ = std::max(bottom_, row);
    }
    // The marked area as a region; the tiles are clear afterwards.
    QRegion take() {
        QRegion region;
        if (whole_) region = QRegion(0, 0, w_, h_);
        for (int r = top_; r <= bottom_; ++r) {
            unsigned char* row = tiles_.data() + std::size_t(r) * cols_;
            for (int c = lo_[std::size_t(r)]; c <= hi_[std::size_t(r)];) {
                if (!row[c]) {
                    ++c;
                    continue;
                }
                int e = c;
                while (e <= hi_[std::size_t(r)] && row[e]) row[e++] = 0;
                if (!whole_)
                    region += QRect(c * kTile, r * kTile, std::min(e * kTile, w_) - c * kTile,
                                    std::min((r + 1) * kTile, h_) - r * kTile);
                c = e;
            }
            lo_[std::size_t(r)] = std::numeric_limits<int>::max();
            hi_[std::size_t(r)] = -1;
        }
        top_ = rows_;
        bottom_ = -1;
        whole_ = false;
        return region;
    }

private:
    int w_ = 0, h_ = 0, cols_ = 0, rows_ = 0, top_ = 0, bottom_ = -1;
    bool whole_ = false;
    std::vector<unsigned char> tiles_;
    std::vector<int> lo_, hi_;
};

// A thin line's steps st on an image of `stride` pixels a row, in the pen
// (XOR: its colour without alpha) and pattern of `period` (0: solid) with
// `on` pixels set: a plain loop a pixel, one step along the major axis and
// one along the minor as the remainder carries. With dirty, the steps go in
// pieces of one band of tiles each, and each piece marks its band once.
// The copy and the XOR pen, solid or patterned, each have their own loop.
template <bool Xor, bool Patterned>
void thinOnImage(std::uint32_t* __restrict image, std::ptrdiff_t stride, const ThinSteps& st,
                 std::uint32_t pen, int period, int on, DirtyTiles* dirty) {
    const std::ptrdiff_t sx = st.xMajor ? st.smaj : st.smin;
    const std::ptrdiff_t sy = (st.xMajor ? st.smin : st.smaj) * stride;
    const std::ptrdiff_t majorStep = st.xMajor ? sx : sy, minorStep = st.xMajor ? sy : sx;
    const long long twoMin = st.twoMin, twoMaj = st.twoMaj;
    long long minor = st.offset(st.first), rem = st.rem;
    std::ptrdiff_t p = st.yAt(st.first) * stride + st.xAt(st.first);
    int phase = Patterned ? int(st.first % period) : 0;
    auto walk = [&](long long count) {
        for (long long k = 0; k < count; ++k) {
            if (!Patterned || phase < on) {
                if constexpr (Xor) image[p] ^= pen;
                else image[p] = pen;
            }
            if constexpr (Patterned) {
                if (++phase == period) phase = 0;
            }
            p += majorStep;
            rem += twoMin;
            if (rem >= twoMaj) {
                rem -= twoMaj;
                p += minorStep;
                ++minor;
            }
        }
    };
    if (!dirty) {
        walk(st.last - st.first + 1);
        return;
    }
    // Step i's column and row from its minor offset m, without a division.
    auto column = [&](long long i, long long m) { return st.xMajor ? st.x1 + st.smaj * i : st.x1 + st.smin * m; };
    auto rowOf = [&](long long i, long long m) { return st.xMajor ? st.y1 + st.smin * m : st.y1 + st.smaj * i; };
    constexpr int T = DirtyTiles::kTile;
    const long long rowDir = st.xMajor ? st.smin : st.smaj;
    for (long long i = st.first; i <= st.last;) {
        const long long xa = column(i, minor), row = rowOf(i, minor), band = row / T;
        const long long edge = rowDir > 0 ? band * T + T - 1 : band * T;
        long long e = st.last;
        if (!st.xMajor) {
            e = std::min(e, i + (edge - row) * rowDir);
        } else if (st.amin != 0) {
            const long long m = (edge - st.y1) * rowDir;  // the band's last minor offset
            e = std::min(e, floorDiv(twoMaj * (m + 1) - st.amaj - 1, twoMin));
        }
        walk(e - i + 1);
        // The walk stands at step e + 1: step e had one carry less when the
        // last step carried, which leaves a remainder below twoMin.
        const long long xb = column(e, minor - (rem < twoMin ? 1 : 0));
        dirty->mark(int(band), int(std::min(xa, xb)), int(std::max(xa, xb)));
        i = e + 1;
    }
}

// One repaint per picture per display frame at most.
constexpr int kFrameMs = 16;

// Whether a shape's pixels move with it unchanged: all computed from integer
// offsets to its own points (thin lines and dots, boxes, circles, arcs and
// ellipses without radius lines), not thick pens, radius lines or text.
bool movesUnchanged(const Shape& s) {
    switch (s.kind) {
    case Kind::Dot:
    case Kind::Segment: return s.width <= 1;
    case Kind::Rect: return true;
    case Kind::Ellipse: return !s.rayStart && !s.rayEnd;
    case Kind::Text: return false;
    }
    return false;
}

// Shape a at anchor (ax, ay) is shape b at (bx, by).
bool sameShape(const Shape& a, int ax, int ay, const Shape& b, int bx, int by) {
    if (a.kind != b.kind || a.style != b.style || a.width != b.width || a.pen != b.pen ||
        a.fill != b.fill || a.filled != b.filled || a.boxFilled != b.boxFilled ||
        a.x1 - ax != b.x1 - bx || a.y1 - ay != b.y1 - by)
        return false;
    switch (a.kind) {
    case Kind::Segment:
    case Kind::Rect: return a.x2 - ax == b.x2 - bx && a.y2 - ay == b.y2 - by;
    case Kind::Ellipse:
        return a.rx == b.rx && a.ry == b.ry && a.arc == b.arc && a.start == b.start && a.span == b.span;
    default: return true;
    }
}

// A pass's composed pixels, kept to draw the same shapes again elsewhere:
// a moving glyph is erased and drawn at its next place on every tick, and
// moved pixels are what rasterising it there would give.
struct Sprite {
    std::vector<Shape> shapes;  // as drawn with the pass box at (ax, ay)
    int ax = 0, ay = 0, w = 0, h = 0;
    struct Run {
        int row, a, b;
        std::uint32_t at;  // index of pixel a in px
    };
    std::vector<Run> runs;  // by row
    std::vector<std::uint32_t> px;
    std::uint64_t used = 0;
};

class SpriteCache {
public:
    static constexpr int kSlots = 8;
    static constexpr long long kMaxArea = 128 * 128;

    const Sprite* find(const std::vector<Shape>& shapes, const Bounds& box) {
        const int w = box.x1 - box.x0 + 1, h = box.y1 - box.y0 + 1;
        for (Sprite& sp : slots_) {
            if (sp.w != w || sp.h != h || sp.shapes.size() != shapes.size()) continue;
            bool same = true;
            for (std::size_t i = 0; same && i < shapes.size(); ++i)
                same = sameShape(sp.shapes[i], sp.ax, sp.ay, shapes[i], box.x0, box.y0);
            if (!same) continue;
            sp.used = ++clock_;
            return &sp;
        }
        return nullptr;
    }
    void store(const std::vector<Shape>& shapes, const Scratch& sc) {
        Sprite* sp = &slots_[0];
        for (Sprite& s : slots_)
            if (s.used < sp->used) sp = &s;
        sp->shapes = shapes;
        sp->ax = sc.box().x0;
        sp->ay = sc.box().y0;
        sp->w = sc.width();
        sp->h = sc.height();
        sp->runs.clear();
        sp->px.clear();
        for (int r = 0; r < sc.height(); ++r)
            for (const Scratch::Run& run : sc.runs(r)) {
                sp->runs.push_back({r, run.a, run.b, std::uint32_t(sp->px.size())});
                sp->px.insert(sp->px.end(), sc.pixels(r) + run.a, sc.pixels(r) + run.b + 1);
            }
        sp->used = ++clock_;
    }

private:
    std::array<Sprite, kSlots> slots_;
    std::uint64_t clock_ = 0;
};

// The rows of the last few thick lines drawn alone, by their ends, width
// and clipping box.
class ThickRows {
public:
    struct Key {
        int x1, y1, x2, y2, width;
        Bounds box;
        bool operator==(const Key& o) const {
            return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2 && width == o.width &&
                   box.x0 == o.box.x0 && box.y0 == o.box.y0 && box.x1 == o.box.x1 && box.y1 == o.box.y1;
        }
    };
    struct Row {
        int y, a, b;
    };
    static constexpr int kSlots = 16;

    const std::vector<Row>* find(const Key& k) const {
        for (const Slot& s : slots_)
            if (s.used && s.key == k) return &s.rows;
        return nullptr;
    }
    // An empty row list for k, in place of the oldest.
    std::vector<Row>& store(const Key& k) {
        Slot& s = slots_[std::size_t(next_)];
        next_ = (next_ + 1) % kSlots;
        s.used = true;
        s.key = k;
        s.rows.clear();
        return s.rows;
    }

private:
    struct Slot {
        bool used = false;
        Key key{};
        std::vector<Row> rows;
    };
    std::array<Slot, kSlots> slots_;
    int next_ = 0;
};

}  // namespace

struct Picture::Impl {
    std::vector<Shape> pending;
    ThickRows thickRows;
    std::vector<TextPart> texts;
    Scratch scratch;
    SpriteCache sprites;
    QImage textBuf;
    // The font for the XOR pen (one-bit, hinted) and for the copy pen
    // (antialiased), with their metrics.
    QFont qfont, smoothFont;
    std::optional<QFontMetrics> metrics, smoothMetrics;
    const QFont& fontFor(tk::DrawMode m) const { return m == tk::DrawMode::Copy ? smoothFont : qfont; }
    const QFontMetrics& metricsFor(tk::DrawMode m) const {
        return m == tk::DrawMode::Copy ? *smoothMetrics : *metrics;
    }
    int depth = 0;
    // Repaints: the changed area is collected here and handed to Qt by
    // `pace`, on the next turn of the event loop or when a frame has passed
    // since the last hand-over, whichever is later.
    DirtyTiles dirty;
    QTimer* pace = nullptr;
    QElapsedTimer sinceHandOver;

    Bounds imageBounds(const Picture& q) const {
        return {0, 0, q.screen_.width() - 1, q.screen_.height() - 1};
    }

    void submit(Picture& q, Shape&& s, TextPart* text = nullptr) {
        if (!pending.empty() && pending.front().mode != s.mode) flush(q);
        const Bounds whole = s.bounds;
        s.bounds = s.bounds & imageBounds(q);
        s.clipped = s.bounds.x0 != whole.x0 || s.bounds.y0 != whole.y0 || s.bounds.x1 != whole.x1 ||
                    s.bounds.y1 != whole.y1;
        if (depth == 0 && pending.empty() && lineAlone(s)) {
            if (memoFits(s)) {
                // Outside what was drawn since, the last such line's pixels
                // still hold its colour.
                const bool again = lineMemo.valid && lineMemo.same(s);
                const Bounds box = again ? s.bounds & lineMemo.since : s.bounds;
                if (!box.empty()) plotLine(q, s, box);
                lineMemo.valid = true;
                lineMemo.line = s;
                lineMemo.since = Bounds{};
                return;
            }
            lineMemo.since = lineMemo.since | s.bounds;
            if (!s.bounds.empty()) plotAlone(q, s, s.bounds);
            return;
        }
        lineMemo.since = lineMemo.since | s.bounds;
        if (!s.bounds.empty()) {
            if (text) {
                s.text = int(texts.size());
                texts.push_back(std::move(*text));
            }
            pending.push_back(std::move(s));
        }
        if (depth == 0) flush(q);
    }

    // The last thin copy-pen segment put straight onto the image, and the
    // box of all drawn since. Whatever writes the image other than through
    // submit clears it.
    struct LineMemo {
        bool valid = false;
        Shape line;
        Bounds since;
        bool same(const Shape& s) const {
            return s.x1 == line.x1 && s.y1 == line.y1 && s.x2 == line.x2 && s.y2 == line.y2 &&
                   s.pen == line.pen && s.style == line.style;
        }
    };
    LineMemo lineMemo;
    bool memoFits(const Shape& s) const {
        return s.kind == Kind::Segment && s.width <= 1 && s.mode == DrawMode::Copy;
    }
    void forgetLine() { lineMemo.valid = false; }

    // A line or dot, which a pass of its own puts straight onto the image.
    static bool lineAlone(const Shape& s) { return s.kind == Kind::Segment || s.kind == Kind::Dot; }
    void plotAlone(Picture& q, const Shape& s, const Bounds& box) {
        if (s.width <= 1) plotLine(q, s, box);
        else plotThick(q, s, box);
    }

    void flush(Picture& q) {
        if (pending.empty()) return;
        Bounds all;
        for (const Shape& s : pending) all = all | s.bounds;
        all = all & imageBounds(q);
        if (!all.empty()) {
            const tk::DrawMode mode = pending.front().mode;
            const bool keep =
                (long long)(all.x1 - all.x0 + 1) * (all.y1 - all.y0 + 1) <= SpriteCache::kMaxArea &&
                std::all_of(pending.begin(), pending.end(),
                            [](const Shape& s) { return !s.clipped && movesUnchanged(s); });
            if (pending.size() == 1 && lineAlone(pending[0])) {
                plotAlone(q, pending[0], all);
            } else if (const Sprite* sp = keep ? sprites.find(pending, all) : nullptr) {
                apply(q.screen_, mode, *sp, all.x0, all.y0);
                if (q.isVisible()) markWritten(q, *sp, all.x0, all.y0);
            } else {
                scratch.reset(all);
                for (const Shape& s : pending) raster(s);
                apply(q.screen_, mode);
                if (q.isVisible()) markWritten(q);
                if (keep) sprites.store(pending, scratch);
            }
        }
        pending.clear();
        texts.clear();
    }

    // A thin line or dot alone goes straight onto the image: it has each
    // pixel once, so copying or XORing it there is what the scratch would
    // give. On a shown picture its bands of tiles are marked for the repaint.
    void plotLine(Picture& q, const Shape& s, const Bounds& box) {
        const bool dot = s.kind == Kind::Dot;
        const ThinSteps st = thinSteps(box, s.x1, s.y1, dot ? s.x1 : s.x2, dot ? s.y1 : s.y2, dot);
        if (st.first > st.last) return;
        auto* image = reinterpret_cast<std::uint32_t*>(q.screen_.bits());
        const std::ptrdiff_t stride = q.screen_.bytesPerLine() / 4;
        const int period = patternPeriod(s.style), on = patternOnLength(s.style);
        DirtyTiles* marks = q.isVisible() ? &dirty : nullptr;
        if (s.mode == DrawMode::Xor) {
            const std::uint32_t pen = s.pen & 0x00FFFFFFu;
            if (period) thinOnImage<true, true>(image, stride, st, pen, period, on, marks);
            else thinOnImage<true, false>(image, stride, st, pen, period, on, marks);
        } else {
            if (period) thinOnImage<false, true>(image, stride, st, s.pen, period, on, marks);
            else thinOnImage<false, false>(image, stride, st, s.pen, period, on, marks);
        }
        if (marks) schedule(q);
    }

    // A thick line or dot alone has one run a row, each pixel once: it too
    // goes straight onto the image, its rows marked band by band. Its rows
    // are kept for the next ones of the same place and width in any colour
    // (the newest segment of a trail is drawn again in the trace colour a
    // few segments later).
    void plotThick(Picture& q, const Shape& s, const Bounds& box) {
        const bool dot = s.kind == Kind::Dot;
        const ThickRows::Key key{s.x1, s.y1, dot ? s.x1 : s.x2, dot ? s.y1 : s.y2, s.width, box};
        const std::vector<ThickRows::Row>* rows = thickRows.find(key);
        if (!rows) {
            std::vector<ThickRows::Row>& made = thickRows.store(key);
            thickLine(box, key.x1, key.y1, key.x2, key.y2, s.width,
                      [&](long long y, long long xa, long long xb) { made.push_back({int(y), int(xa), int(xb)}); });
            rows = &made;
        }
        const bool xorPen = s.mode == DrawMode::Xor;
        const std::uint32_t pen = xorPen ? s.pen & 0x00FFFFFFu : s.pen;
        uchar* bits = q.screen_.bits();
        const qsizetype bpl = q.screen_.bytesPerLine();
        const bool visible = q.isVisible();
        constexpr int T = DirtyTiles::kTile;
        int band = -1, lo = 0, hi = 0;
        auto span = [&](long long y, long long xa, long long xb) {
            std::uint32_t* row = reinterpret_cast<std::uint32_t*>(bits + y * bpl);
            if (xorPen) {
                for (long long x = xa; x <= xb; ++x) row[x] ^= pen;
            } else {
                std::fill(row + xa, row + xb + 1, pen);
            }
            if (!visible) return;
            if (int(y / T) != band) {
                if (band >= 0) dirty.mark(band, lo, hi);
                band = int(y / T);
                lo = int(xa);
                hi = int(xb);
            } else {
                lo = std::min(lo, int(xa));
                hi = std::max(hi, int(xb));
            }
        };
        for (const ThickRows::Row& r : *rows) span(r.y, r.a, r.b);
        if (band >= 0) {
            dirty.mark(band, lo, hi);
            schedule(q);
        }
    }

    // The tiles under what the pass wrote: the extent of each row's runs.
    void markWritten(Picture& q) {
        const Bounds& b = scratch.box();
        markRows(q, b.x0, b.y0, b.y1, [&](int y, int& lo, int& hi) {
            const Scratch::RunList runs = scratch.runs(y - b.y0);
            if (runs.empty()) return;
            lo = std::min(lo, runs.begin()->a);
            hi = std::max(hi, (runs.end() - 1)->b);
        });
    }
    void markWritten(Picture& q, const Sprite& sp, int x0, int y0) {
        std::size_t i = 0;
        markRows(q, x0, y0, y0 + sp.h - 1, [&](int y, int& lo, int& hi) {
            while (i < sp.runs.size() && sp.runs[i].row < y - y0) ++i;
            for (; i < sp.runs.size() && sp.runs[i].row == y - y0; ++i) {
                lo = std::min(lo, sp.runs[i].a);
                hi = std::max(hi, sp.runs[i].b);
            }
        });
    }
    // Rows y0..y1 in bands of one tile row; extent(y, lo, hi) widens
    // [lo, hi] (relative to x0) by row y's written columns.
    template <class Extent>
    void markRows(Picture& q, int x0, int y0, int y1, Extent&& extent) {
        constexpr int T = DirtyTiles::kTile;
        for (int ya = y0; ya <= y1;) {
            const int yb = std::min(y1, (ya / T + 1) * T - 1);
            int lo = std::numeric_limits<int>::max(), hi = -1;
            for (int y = ya; y <= yb; ++y) extent(y, lo, hi);
            if (lo <= hi) dirty.mark(ya / T, x0 + lo, x0 + hi);
            ya = yb + 1;
        }
        schedule(q);
    }

    void markAll(Picture& q) {
        if (!q.isVisible()) return;
        dirty.markAll();
        schedule(q);
    }

    void schedule(Picture&) {
        if (dirty.empty() || pace->isActive()) return;
        qint64 wait = 0;
        if (sinceHandOver.isValid()) wait = std::max<qint64>(0, kFrameMs - sinceHandOver.elapsed());
        pace->start(int(wait));
    }

    void handOver(Picture& q) {
        if (dirty.empty()) return;
        sinceHandOver.start();
        q.update(dirty.take());
    }

    void apply(QImage& img, tk::DrawMode mode, const Sprite& sp, int x0, int y0) {
        uchar* bits = img.bits();
        const qsizetype bpl = img.bytesPerLine();
        for (const Sprite::Run& run : sp.runs) {
            const std::uint32_t* __restrict src = sp.px.data() + run.at - run.a;
            std::uint32_t* __restrict dst =
                reinterpret_cast<std::uint32_t*>(bits + (y0 + run.row) * bpl) + x0;
            if (mode == DrawMode::Xor) {
                for (int x = run.a; x <= run.b; ++x) dst[x] ^= src[x] & 0x00FFFFFFu;
            } else {
                for (int x = run.a; x <= run.b; ++x) copyPixel(dst[x], src[x]);
            }
        }
    }

    void apply(QImage& img, tk::DrawMode mode) {
        const Bounds& b = scratch.box();
        uchar* bits = img.bits();  // detaches a screen image that shares the persistent one
        const qsizetype bpl = img.bytesPerLine();
        for (int r = 0; r < scratch.height(); ++r) {
            const Scratch::RunList runs = scratch.runs(r);
            if (runs.empty()) continue;
            const std::uint32_t* __restrict src = scratch.pixels(r);
            std::uint32_t* __restrict dst =
                reinterpret_cast<std::uint32_t*>(bits + (b.y0 + r) * bpl) + b.x0;
            for (const Scratch::Run& run : runs) {
                if (mode == DrawMode::Xor) {
                    for (int x = run.a; x <= run.b; ++x) dst[x] ^= src[x] & 0x00FFFFFFu;
                } else {
                    for (int x = run.a; x <= run.b; ++x) copyPixel(dst[x], src[x]);
                }
            }
        }
    }

    void raster(const Shape& s) {
        switch (s.kind) {
        case Kind::Dot:
            if (s.width <= 1) scratch.put(s.x1, s.y1, s.pen);
            else penLine(scratch, s.x1, s.y1, s.x1, s.y1, s.width, s.style, s.pen, true);
            break;
        case Kind::Segment:
            penLine(scratch, s.x1, s.y1, s.x2, s.y2, s.width, s.style, s.pen, s.width > 1);
            break;
        case Kind::Rect: drawRect(scratch, s); break;
        case Kind::Ellipse: drawEllipse(scratch, s); break;
        case Kind::Text: rasterText(s, texts[std::size_t(s.text)]); break;
        }
    }

    void rasterText(const Shape& s, const TextPart& t) {
        if (t.opaque) scratch.fillRect(s.x1, s.y1, s.x1 + t.w - 1, s.y1 + t.h - 1, t.back);
        const Bounds clip = s.bounds & scratch.box();
        if (clip.empty() || t.text.isEmpty()) return;
        const int cw = clip.x1 - clip.x0 + 1, ch = clip.y1 - clip.y0 + 1;
        if (textBuf.width() < cw || textBuf.height() < ch)
            textBuf = QImage(std::max(cw, textBuf.width()), std::max(ch, textBuf.height()),
                             QImage::Format_RGB32);
        textBuf.fill(0u);
        {
            QPainter p(&textBuf);
            p.setRenderHint(QPainter::TextAntialiasing, t.smooth);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setFont(t.font);
            p.setPen(QColor(255, 255, 255));
            p.drawText(QPoint(s.x1 - clip.x0, s.y1 - clip.y0 + t.ascent), t.text);
        }
        for (int y = 0; y < ch; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(textBuf.constScanLine(y));
            for (int x = 0; x < cw; ++x) {
                const QRgb p = row[x];
                const int a = std::max({qRed(p), qGreen(p), qBlue(p)});
                if (!t.smooth) {
                    if (a >= 128) scratch.put(clip.x0 + x, clip.y0 + y, s.pen);
                } else if (a > 0) {
                    // Over the box's own back colour, or kept as coverage
                    // for the picture beneath.
                    const std::uint32_t c =
                        a == 255 ? s.pen
                        : t.opaque ? blendOver(t.back, s.pen, a)
                                   : (s.pen & 0x00FFFFFFu) | (std::uint32_t(a) << 24);
                    scratch.put(clip.x0 + x, clip.y0 + y, c);
                }
            }
        }
    }
};

namespace {

QString mapFamily(const std::string& name) {
    const QString n = QString::fromStdString(name).trimmed();
    const QString l = n.toLower();
    if (l == QLatin1String("times new roman")) return QStringLiteral("Liberation Serif");
    if (l == QLatin1String("arial") || l == QLatin1String("tahoma") ||
        l == QLatin1String("ms sans serif") || l == QLatin1String("microsoft sans serif"))
        return QStringLiteral("Liberation Sans");
    return n;
}

int buttonCode(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int buttonMask(Qt::MouseButtons bs) {
    return (bs & Qt::LeftButton ? 1 : 0) | (bs & Qt::RightButton ? 2 : 0) |
           (bs & Qt::MiddleButton ? 4 : 0);
}

}  // namespace

Picture::Picture(QWidget* parent) : QWidget(parent), d_(new Impl) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    d_->pace = new QTimer(this);
    d_->pace->setSingleShot(true);
    d_->pace->setTimerType(Qt::PreciseTimer);
    connect(d_->pace, &QTimer::timeout, this, [this] { d_->handOver(*this); });
    SetFont(font_);
    sync();
}

Picture::~Picture() { delete d_; }

void Picture::sync() const {
    const QSize s = size();
    if (s.width() == screen_.width() && s.height() == screen_.height()) return;
    auto* self = const_cast<Picture*>(this);
    self->d_->flush(*self);
    self->resizeImages(s.width(), s.height());
}

namespace {

// An image of the size and format of `img` filled with p; a fresh one when
// `img` shares its pixels, so the fill copies nothing first.
void fillImage(QImage& img, QRgb p) {
    if (!img.isDetached()) img = QImage(img.size(), QImage::Format_RGB32);
    img.fill(p);
}

}  // namespace

void Picture::resizeImages(int w, int h) {
    const QRgb back = toScratch(backColor_);
    auto resized = [&](const QImage& old) {
        QImage img(w, h, QImage::Format_RGB32);
        if (img.isNull()) return img;
        img.fill(back);
        const int cw = std::min(w, old.width()), ch = std::min(h, old.height());
        for (int y = 0; y < ch; ++y)
            std::memcpy(img.scanLine(y), old.constScanLine(y), std::size_t(cw) * 4);
        return img;
    };
    // Without a persistent image of its own (AutoRedraw on), or while both
    // are still the same pixels, one image stays one.
    const bool shared = autoRedraw_ || persistent_.isNull() || persistent_.cacheKey() == screen_.cacheKey();
    d_->forgetLine();
    screen_ = resized(screen_);
    if (autoRedraw_) persistent_ = QImage();
    else persistent_ = shared ? screen_ : resized(persistent_);
    d_->dirty.resize(screen_.width(), screen_.height());
    update();
}

void Picture::SetAutoRedraw(bool on) {
    sync();
    d_->flush(*this);
    d_->forgetLine();
    if (on && !autoRedraw_) {
        // The screen shows the persistent image from now on, and is it.
        screen_ = persistent_;
        persistent_ = QImage();
        d_->markAll(*this);
    } else if (!on && autoRedraw_) {
        // What is drawn so far becomes the persistent image; the screen
        // image parts from it when next drawn on.
        persistent_ = screen_;
    }
    autoRedraw_ = on;
}

void Picture::SetBackColor(Color c) {
    sync();
    d_->flush(*this);
    backColor_ = c & 0xFFFFFFu;
    d_->forgetLine();
    fillImage(screen_, toScratch(backColor_));
    if (!autoRedraw_) persistent_ = screen_;
    d_->markAll(*this);
}

void Picture::SetFont(const FontSpec& f) {
    font_ = f;
    double size = f.size;
    if (!std::isfinite(size) || size <= 0) size = FontSpec().size;
    int dpi = logicalDpiY();
    if (dpi <= 0) dpi = 96;
    const double px = std::clamp(std::nearbyint(size * dpi / 72.0), 1.0, double(kFontPixelLimit));
    QFont q(mapFamily(f.name));
    q.setPixelSize(static_cast<int>(px));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    // Hinted to the pixel grid, so that glyphs keep their stems and even
    // gaps; one-bit for the XOR pen, which must stay self-inverse.
    q.setHintingPreference(QFont::PreferFullHinting);
    QFont smooth = q;
    q.setStyleStrategy(QFont::NoAntialias);
    smooth.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    d_->qfont = q;
    d_->metrics.emplace(q);
    d_->smoothFont = smooth;
    d_->smoothMetrics.emplace(smooth);
}

void Picture::Cls() {
    sync();
    d_->flush(*this);
    d_->forgetLine();
    if (autoRedraw_) fillImage(screen_, toScratch(backColor_));
    else screen_ = persistent_;
    CurrentX = 0;
    CurrentY = 0;
    d_->markAll(*this);
}

namespace {

Shape penShape(const Canvas& c, Kind kind, Color color) {
    Shape s;
    s.kind = kind;
    s.mode = c.DrawMode;
    s.width = std::clamp(c.DrawWidth, 1, kWidthLimit);
    s.style = s.width > 1 ? DrawStyle::Solid : c.DrawStyle;
    s.pen = toScratch(color);
    s.fill = toScratch(c.FillColor);
    return s;
}

}  // namespace

void Picture::PSet(double x, double y, Color c) {
    sync();
    Shape s = penShape(*this, Kind::Dot, c);
    s.x1 = toPixel(x);
    s.y1 = toPixel(y);
    s.bounds = around(s.x1, s.y1, s.x1, s.y1, s.width / 2 + 1);
    d_->submit(*this, std::move(s));
    CurrentX = x;
    CurrentY = y;
}

void Picture::Line(double x1, double y1, double x2, double y2, Color c, BoxMode box) {
    sync();
    Shape s = penShape(*this, box == BoxMode::None ? Kind::Segment : Kind::Rect, c);
    const int ax = toPixel(x1), ay = toPixel(y1), bx = toPixel(x2), by = toPixel(y2);
    if (box == BoxMode::None) {
        s.x1 = ax, s.y1 = ay, s.x2 = bx, s.y2 = by;
    } else {
        s.x1 = std::min(ax, bx), s.y1 = std::min(ay, by);
        s.x2 = std::max(ax, bx), s.y2 = std::max(ay, by);
        s.boxFilled = box == BoxMode::BoxFilled;
        s.filled = !s.boxFilled && FillStyle == FillStyle::Solid;
    }
    s.bounds = around(ax, ay, bx, by, s.width / 2 + 1);
    d_->submit(*this, std::move(s));
    CurrentX = x2;
    CurrentY = y2;
}

void Picture::Circle(double x, double y, double r, Color c, double start, double end, double aspect) {
    sync();
    CurrentX = x;
    CurrentY = y;
    if (!std::isfinite(aspect)) aspect = 1.0;
    aspect = std::fabs(aspect);
    if (std::isnan(r) || std::isnan(start) || std::isnan(end)) return;
    Shape s = penShape(*this, Kind::Ellipse, c);
    s.x1 = toPixel(x);
    s.y1 = toPixel(y);
    r = std::min(std::fabs(r), kRadiusLimit);
    if (aspect > 1) {
        s.ry = toRadius(r);
        s.rx = toRadius(r / aspect);
    } else {
        s.rx = toRadius(r);
        s.ry = toRadius(r * aspect);
    }
    s.rayStart = start < 0;
    s.rayEnd = end < 0;
    const double a0 = std::fmod(std::fabs(start), kTwoPi), a1 = std::fmod(std::fabs(end), kTwoPi);
    s.start = a0;
    if (a0 != a1) {
        s.arc = true;
        s.span = a1 > a0 ? a1 - a0 : a1 - a0 + kTwoPi;
    } else {
        s.span = kTwoPi;
    }
    s.filled = FillStyle == FillStyle::Solid && (!s.arc || (s.rayStart && s.rayEnd));
    const long long pad = s.width / 2 + 1;
    s.bounds = around(s.x1 - (long long)s.rx, s.y1 - (long long)s.ry, s.x1 + (long long)s.rx,
                      s.y1 + (long long)s.ry, pad);
    d_->submit(*this, std::move(s));
}

void Picture::Print(const std::string& text, bool newline) {
    sync();
    const QFontMetrics& fm = d_->metricsFor(DrawMode);
    TextPart t;
    t.text = QString::fromStdString(text);
    t.font = d_->fontFor(DrawMode);
    t.smooth = DrawMode == tk::DrawMode::Copy;
    t.ascent = fm.ascent();
    t.w = fm.horizontalAdvance(t.text);
    t.h = fm.height();
    t.opaque = !FontTransparent;
    t.back = toScratch(backColor_);
    Shape s = penShape(*this, Kind::Text, ForeColor);
    s.x1 = toPixel(CurrentX);
    s.y1 = toPixel(CurrentY);
    const long long margin = t.h / 2 + 2;  // glyphs may overhang their advance
    s.bounds = around(s.x1, s.y1, (long long)s.x1 + t.w, (long long)s.y1 + t.h, margin);
    const int w = t.w, h = t.h;
    if (!t.text.isEmpty() || t.opaque) d_->submit(*this, std::move(s), &t);
    if (newline) {
        CurrentX = 0;
        CurrentY += h;
    } else {
        CurrentX += w;
    }
}

double Picture::TextWidth(const std::string& text) const {
    return d_->metricsFor(DrawMode).horizontalAdvance(QString::fromStdString(text));
}

double Picture::TextHeight(const std::string&) const { return d_->metricsFor(DrawMode).height(); }

void Picture::BeginGroup() { ++d_->depth; }

void Picture::EndGroup() {
    if (d_->depth == 0) return;
    if (--d_->depth == 0) {
        sync();
        d_->flush(*this);
    }
}

Color Picture::Point(int x, int y) const {
    sync();
    if (x < 0 || y < 0 || x >= screen_.width() || y >= screen_.height()) return 0xFFFFFFFFu;
    return fromQRgb(screen_.pixel(x, y));
}

namespace {

// With ORV_PAINT_COUNT set, the running total of the pictures' paint events
// goes to stderr about once a second, with the monotonic clock in ms (for
// measuring the repaint rate; nothing else changes).
void countPaint() {
    static const bool on = qEnvironmentVariableIsSet("ORV_PAINT_COUNT");
    if (!on) return;
    static long long total = 0;
    static long long lastShown = 0;
    ++total;
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const long long ms = ts.tv_sec * 1000LL + ts.tv_nsec / 1000000;
    if (ms - lastShown >= 1000) {
        lastShown = ms;
        std::fprintf(stderr, "picture paints %lld at %lld\n", total, ms);
    }
}

}  // namespace

void Picture::paintEvent(QPaintEvent* e) {
    countPaint();
    QPainter p(this);
    const QRect img = screen_.rect();
    // Qt hands a copy of more than some 96 rows to its thread pool in parts,
    // whose wake-ups cost more than the copy of a few tiles: pieces of 64
    // rows stay on this thread.
    constexpr int kPieceRows = 64;
    for (const QRect& r : e->region()) {
        const QRect in = r & img;
        for (int y = in.top(); y <= in.bottom(); y += kPieceRows) {
            const QRect piece(in.left(), y, in.width(), std::min(kPieceRows, in.bottom() - y + 1));
            p.drawImage(piece.topLeft(), screen_, piece);
        }
    }
    const QRegion rest = e->region() - QRegion(img);
    for (const QRect& r : rest) p.fillRect(r, QColor::fromRgb(toScratch(backColor_)));
}

void Picture::HandOver() { d_->handOver(*this); }

void Picture::resizeEvent(QResizeEvent*) {
    sync();
    if (Resized) Resized();
}

void Picture::mousePressEvent(QMouseEvent* e) {
    const QPointF p = e->position();
    if (MouseDown) MouseDown(buttonCode(e->button()), int(std::floor(p.x())), int(std::floor(p.y())));
}

void Picture::mouseMoveEvent(QMouseEvent* e) {
    const QPointF p = e->position();
    if (MouseMove) MouseMove(buttonMask(e->buttons()), int(std::floor(p.x())), int(std::floor(p.y())));
}

void Picture::mouseReleaseEvent(QMouseEvent* e) {
    const QPointF p = e->position();
    if (MouseUp) MouseUp(buttonCode(e->button()), int(std::floor(p.x())), int(std::floor(p.y())));
}

}  // namespace tk
