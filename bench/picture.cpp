// Cost of what a tick draws on a picture: XOR glyphs erased and redrawn,
// the eight rays, a copy-pen trace segment. The picture is as large as the
// largest view, with the persistent image on (every shape goes into both
// images).
#include "bench/qt_main.h"
#include "toolkit/Picture.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kW = 1600, kH = 1000;

std::unique_ptr<tk::Picture> bigPicture() {
    auto p = std::make_unique<tk::Picture>();
    p->resize(kW, kH);
    p->SetAutoRedraw(true);
    p->SetBackColor(0x000000);
    return p;
}

void disc(tk::Picture& p, double x, double y, double r, tk::Color fill) {
    p.FillStyle = tk::FillStyle::Solid;
    p.FillColor = fill;
    p.Circle(x, y, r, 0xFFFFFF);
}

void rays(tk::Picture& p, double x, double y, double R, tk::Color c) {
    tk::XorGroup g(p);
    const double D1 = 1.4 * R, D2 = 0.75 * R;
    p.Line(x - 2 * R, y, x - R, y, c);
    p.Line(x, y - 2 * R, x, y - R, c);
    p.Line(x + 2 * R, y, x + R, y, c);
    p.Line(x, y + 2 * R, x, y + R, c);
    p.Line(x - D1, y - D1, x - D2, y - D2, c);
    p.Line(x - D1, y + D1, x - D2, y + D2, c);
    p.Line(x + D1, y - D1, x + D2, y - D2, c);
    p.Line(x + D1, y + D1, x + D2, y + D2, c);
}

// The lighter star: disc, ring and rays composed into one XOR pass.
void lighterStar(tk::Picture& p, double x, double y) {
    tk::XorGroup g(p);
    rays(p, x, y, 8, 0xFFFFFF);
    p.FillStyle = tk::FillStyle::Transparent;
    p.Circle(x, y, 10, 0xFFFFFF);
    disc(p, x, y, 5, 0x00FFFF);
}

// The primitives alone, in copy mode: a line across the picture, a filled
// circle and a thin ring of radius 100 (a ring's interior is not drawn).
void BM_LongLine(benchmark::State& state) {
    auto p = bigPicture();
    int i = 0;
    for (auto _ : state) {
        p->Line(0, i % 40, kW - 1, kH - 1 - i % 40, 0x00FF00);
        ++i;
    }
}
BENCHMARK(BM_LongLine)->Unit(benchmark::kMicrosecond);

// The thin line alone, in pixels a second: Arg 0 flat (1599 pixels, one row
// in eight), Arg 1 steep (999 pixels, one column in sixteen); the copy and
// the XOR pen. Shown (Arg 2 = 1), each band of tiles a line crosses is
// marked for the repaint.
void ThinLine(benchmark::State& state, tk::DrawMode mode) {
    auto p = bigPicture();
    p->DrawMode = mode;
    const bool steep = state.range(0) != 0;
    if (state.range(1) != 0) {
        p->show();
        QApplication::processEvents();
    }
    const long long pixels = steep ? kH - 1 : kW - 1;
    int i = 0;
    for (auto _ : state) {
        const int k = i % 40;
        if (steep) p->Line(700 + k, 0, 762 + k, kH - 1, 0x00FF00);
        else p->Line(0, 300 + k, kW - 1, 500 + k, 0x00FF00);
        ++i;
        if (state.range(1) != 0 && i % 256 == 0) {
            state.PauseTiming();
            QApplication::processEvents();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * pixels);
}
void BM_ThinLineCopy(benchmark::State& state) { ThinLine(state, tk::DrawMode::Copy); }
void BM_ThinLineXor(benchmark::State& state) { ThinLine(state, tk::DrawMode::Xor); }
BENCHMARK(BM_ThinLineCopy)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"steep", "shown"});
BENCHMARK(BM_ThinLineXor)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"steep", "shown"});

void BM_FilledCircle(benchmark::State& state) {
    auto p = bigPicture();
    int i = 0;
    for (auto _ : state) {
        disc(*p, 800 + i % 3, 500, 100, 0x00FFFF);
        ++i;
    }
}
BENCHMARK(BM_FilledCircle)->Unit(benchmark::kMicrosecond);

void BM_Ring(benchmark::State& state) {
    auto p = bigPicture();
    p->FillStyle = tk::FillStyle::Transparent;
    int i = 0;
    for (auto _ : state) {
        p->Circle(800 + i % 3, 500, 100, 0xFFFFFF);
        ++i;
    }
}
BENCHMARK(BM_Ring)->Unit(benchmark::kMicrosecond);

void BM_XorDiscRadius6DrawErase(benchmark::State& state) {
    auto p = bigPicture();
    p->DrawMode = tk::DrawMode::Xor;
    for (auto _ : state) {
        disc(*p, 800, 500, 6, 0x00FFFF);
        disc(*p, 800, 500, 6, 0x00FFFF);
    }
}
BENCHMARK(BM_XorDiscRadius6DrawErase)->Unit(benchmark::kMicrosecond);

void BM_XorEightRaysDrawErase(benchmark::State& state) {
    auto p = bigPicture();
    p->DrawMode = tk::DrawMode::Xor;
    for (auto _ : state) {
        rays(*p, 800, 500, 8, 0xFFFFFF);
        rays(*p, 800, 500, 8, 0xFFFFFF);
    }
}
BENCHMARK(BM_XorEightRaysDrawErase)->Unit(benchmark::kMicrosecond);

// The same with the glyph's size changing on every pass among more sizes
// than the picture keeps composed glyphs of: every pass is rasterised.
void BM_XorEightRaysVariedDrawErase(benchmark::State& state) {
    auto p = bigPicture();
    p->DrawMode = tk::DrawMode::Xor;
    int i = 0;
    for (auto _ : state) {
        const double R = 8 + i % 12;
        rays(*p, 800, 500, R, 0xFFFFFF);
        rays(*p, 800, 500, R, 0xFFFFFF);
        ++i;
    }
}
BENCHMARK(BM_XorEightRaysVariedDrawErase)->Unit(benchmark::kMicrosecond);

void BM_TraceSegment(benchmark::State& state) {
    auto p = bigPicture();
    p->DrawWidth = int(state.range(0));
    double x = 100;
    for (auto _ : state) {
        p->Line(x, 500, x + 3, 502, 0x00FF00);
        x = x + 3 > 1500 ? 100 : x + 3;
    }
}
BENCHMARK(BM_TraceSegment)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A centre-of-mass panel's tick: erase the glyphs and the joining line,
// three trace segments, redraw at the new positions. Arg 1: the picture is
// shown and the event loop repaints the dirty parts every tick.
void BM_Tick(benchmark::State& state) {
    auto p = bigPicture();
    const bool shown = state.range(0) != 0;
    if (shown) {
        p->show();
        QApplication::processEvents();
    }
    double t = 0;
    auto at = [](double t, double r, double& x, double& y) {
        x = 800 + r * std::cos(t);
        y = 500 - r * std::sin(t);
    };
    auto glyphs = [&](double t) {
        double sx, sy, lx, ly, hx, hy;
        at(t * 3, 400, sx, sy);
        at(t, 250, lx, ly);
        at(t + 3.14159, 120, hx, hy);
        p->DrawMode = tk::DrawMode::Xor;
        p->Line(hx, hy, lx, ly, 0x808080);
        {
            tk::XorGroup g(*p);
            rays(*p, hx, hy, 10, 0x00C0FF);
            p->FillStyle = tk::FillStyle::Transparent;
            p->Circle(hx, hy, 10, 0x00C0FF);
            p->Circle(hx, hy, 13, 0x00C0FF);
            disc(*p, hx, hy, 4, 0x00FFFF);
        }
        lighterStar(*p, lx, ly);
        {
            tk::XorGroup g(*p);
            disc(*p, sx, sy, 3, 0x0000FF);
            p->FillStyle = tk::FillStyle::Transparent;
            p->Circle(sx, sy, 6, 0xFFFFFF);
        }
    };
    glyphs(t);
    for (auto _ : state) {
        glyphs(t);  // erase
        const double t1 = t + 0.002;
        double a, b, c, d;
        p->DrawMode = tk::DrawMode::Copy;
        p->DrawWidth = 2;
        at(t * 3, 400, a, b), at(t1 * 3, 400, c, d), p->Line(a, b, c, d, 0x00FF00);
        at(t, 250, a, b), at(t1, 250, c, d), p->Line(a, b, c, d, 0xFF8000);
        at(t + 3.14159, 120, a, b), at(t1 + 3.14159, 120, c, d), p->Line(a, b, c, d, 0xFF8000);
        p->DrawWidth = 1;
        t = t1;
        glyphs(t);  // draw
        if (shown) QApplication::processEvents();
    }
}
BENCHMARK(BM_Tick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

ORV_QT_BENCHMARK_MAIN()
