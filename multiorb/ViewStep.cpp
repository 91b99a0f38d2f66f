// The step routine of the views: one display step, a merge with its drawing
// and message, the moving glyphs and traces, time marks, months and years.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "multiorb/RunRules.h"
#include "multiorb/ViewWindow.h"
#include "toolkit/platform.h"

namespace multiorb {

namespace {

constexpr Long kTickLimit = 2000000000;

}  // namespace

void ViewWindow::StopRun() {
    SetGo(false);
    Command_Go->setEnabled(false);
}

void ViewWindow::AdvanceTick() {
    // A geocentric frame has no origin without planet 1.
    if (M.PlanetCount < 1 && HasFrame(PictureFrame::Geo)) {
        StopRun();
        return;
    }
    if (cleared_) {  // the bodies may have been restored meanwhile
        FitViewScale();
        RedrawWindow();
    }
    M.TickCount += M.MotionDirection;
    M.IntegrateDisplayStep();
    ComputeFrameCoordinates();
    const bool merged = M.PlanetCollision || M.StarCollision;
    if (merged) {
        if (MergeBodies()) return;  // the run ended
    } else {
        DrawViewStep();
    }
    // A merge on a mark tick counts the mark too, so the years follow the
    // model's time.
    if (M.TickCount % M.TicksPerMonth != 0) return;
    M.MonthCount = Integer(M.MonthCount + M.MotionDirection);
    if (M.MonthCount % M.MonthsPerYear == 0) {
        if (std::abs(M.TickCount) > kTickLimit) {
            Command_Restart_Click();
            return;
        }
        if (M.TickCount != 0) M.YearCount += M.MotionDirection;
        ShowYears();
        M.MonthCount = 0;
    }
    if (M.MarksPerRevolution != 0 && !merged) DrawTimeMarks();
}

bool ViewWindow::MoveOn(int picture, int body) {
    const ViewPicture& p = Pics[picture];
    auto& sx = (M.*p.screenX)[body];
    auto& sy = (M.*p.screenY)[body];
    sx[1] = sx[0];
    sy[1] = sy[0];
    MapBody(picture, body, sx[0], sy[0]);
    return InBox(sx[1], sy[1]);
}

void ViewWindow::DrawViewStep() {
    const int n = M.PlanetCount;
    std::vector<char> shown(size_t(n) + 1);
    for (int i = 0; i < int(Pics.size()); ++i) {
        ViewPicture& p = Pics[i];
        const auto& sx = M.*p.screenX;
        const auto& sy = M.*p.screenY;
        XorGlyphs(p);
        // Every test on the previous position: a body leaving the box is
        // drawn once outside it, one entering it first on the next tick.
        for (int b = 0; b <= n; ++b) shown[b] = Moves(p, b) && MoveOn(i, b);
        if (M.TracesOn) {
            for (int b = 0; b <= n; ++b)
                if (shown[b])
                    DrawTrace(*p.pic, sx[b][1], sy[b][1], sx[b][0], sy[b][0], M.TraceColor[b]);
        }
        for (int b = 0; b <= n; ++b)
            if (Moves(p, b)) p.glyphs[b] = shown[b] ? GlyphOf(i, b, sx[b][0], sy[b][0]) : Glyph{};
        XorGlyphs(p);
    }
}

void ViewWindow::DrawTimeMarks() {
    const int n = M.PlanetCount;
    for (int i = 0; i < int(Pics.size()); ++i) {
        ViewPicture& p = Pics[i];
        XorGlyphs(p);
        // Heliocentric: the planets; centre of mass: the star too;
        // geocentric: the star and the planets from 2 on.
        for (int b = 0; b <= n; ++b) {
            if (!Moves(p, b) || !MoveOn(i, b)) continue;
            DrawMarkDot(i, b);
            p.glyphs[b] = GlyphOf(i, b, (M.*p.screenX)[b][0], (M.*p.screenY)[b][0]);
        }
        XorGlyphs(p);
    }
}

void ViewWindow::WriteMessage(const std::string& text) {
    message_ = text;
    for (ViewPicture& p : Pics) {
        tk::Picture& c = *p.pic;
        c.DrawMode = tk::DrawMode::Copy;
        c.FillStyle = tk::FillStyle::Solid;
        c.FillColor = M.BackgroundColor;
        c.Line(0, 15, Fit.PictureWidth, 30, M.BackgroundColor, tk::BoxMode::BoxFilled);
        c.CurrentX = 3;
        c.CurrentY = 16;
        c.Print(text);
    }
}

bool ViewWindow::MergeBodies() {
    const int j = M.CollisionFirst, k = M.CollisionSecond;
    const bool star = M.StarCollision;
    const bool single = Pics.size() == 1;
    for (ViewPicture& p : Pics) XorGlyphs(p);  // every glyph off while the merge is drawn

    for (int i = 0; i < int(Pics.size()); ++i) {
        ViewPicture& p = Pics[i];
        auto& sx = M.*p.screenX;
        auto& sy = M.*p.screenY;
        const bool helioStar = p.frame == PictureFrame::Helio && j == 0;
        const bool inBox = helioStar || InBox(sx[j][0], sy[j][0]);
        if (inBox && i == 0 && M.SoundsOn) tk::Beep();
        if (single || inBox) {
            // Both bodies' traces run to the merged body.
            for (int b : {j, k}) {
                sx[b][1] = sx[b][0];
                sy[b][1] = sy[b][0];
            }
            MapBody(i, j, sx[j][0], sy[j][0]);
            if (M.TracesOn && !helioStar) {
                DrawTrace(*p.pic, sx[j][1], sy[j][1], sx[j][0], sy[j][0], M.TraceColor[j]);
                DrawTrace(*p.pic, sx[k][1], sy[k][1], sx[j][0], sy[j][0], M.TraceColor[k]);
            }
        }
        p.glyphs[j] = p.glyphs[k] = Glyph{};
    }

    // The merged planet looks like the heavier one, in every picture.
    std::vector<std::vector<Integer>*> radii;
    for (ViewPicture& p : Pics)
        for (auto member : {p.disc, p.outer}) {
            std::vector<Integer>* r = &(M.*member);
            if (std::find(radii.begin(), radii.end(), r) == radii.end()) radii.push_back(r);
        }
    TakeHeavierIdentity(M, j, k, radii);
    for (int i = 0; i < int(Pics.size()); ++i) {
        ViewPicture& p = Pics[i];
        const Single X = (M.*p.screenX)[j][0], Y = (M.*p.screenY)[j][0];
        const bool helioStar = p.frame == PictureFrame::Helio && j == 0;
        if (!helioStar && InBox(X, Y)) p.glyphs[j] = GlyphOf(i, j, X, Y);
    }

    M.AbsorbCollidedBody();
    for (ViewPicture& p : Pics)
        if (size_t(k) < p.glyphs.size()) p.glyphs.erase(p.glyphs.begin() + k);
    if (profile_.mergeStretchesTicks) StretchTicksAfterMerge(M);

    const MergeOutcome outcome =
        MergeMessage(star, M.PlanetCount, star && k == 1 && profile_.stopsWhenEarthLost);
    WriteMessage(outcome.message);
    for (ViewPicture& p : Pics) XorGlyphs(p);
    M.PlanetCollision = M.StarCollision = false;
    if (outcome.stops) StopRun();
    return outcome.stops;
}

}  // namespace multiorb
