// multiorb's six view windows: one class over the suite's simulation window,
// one row of differences per window (MultiorbProfile.h). A window shows the
// run in one or two pictures, each drawn in one frame of reference.
#pragma once

#include <string>
#include <vector>

#include "multiorb/MULTIORB.h"
#include "multiorb/MultiorbProfile.h"
#include "multiorb/OrbitCurves.h"
#include "multiorb/ViewFit.h"
#include "shared/views/SimWindow.h"
#include "toolkit/Picture.h"

namespace multiorb {

class MultiorbApp;

// A body's glyph as it stands XORed on a picture: where, and in the style it
// was drawn with, so that taking it off undoes exactly that drawing.
struct Glyph {
    bool on = false;
    bool star = false;  // the moving star symbol, else a planet's disc and ring
    Single x = 0, y = 0;
    StarSymbolSizes size;  // a planet uses disc and outline
    Color fill = 0, pen = 0;
    StarOrder order = StarOrder::RingFirst;
};

// One picture of a view and the module's arrays it draws from.
struct ViewPicture {
    PictureFrame frame = PictureFrame::Helio;
    tk::Picture* pic = nullptr;
    std::vector<Integer> MULTIORB::*disc = nullptr;   // disc radii
    std::vector<Integer> MULTIORB::*outer = nullptr;  // outline radii
    std::vector<MULTIORB::ScreenPair> MULTIORB::*screenX = nullptr;
    std::vector<MULTIORB::ScreenPair> MULTIORB::*screenY = nullptr;
    const ConicLimits* conic = nullptr;  // none: no osculating orbit
    std::vector<Glyph> glyphs;           // by body
    // Where the picture's frame sits and how large its star symbol is: the
    // fit's, until a zoom of this picture changes them. Not 16-bit, so that
    // zooms near a corner cannot overflow the origin.
    double OriginX = 0, OriginY = 0;
    Integer StarRayReach = 0, StarRayOuter = 0, StarRayInner = 0;
    // The zoom rectangle; while the band is drawn RectLeft, RectTop hold its
    // anchor.
    bool ZoomRectShown = false, BandDrawing = false, RectDragging = false;
    Integer RectLeft = 0, RectTop = 0, RectRight = 0, RectBottom = 0;
    Integer RectWidth = 0, RectHeight = 0;
    Integer PointerX = 0, PointerY = 0, DragX = 0, DragY = 0;
};

class ViewWindow : public orv::SimWindow {
    Q_OBJECT
public:
    ViewWindow(MultiorbApp& app, FrameWindow window);
    ~ViewWindow() override;

    FrameWindow Window() const { return window_; }
    const ViewProfile& Profile() const { return profile_; }
    std::vector<tk::Picture*> Pictures() const;
    // The pictures' colours (which clears them).
    void SetPictureColors(Color fore, Color back);

    // ---- entry ------------------------------------------------------------
    // The start-up's part of the first window: its help context, its timer
    // from its speed bar, its place as fractions of the screen.
    void PlaceAtStartUp();
    // Shows the window in the normal state and runs its entry: the
    // activation (fit and redraw from the present state), then the focus
    // target. Only here; the window system's activations leave the picture.
    void ShowView();
    void Form_Activate();
    void Form_Resize();
    void Picture1_GotFocus();

    // ---- run commands -------------------------------------------------------
    void Command_Go_Click() override;
    void Command_Restart_Click() override;
    void Command_Erase_Click() override;
    // The step routine (StepHelioView, StepCenterView, ...): one tick.
    void AdvanceTick() override;
    void PauseIfRunning();
    void Mnu_Reverse_Click();
    void Mnu_Increase_Click();
    void Mnu_Decrease_Click();
    void Mnu_Marks_Click(Integer marks);  // 0 (none), 1, 2 or 12 a year
    void Mnu_Examples_Click();
    void Mnu_Input_Click();
    void Mnu_Print_Click();

    // ---- options, help, views (a checkable item has flipped its tick
    // before its handler runs: trigger() the item to run a toggle) ------------
    void Mnu_Dark_Click();
    void Mnu_Stars_Click();
    void Mnu_Traces_Click();
    void Mnu_Thick_Click();
    void Mnu_Oscul_Click();
    void Mnu_Sounds_Click();
    void Mnu_How_Click();
    void Mnu_Physics_Click();
    // The View menu opened: pauses; with no planet left, Restart.
    void Mnu_View_Click();
    // A View item: FrameCode, this window hidden, the target shown.
    void SwitchToView(FrameWindow target);

    // ---- drawing ----------------------------------------------------------------
    void FitViewScale();
    // One picture from scratch (the single-picture windows draw their star
    // field first).
    void RedrawView(int picture);
    // The window: star fields (shared when both pictures have one scale,
    // else one each, or always shared), then each picture's redraw.
    void RedrawWindow(bool sharedStars = false);
    void DrawSharedStarField();
    void DrawPanelStarField(int picture);
    void EraseZoomRectangle(int picture);
    void DrawViewStep();

    // ---- zoom (ViewZoom.cpp) ----------------------------------------------------
    void Mnu_In_Click();
    void Mnu_Out_Click();
    void Mnu_Rescale_Click();
    // The rubber band: the design's mouse events of a picture (buttons 1
    // left, 2 right, 4 middle; picture pixels).
    void Picture_MouseDown(int picture, int button, int x, int y);
    void Picture_MouseMove(int picture, int buttons, int x, int y);
    void Picture_MouseUp(int picture, int button, int x, int y);
    void Picture_DblClick(int picture, int x, int y);

    // The window's fit and its pictures in drawing order.
    ViewFit Fit;
    std::vector<ViewPicture> Pics;

    // Pictures (the design's names; null where the window has none).
    tk::Picture* Picture_Helio = nullptr;
    tk::Picture* Picture_Center = nullptr;
    tk::Picture* Picture_Geo = nullptr;

    // Menus and items.
    QMenu* Mnu_File = nullptr;
    QMenu* Mnu_Options = nullptr;
    QMenu* Mnu_Marks = nullptr;
    QMenu* Mnu_Change = nullptr;
    QMenu* Mnu_View = nullptr;
    QMenu* Mnu_Zoom = nullptr;
    QMenu* Mnu_Help = nullptr;
    QAction* Mnu_Print = nullptr;
    QAction* Mnu_Exit = nullptr;
    QAction* Mnu_Examples = nullptr;
    QAction* Mnu_Input = nullptr;
    QAction* Mnu_Dark = nullptr;
    QAction* Mnu_Stars = nullptr;
    QAction* Mnu_Traces = nullptr;
    QAction* Mnu_Thick = nullptr;
    QAction* Mnu_Oscul = nullptr;
    QAction* Mnu_No = nullptr;
    QAction* Mnu_Year = nullptr;
    QAction* Mnu_Half = nullptr;
    QAction* Mnu_Month = nullptr;
    QAction* Mnu_Sounds = nullptr;
    QAction* Mnu_Reverse = nullptr;
    QAction* Mnu_Decrease = nullptr;
    QAction* Mnu_Increase = nullptr;
    QAction* Mnu_In = nullptr;
    QAction* Mnu_Out = nullptr;
    QAction* Mnu_Rescale = nullptr;
    QAction* Mnu_Close = nullptr;
    QAction* Mnu_How = nullptr;
    QAction* Mnu_Physics = nullptr;
    QAction* Mnu_About = nullptr;
    std::vector<QAction*> ViewItems;  // in the menu's order
    QAction* Menu_Examples = nullptr;
    QAction* Menu_Input = nullptr;

    // The last merge's message ("" since the last redraw), for tests.
    const std::string& Message() const { return message_; }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildControls();
    void BuildMenus();
    void LayoutPictures();
    void ShowYears();
    void SetGo(bool running);  // caption, flag and timer
    // The frame coordinates of the window's pictures from the present state.
    void ComputeFrameCoordinates();
    bool HasFrame(PictureFrame f) const;
    bool Merged() const { return M.PlanetCount < M.InitialPlanetCount; }

    // Drawing helpers (ViewDrawing.cpp).
    Single Scale(int picture) const;
    void MapBody(int picture, int body, Single& X, Single& Y) const;
    bool InBox(Single X, Single Y) const;
    // Whether a body moves in a picture's frame (the star is the
    // heliocentric origin, planet 1 the geocentric one).
    bool Moves(const ViewPicture& p, int body) const;
    Glyph GlyphOf(int picture, int body, Single X, Single Y) const;
    void XorGlyph(tk::Canvas& c, const Glyph& g) const;
    // Every glyph that stands on the picture XORed once more: takes them off
    // (and, the second time, puts them back) around copy-pen drawing.
    void XorGlyphs(ViewPicture& p);
    void DrawTitles();
    void DrawTitle(int picture);
    void DrawOsculatingOrbit(int picture, int body);
    // A time-mark dot (and start mark) at the body's present position.
    void DrawMarkDot(int picture, int body);
    void DrawTrace(tk::Canvas& c, Single x1, Single y1, Single x2, Single y2, Color color);
    void ClearGlyphs(ViewPicture& p);
    // The star symbol's sizes in a picture for a body's disc and outline.
    StarSymbolSizes StarSizes(int picture, Integer disc, Integer outline) const;

    // The zoom's parts (ViewZoom.cpp).
    void WireZoom();
    Single& ScaleOf(int picture);
    Single ExtentOf(int picture) const;
    void SetStarSizes(int picture, const StarSymbolSizes& s);
    // Each picture's origin and star sizes from the window's fit.
    void TakeFitGeometry();
    // The exports the printed figure reads, from a single picture.
    void ExportSinglePicture();
    void ZoomIntoRectangle(int picture);
    void ZoomWindow(double f);
    void DrawBand(ViewPicture& p, Integer right, Integer bottom, bool dotted);

    // The step routine's parts (ViewStep.cpp).
    // The body's present position becomes its previous one, the mapping of
    // its coordinates the present one; true when the previous one lies in
    // the box.
    bool MoveOn(int picture, int body);
    void DrawTimeMarks();
    // The merge of the pair the step reported; true when it ends the run.
    bool MergeBodies();
    void WriteMessage(const std::string& text);
    void StopRun();

    MultiorbApp& app_;
    MULTIORB& M;
    FrameWindow window_;
    const ViewProfile& profile_;
    std::string message_;
    bool increaseOn_ = true, decreaseOn_ = true;
    // The pictures were cleared outside a redraw (new colours): the next
    // tick draws from a redraw, not from positions the pictures lost.
    bool cleared_ = false;
    bool savedRunning_ = false;     // the run when a button went down on a picture
    bool crosshairAllowed_ = true;  // cleared while a press that removed a rectangle lasts
};

}  // namespace multiorb
