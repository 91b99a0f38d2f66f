// twinsun's six main view windows: one class, one table of their
// differences (ViewProfile). A view shows the run in one or two panels,
// each a picture drawn in one frame of reference.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "toolkit/Controls.h"
#include "toolkit/Forms.h"
#include "toolkit/Picture.h"
#include "shared/views/SimWindow.h"
#include "twinsun/TwinsunApp.h"
#include "twinsun/TwinsunProfile.h"

namespace twinsun {


// A pixel position (16-bit; mapped values are clamped before conversion).
struct PixelPos {
    Integer x = 0, y = 0;
    bool operator==(const PixelPos&) const = default;
};

// What a panel's moving glyphs were last XORed with, so that the erase
// undoes exactly that drawing.
struct GlyphStyle {
    Color xorPen = 0, satFill = 0, lighterBody = 0, heavierBody = 0, join = 0;
    bool brightHead = false;
    Integer heavierR = 0, heavierRing = 0, heavierInner = 0, heavierCore = 0;
    Integer lighterR = 0, lighterRing = 0, satR = 0, satRing = 0;
    Integer rayOuter = 0, diagOuter = 0, diagInner = 0;
    bool operator==(const GlyphStyle&) const = default;
};

// One panel: its picture, frame, origin and the present and previous pixel
// positions of the bodies that move in it.
struct Panel {
    PanelKind kind = PanelKind::Heavier;
    tk::Picture* pic = nullptr;
    Single* scale = nullptr;  // the module's scale variable of this panel
    const OsculatingLimits* orbit = nullptr;  // the panel's limits (none: no orbit)
    Integer OriginX = 0, OriginY = 0;
    PixelPos SatPos, SatOldPos;
    PixelPos LighterPos, LighterOldPos;  // heavier-star and centre-of-mass panels
    PixelPos HeavierPos, HeavierOldPos;  // lighter-star and centre-of-mass panels
    GlyphStyle drawn;                    // style of the glyphs now XORed on
    bool glyphsOn = false;               // the moving glyphs stand on the picture
};

class ViewWindow : public orv::SimWindow {
    Q_OBJECT
public:
    ViewWindow(TwinsunApp& app, ViewKind kind);
    ~ViewWindow() override;

    ViewKind Kind() const { return kind_; }
    const ViewProfile& Profile() const { return profile_; }

    // The panels' pictures in the module's order (Helio: Pic_Helio; Planet,
    // Cen: Pic_Cen; HelCen: Pic_Helio, Pic_Cen; HelGeo: Pic_Helio, Pic_Geo;
    // GeoCen: Pic_Geo, Pic_Cen).
    std::vector<tk::Picture*> Pictures();

    // Shows the window in the normal state (with its activation), then runs
    // the focus picture's entry procedure.
    void ShowView();
    // The entry procedure (the focus picture got the focus).
    void Picture1_GotFocus();

    // ---- run commands -----------------------------------------------------
    void Command_Go_Click() override;       // Go/Pause
    void Command_Restart_Click() override;  // Restart
    void Command_Erase_Click() override;    // Erase
    void Mnu_Reverse_Click();         // Reverse Velocities
    void Mnu_Increase_Click();        // Change Step
    void Mnu_Decrease_Click();
    void Mnu_Marks_Click(Integer n);  // Time Marks: 0, 1, 2, 6 or 12
    // The single Time Marks switch (a program with one): the item has
    // flipped its check.
    virtual void Mnu_MarksItem_Click() {}
    void Mnu_InScale_Click();         // Initial Scale
    void Mnu_How_Click();
    void Mnu_Physics_Click();
    // The help context of Help on Physics, F1 and every activation.
    virtual int PhysicsHelpTopic() const;
    // Pauses a running view (runs Go when Running is set).
    void PauseIfRunning();
    // "&Increase" / "&Decrease" enabled (the settings panel's OK).
    void SetStepCommandsEnabled(bool on);

    // ---- display options and zoom (a checkable item has flipped its check
    // before its handler runs: trigger() the item to run a toggle) ---------
    void Mnu_Dark_Click();
    void Mnu_Stars_Click();
    void Mnu_Head_Click();
    void Mnu_Oscul_Click();
    void Mnu_Traces_Click();
    void Mnu_Thick_Click();
    void Mnu_In_Click();       // scales x 1.25 about the origins
    void Mnu_Out_Click();      // scales x 0.8
    void Mnu_Rescale_Click();  // fit to the extents reached

    // ---- frames, zoom windows, print, examples, settings ------------------
    // A frame item: pause, hide, the zoom-window step, show the target.
    void SwitchToView(ViewKind target);
    void Mnu_Geo_Click();  // the lighter star's zoom window (single-panel views)
    void Mnu_Hel_Click();  // the heavier star's zoom window
    void Mnu_Print_Click();
    void Mnu_Examples_Click();
    void Mnu_Settings_Click();

    // ---- drawing ----------------------------------------------------------
    void AdvanceTick() override;
    void RedrawMovingBodies();
    void DrawStaticFigure();
    void DrawStarField();
    void SetInitialScale();
    void FitScaleToExtents();
    // SetInitialScale or FitScaleToExtents by the state of the run.
    void ChooseScale();
    // The window's Activate and Resize procedures.
    void Form_Activate();
    void Form_Resize();

    // View fields.
    Integer PanelWidth = 0, PanelHeight = 0;
    Integer ViewInfluencePx = 0, RayOuterPx = 0, DiagOuterPx = 0, DiagInnerPx = 0;
    std::vector<Panel> Panels;  // in drawing order

    // Pictures.
    tk::Picture* Pic_Helio = nullptr;
    tk::Picture* Pic_Geo = nullptr;
    tk::Picture* Pic_Cen = nullptr;

    // Menus and items (the design's names).
    QMenu* Mnu_File = nullptr;
    QMenu* Mnu_Options = nullptr;
    QMenu* Mnu_Marks = nullptr;
    QMenu* Mnu_Change = nullptr;
    QMenu* Mnu_View = nullptr;
    QMenu* Mnu_Frames = nullptr;  // single-panel views
    QMenu* Mnu_Zoom = nullptr;
    QMenu* Mnu_Help = nullptr;
    QAction* Mnu_Print = nullptr;
    QAction* Mnu_Exit = nullptr;
    QAction* Mnu_Examples = nullptr;
    QAction* Mnu_Settings = nullptr;
    QAction* Mnu_Dark = nullptr;
    QAction* Mnu_Stars = nullptr;
    QAction* Mnu_Head = nullptr;
    QAction* Mnu_Traces = nullptr;
    QAction* Mnu_Oscul = nullptr;
    QAction* Mnu_Thick = nullptr;
    QAction* Mnu_Geo = nullptr;  // single-panel views
    QAction* Mnu_Hel = nullptr;
    std::array<QAction*, 5> Mnu_m{};  // m0, m1, m2, m6, m12
    QAction* Mnu_MarksItem = nullptr;  // Mnu_Marks of a program with one Time Marks switch
    QAction* Mnu_Reverse = nullptr;
    QAction* Mnu_Increase = nullptr;
    QAction* Mnu_Decrease = nullptr;
    QAction* Mnu_Helio = nullptr;
    QAction* Mnu_Planeto = nullptr;
    QAction* Mnu_Center = nullptr;
    QAction* Mnu_HelioCenter = nullptr;
    QAction* Mnu_HelioGeo = nullptr;
    QAction* Mnu_CenterGeo = nullptr;
    QAction* Mnu_Out = nullptr;
    QAction* Mnu_In = nullptr;
    QAction* Mnu_Rescale = nullptr;
    QAction* Mnu_InScale = nullptr;
    QAction* Mnu_Close = nullptr;
    QAction* Mnu_How = nullptr;
    QAction* Mnu_Physics = nullptr;
    QAction* Mnu_About = nullptr;

    // The end-of-run text last printed ("" while none), for tests.
    const std::string& EndMessage() const { return endMessage_; }
    // The title of panel index as the static figure prints it.
    std::string PanelTitle(int index) const;

protected:
    bool event(QEvent* e) override;

    // The moment reached, as the Print questions quote it: the first
    // question (years) with its interval ("2.5 revolutions"), else the
    // second with the part of the run done ("a 0.3 portion of one revolution").
    // year and month become the print job's target moment.
    struct PrintInterval {
        bool years;
        std::string text;
        Long year = 0, month = 0;
    };
    virtual PrintInterval PrintIntervalReached() const;

    TwinsunApp& app_;
    TWINSUN1& M;

private:
    void BuildControls();
    void BuildMenus();
    void BuildMarksMenu();
    void BuildViewMenu();
    void LayoutPanels() { LayoutPictures(Panels[0].pic, profile_.twoPanel ? Panels[1].pic : nullptr); }
    void ShowYears();
    void UpdateStepItems();

    // Drawing helpers (ViewDrawing.cpp).
    PixelPos Map(const Panel& p, double x, double y) const;
    void ComputePositions(Panel& p);
    GlyphStyle CurrentStyle() const;
    void DrawPlanet(Panel& p, PixelPos at, const GlyphStyle& g, bool withRing);
    void DrawLighterStar(Panel& p, PixelPos at, const GlyphStyle& g, bool withRing,
                         bool withRays);
    void DrawLighterStarRays(tk::Picture& pic, int x, int y, const GlyphStyle& g, Color c);
    void DrawHeavierStar(Panel& p, PixelPos at, const GlyphStyle& g);
    void DrawJoin(Panel& p, PixelPos h, PixelPos l, Color c);
    void DrawMovingGlyphs(Panel& p, bool old);
    void DrawGlyphsAt(Panel& p, PixelPos sat, PixelPos lighter, PixelPos heavier,
                      const GlyphStyle& g);
    void DrawMarkDisc(tk::Picture& pic, PixelPos at);
    void DrawStarRing(tk::Picture& pic, PixelPos at, Integer r);
    void DrawMarks(Panel& p);
    bool LighterRays() const { return app_.Profile().lighterRays; }
    void KeepPositions();
    void PickTraceColors();
    void ClearPanels();
    void DrawTimeMarks();
    void DrawAxes(Panel& p, bool gap);
    void DrawStarOrbit(Panel& p);
    void DrawOrbitCurve(Panel& p, double factor);
    void DrawTitle(Panel& p, int index, bool& firstBold);
    void DrawStartExtras(Panel& p);
    void WidenViewExtents();
    void EndOfRun();

    // Scale helpers (ViewScale.cpp).
    bool MeasurePanel(int index);
    void SetGlyphSizes(bool cenInitial);
    void SetLighterGlyphSizes(Integer R, double s1);

    // Where the zoom windows and the osculating orbits join in.
    // The tick: the planet's step in each zoom window shown and switched on.
    void StepZoomWindows();
    // The time marks: the planet's mark in each zoom window shown and on.
    void MarkZoomWindows();
    // The end of a run: the final disc in the window of the star hit.
    void EndRunZoomWindows();
    // The entry's reset: show, scale and redraw each zoom window switched on
    // (Form_Planet shows a window only when it is hidden).
    void ShowZoomWindowsAtReset();
    // Restart: redraw each zoom window shown and on (Form_Cen: each one
    // switched on, shown or not).
    void RedrawZoomWindowsAtRestart();
    // Erase while running with the osculating orbit on: the present orbits
    // in the zoom windows shown and on.
    void AddOsculatingOrbitsToZoomWindows();
    // Go/Pause: with the osculating orbit on, the moment recorded (the
    // single-panel views) and the orbits of the view's table.
    void DrawGoOrbits();
    void DrawOsculatingOrbits();
    // The static figure's osculating orbit of a star panel (Form_HelGeo's
    // heavier-star panel also draws its lighter-star panel's one there).
    void DrawPanelOsculatingOrbit(Panel& p);
    // The osculating orbit about the panel's star from the present motion
    // (the lighter star's only when LighterFraction > 0.01).
    OsculatingResult DrawOrbitInPanel(Panel& p);
    // The moving glyphs XORed once more at their present positions in the
    // style they were drawn with: lifts them off (and puts them back).
    void XorPresentGlyphs(Panel& p);
    // Hides both zoom windows (their flags stay).
    void HideZoomWindows();
    void ZoomView(double z);
    void ZoomWindowItem(ZoomKind k, QAction* item);

    ViewKind kind_;
    const ViewProfile& profile_;
    std::string endMessage_;
    bool increaseOn_ = true, decreaseOn_ = true;
    int activations_ = 0;
    bool skipNextActivate_ = false;
};

}  // namespace twinsun
