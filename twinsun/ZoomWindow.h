// The two zoom windows, each centred on one star: Form_Geo (lighter star,
// picture Pic_Geo) and Form_Hel (heavier star, picture Pic_Hel). One class,
// one table of their differences (ZoomProfile).
#pragma once

#include <optional>
#include <string>

#include "toolkit/Forms.h"
#include "toolkit/Picture.h"
#include "twinsun/OsculatingOrbit.h"
#include "twinsun/TwinsunApp.h"
#include "twinsun/TwinsunProfile.h"

namespace twinsun {


// The planet's XOR glyph as it was drawn, so that it is erased exactly so.
struct PlanetGlyph {
    Integer x = 0, y = 0;
    Integer satR = 0, satRing = 0;
    Color fill = 0, xorPen = 0;
    bool ring = false;
    bool operator==(const PlanetGlyph&) const = default;
};

class ZoomWindow : public tk::Form {
    Q_OBJECT
public:
    ZoomWindow(TwinsunApp& app, ZoomKind kind);
    ~ZoomWindow() override;

    ZoomKind Kind() const { return kind_; }
    const ZoomProfile& Profile() const { return profile_; }
    tk::Picture& Pic() { return *pic_; }
    // The design's names: Pic_Geo in Form_Geo, Pic_Hel in Form_Hel (the
    // other is nullptr).
    tk::Picture* Pic_Geo = nullptr;
    tk::Picture* Pic_Hel = nullptr;

    // ---- the window's procedures ----------------------------------------
    // Scale{Lighter,Heavier}Window: picture size, centre and scale.
    void ScaleWindow();
    // Redraw{Lighter,Heavier}Window: the full picture.
    void RedrawWindow();
    // Caption{Lighter,Heavier}Window: window caption and title strip.
    void CaptionWindow();
    // Step{Lighter,Heavier}Window: the per-tick move of the planet from
    // (SatOldX, SatOldY) to (SatX, SatY) of this window.
    void StepWindow();
    // Draw{Lighter,Heavier}WindowStar: the star's symbol with the XOR pen.
    void DrawWindowStar(int x, int y);
    // Draw{Lighter,Heavier}WindowOsculatingOrbit.
    OsculatingResult DrawWindowOsculatingOrbit(double x, double y, double vx, double vy);
    // The osculating orbit about this window's star from the present motion,
    // with the arguments the redraw uses (the lighter star's only when
    // LighterFraction > 0.01). Uses SatHeavierX ... SatHeavierVY as they
    // stand; see RecomputeHeavierRelative.
    OsculatingResult DrawPresentOsculatingOrbit();

    // The time mark: the planet's glyph lifted, the mark disc put at the
    // planet, the glyph put back.
    void MarkPlanet();
    // End of a run: the planet's final ring (BrightHead off) and red disc,
    // copy pen, at its present position.
    void DrawFinalPlanet();
    // Shows the window in its normal state; the first time also places,
    // scales and redraws it (the first activation).
    void ShowWindow();
    // Foreground, then background colour of the picture (clears it).
    void SetPictureColors(Color fore, Color back);

    // The planet's present pixel position from the module's relative
    // coordinates (the window's mapping, clamped so it cannot overflow).
    void MapPlanet();
    bool On() const;  // this window's flag in the module

    // ---- handlers -----------------------------------------------------------
    void Form_Activate();
    void Form_Resize();
    void Mnu_Erase_Click();
    void Mnu_In_Click();
    void Mnu_Out_Click();
    void Mnu_Oscul_Click();
    void Mnu_Close_Click();

    bool WindowPlaced = false;

    QAction* Mnu_Erase = nullptr;
    QMenu* Mnu_Zoom = nullptr;
    QAction* Mnu_In = nullptr;
    QAction* Mnu_Out = nullptr;
    QAction* Mnu_Oscul = nullptr;
    QAction* Mnu_Close = nullptr;
    QMenu* Menu_Context = nullptr;

    // The planet's glyph now XORed on the picture (none after a clear).
    const std::optional<PlanetGlyph>& DrawnPlanet() const { return drawn_; }

protected:
    // The star's symbol in the window over the views' glyph size, computed
    // at each full redraw (1: the views' size).
    virtual double SymbolScale() const { return 1; }

private:
    void BuildMenus();
    void LayoutPicture();
    void DrawStarField();
    void DrawAxes();
    PlanetGlyph CurrentGlyph() const;
    void XorPlanet(const PlanetGlyph& g);
    // Runs draw with the planet's glyph lifted off the picture, so that copy
    // drawing over it leaves no ghost when the glyph moves on.
    template <class F>
    void UnderPlanet(F&& draw);

    TwinsunApp& app_;
    TWINSUN1& M;
    ZoomKind kind_;
    const ZoomProfile& profile_;
    tk::Picture* pic_ = nullptr;
    std::optional<PlanetGlyph> drawn_;
    int redrawDepth_ = 0;
    bool minSizeRequested_ = false;
};

// ---- what the views call ------------------------------------------------------

// The window exists, is visible and is switched on.
bool ZoomShown(TwinsunApp& app, ZoomKind kind);
// The window exists and is visible (its flag not asked).
bool ZoomVisible(TwinsunApp& app, ZoomKind kind);
// SatHeavierX, SatHeavierY, SatHeavierVX, SatHeavierVY from the motion state.
void RecomputeHeavierRelative(TWINSUN1& M);
// The tick: StepWindow in each window that is visible and switched on.
void StepZoomWindows(TwinsunApp& app);
// The time marks: MarkPlanet in each window that is visible and switched on.
void MarkZoomWindows(TwinsunApp& app);
// End of a run: the final disc in the window of the star that was hit.
void EndRunZoomWindows(TwinsunApp& app);

}  // namespace twinsun
