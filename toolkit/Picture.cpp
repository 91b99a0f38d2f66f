// Picture: every shape is rasterised by our own code into a scratch buffer
// the size of its bounding box clipped to the picture, then put onto the
// image(s) in one pass: copied, or XORed so that drawing it again restores
// the picture exactly. No antialiasing anywhere; text is rendered without
// antialiasing into a small buffer and used as a mask.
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

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <algorithm>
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
// each row with the range of columns written. It is all zeros between
// passes, so a pass costs the pixels it writes, not its bounding box.
class Scratch {
public:
    void reset(const Bounds& b) {
        box_ = b;
        w_ = b.x1 - b.x0 + 1;
        h_ = b.y1 - b.y0 + 1;
        const std::size_t n = std::size_t(w_) * std::size_t(h_);
        if (px_.size() < n) px_.resize(n, 0u);
        lo_.assign(std::size_t(h_), std::numeric_limits<int>::max());
        hi_.assign(std::size_t(h_), std::numeric_limits<int>::min());
    }
    // Back to all zeros after a pass.
    void clear() {
        for (int r = 0; r < h_; ++r)
            if (lo_[r] <= hi_[r]) std::fill(px_.data() + std::size_t(r) * w_ + lo_[r],
                                            px_.data() + std::size_t(r) * w_ + hi_[r] + 1, 0u);
    }
    const Bounds& box() const { return box_; }
    // Row y: pointer to column box().x0 and the written columns [lo, hi] (relative).
    const std::uint32_t* row(int y, int& lo, int& hi) const {
        const std::size_t r = std::size_t(y - box_.y0);
        lo = lo_[r];
        hi = hi_[r];
        return px_.data() + r * w_;
    }

    bool inside(long long x, long long y) const {
        return x >= box_.x0 && x <= box_.x1 && y >= box_.y0 && y <= box_.y1;
    }
    void put(long long x, long long y, std::uint32_t c) {
        if (!inside(x, y)) return;
        const std::size_t r = std::size_t(y - box_.y0);
        const int cx = int(x - box_.x0);
        px_[r * w_ + std::size_t(cx)] = c;
        lo_[r] = std::min(lo_[r], cx);
        hi_[r] = std::max(hi_[r], cx);
    }
    void span(long long y, long long xa, long long xb, std::uint32_t c) {
        if (y < box_.y0 || y > box_.y1) return;
        xa = std::max<long long>(xa, box_.x0);
        xb = std::min<long long>(xb, box_.x1);
        if (xa > xb) return;
        const std::size_t r = std::size_t(y - box_.y0);
        const int a = int(xa - box_.x0), b = int(xb - box_.x0);
        std::fill(px_.data() + r * w_ + a, px_.data() + r * w_ + b + 1, c);
        lo_[r] = std::min(lo_[r], a);
        hi_[r] = std::max(hi_[r], b);
    }
    void fillRect(long long xa, long long ya, long long xb, long long yb, std::uint32_t c) {
        ya = std::max<long long>(ya, box_.y0);
        yb = std::min<long long>(yb, box_.y1);
        for (long long y = ya; y <= yb; ++y) span(y, xa, xb, c);
    }

private:
    Bounds box_;
    int w_ = 0, h_ = 0;
    std::vector<std::uint32_t> px_;
    std::vector<int> lo_, hi_;
};

// Width-1 line; pixel i of max(|dx|, |dy|) steps, the minor coordinate
// rounded from the exact slope, so a clipped line costs only its visible part.
void thinLine(Scratch& sc, long long x1, long long y1, long long x2, long long y2, std::uint32_t c,
              DrawStyle style, bool includeEnd) {
    const long long dx = x2 - x1, dy = y2 - y1;
    const long long adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const long long n = std::max(adx, ady);
    const long long last = includeEnd ? n : n - 1;
    if (last < 0) return;
    if (n == 0) {
        sc.put(x1, y1, c);
        return;
    }
    const Bounds& b = sc.box();
    const bool xMajor = adx >= ady;
    const long long major1 = xMajor ? x1 : y1, minor1 = xMajor ? y1 : x1;
    const long long smaj = (xMajor ? dx : dy) < 0 ? -1 : 1, smin = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const long long amaj = xMajor ? adx : ady, amin = xMajor ? ady : adx;
    const long long lo = xMajor ? b.x0 : b.y0, hi = xMajor ? b.x1 : b.y1;
    long long ilo = smaj > 0 ? lo - major1 : major1 - hi;
    long long ihi = smaj > 0 ? hi - major1 : major1 - lo;
    ilo = std::max<long long>(ilo, 0);
    ihi = std::min(ihi, last);
    for (long long i = ilo; i <= ihi; ++i) {
        if (!patternOn(style, i)) continue;
        const long long a = major1 + smaj * i;
        const long long m = minor1 + smin * ((2 * i * amin + amaj) / (2 * amaj));
        if (xMajor) sc.put(a, m, c);
        else sc.put(m, a, c);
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
// and right, so a width-2 dot is 2 x 2.
void thickLine(Scratch& sc, long long x1, long long y1, long long x2, long long y2, int width,
               std::uint32_t c) {
    const double shift = width % 2 == 0 ? 0.5 : 0.0;
    const double ax = double(x1) + shift, ay = double(y1) + shift;
    const double bx = double(x2) + shift, by = double(y2) + shift;
    const double R = width / 2.0;
    const double dx = bx - ax, dy = by - ay;
    const double L2 = dx * dx + dy * dy, L = std::sqrt(L2);
    const Bounds& b = sc.box();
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
        if (xa <= xb) sc.span(y, static_cast<long long>(xa), static_cast<long long>(xb), c);
    }
}

void penLine(Scratch& sc, long long x1, long long y1, long long x2, long long y2, int width,
             DrawStyle style, std::uint32_t c, bool includeEnd) {
    if (width <= 1) thinLine(sc, x1, y1, x2, y2, c, style, includeEnd);
    else thickLine(sc, x1, y1, x2, y2, width, c);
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
    Bounds bounds;  // clipped to the picture
};

struct TextPart {
    QString text;
    QFont font;
    int ascent = 0, w = 0, h = 0;
    bool opaque = false;
    std::uint32_t back = 0;
};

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
    // Row spans of the disc for rows yTop - 1 ... yBottom + 1.
    static thread_local std::vector<long long> spans;
    spans.resize(std::size_t(yBottom - yTop + 3));
    for (long long y = yTop - 1; y <= yBottom + 1; ++y) spans[std::size_t(y - yTop + 1)] = rowSpan(rx, ry, y - cy);
    auto disc = [&](long long y) { return spans[std::size_t(y - yTop + 1)]; };
    if (s.filled) {
        for (long long y = yTop; y <= yBottom; ++y) {
            const long long xr = disc(y);
            if (xr >= 0) segment(y, -xr, xr, s.fill, false);
        }
    }
    for (long long y = yTop; y <= yBottom; ++y) {
        const long long dy = y - cy;
        long long outer, inner;
        if (s.width == 1) {
            outer = disc(y);
            if (outer < 0) continue;
            inner = std::min({disc(y - 1), disc(y + 1), outer - 1});
        } else {
            outer = rowSpan(rx + b, ry + b, dy);
            if (outer < 0) continue;
            inner = rowSpan(rx - a - 1, ry - a - 1, dy);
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

}  // namespace

struct Picture::Impl {
    std::vector<Shape> pending;
    std::vector<TextPart> texts;
    Scratch scratch;
    QImage textBuf;
    QFont qfont;
    std::optional<QFontMetrics> metrics;
    int depth = 0;

    Bounds imageBounds(const Picture& q) const {
        return {0, 0, q.screen_.width() - 1, q.screen_.height() - 1};
    }

    void submit(Picture& q, Shape&& s, TextPart* text = nullptr) {
        if (!pending.empty() && pending.front().mode != s.mode) flush(q);
        s.bounds = s.bounds & imageBounds(q);
        if (!s.bounds.empty()) {
            if (text) {
                s.text = int(texts.size());
                texts.push_back(std::move(*text));
            }
            pending.push_back(std::move(s));
        }
        if (depth == 0) flush(q);
    }

    void flush(Picture& q) {
        if (pending.empty()) return;
        Bounds all;
        for (const Shape& s : pending) all = all | s.bounds;
        all = all & imageBounds(q);
        if (!all.empty()) {
            scratch.reset(all);
            for (const Shape& s : pending) raster(s);
            const tk::DrawMode mode = pending.front().mode;
            if (q.autoRedraw_) apply(q.persistent_, mode);
            apply(q.screen_, mode);
            invalidate(q);
            scratch.clear();
        }
        pending.clear();
        texts.clear();
    }

    // Repaint what the pass wrote, in bands of rows, so that a long
    // diagonal line does not repaint its whole bounding box.
    void invalidate(Picture& q) const {
        constexpr int kBand = 16;
        const Bounds& b = scratch.box();
        for (int y0 = b.y0; y0 <= b.y1; y0 += kBand) {
            const int y1 = std::min(b.y1, y0 + kBand - 1);
            int lo = std::numeric_limits<int>::max(), hi = std::numeric_limits<int>::min();
            for (int y = y0; y <= y1; ++y) {
                int l, h;
                scratch.row(y, l, h);
                lo = std::min(lo, l);
                hi = std::max(hi, h);
            }
            if (lo <= hi) q.update(QRect(b.x0 + lo, y0, hi - lo + 1, y1 - y0 + 1));
        }
    }

    void apply(QImage& img, tk::DrawMode mode) {
        const Bounds& b = scratch.box();
        uchar* bits = img.bits();
        const qsizetype bpl = img.bytesPerLine();
        for (int y = b.y0; y <= b.y1; ++y) {
            int lo, hi;
            const std::uint32_t* __restrict src = scratch.row(y, lo, hi);
            if (lo > hi) continue;
            std::uint32_t* __restrict dst = reinterpret_cast<std::uint32_t*>(bits + y * bpl) + b.x0;
            if (mode == DrawMode::Xor) {
                for (int x = lo; x <= hi; ++x) dst[x] ^= src[x] & 0x00FFFFFFu;
            } else {
                for (int x = lo; x <= hi; ++x)
                    if (src[x]) dst[x] = src[x];
            }
        }
    }

    void raster(const Shape& s) {
        switch (s.kind) {
        case Kind::Dot:
            if (s.width <= 1) scratch.put(s.x1, s.y1, s.pen);
            else thickLine(scratch, s.x1, s.y1, s.x1, s.y1, s.width, s.pen);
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
            p.setRenderHint(QPainter::TextAntialiasing, false);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setFont(t.font);
            p.setPen(QColor(255, 255, 255));
            p.drawText(QPoint(s.x1 - clip.x0, s.y1 - clip.y0 + t.ascent), t.text);
        }
        for (int y = 0; y < ch; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(textBuf.constScanLine(y));
            for (int x = 0; x < cw; ++x) {
                const QRgb p = row[x];
                if (std::max({qRed(p), qGreen(p), qBlue(p)}) >= 128)
                    scratch.put(clip.x0 + x, clip.y0 + y, s.pen);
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
    persistent_ = resized(persistent_);
    screen_ = resized(screen_);
    update();
}

void Picture::SetAutoRedraw(bool on) {
    sync();
    d_->flush(*this);
    if (on && !autoRedraw_) {
        // The screen shows the persistent image from now on.
        screen_ = persistent_;
        update();
    }
    autoRedraw_ = on;
}

void Picture::SetBackColor(Color c) {
    sync();
    d_->flush(*this);
    backColor_ = c & 0xFFFFFFu;
    persistent_.fill(toScratch(backColor_));
    screen_.fill(toScratch(backColor_));
    update();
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
    q.setStyleStrategy(QFont::NoAntialias);
    d_->qfont = q;
    d_->metrics.emplace(q);
}

void Picture::Cls() {
    sync();
    d_->flush(*this);
    if (autoRedraw_) {
        persistent_.fill(toScratch(backColor_));
        screen_.fill(toScratch(backColor_));
    } else {
        screen_ = persistent_;
    }
    CurrentX = 0;
    CurrentY = 0;
    update();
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
    const QFontMetrics& fm = *d_->metrics;
    TextPart t;
    t.text = QString::fromStdString(text);
    t.font = d_->qfont;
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
    return d_->metrics->horizontalAdvance(QString::fromStdString(text));
}

double Picture::TextHeight(const std::string&) const { return d_->metrics->height(); }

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
    for (const QRect& r : e->region()) {
        const QRect in = r & img;
        if (!in.isEmpty()) p.drawImage(in.topLeft(), screen_, in);
    }
    const QRegion rest = e->region() - QRegion(img);
    for (const QRect& r : rest) p.fillRect(r, QColor::fromRgb(toScratch(backColor_)));
}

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
