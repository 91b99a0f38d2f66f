// ballistic's print host: the live figure's hand-over, the trajectory file,
// the legend and the values line.
#include "ballistic/BallisticPrint.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <vector>

#include "ballistic/Form1.h"
#include "toolkit/platform.h"

namespace ballistic {

namespace {

constexpr const char* kSerif = "Times New Roman";
constexpr tk::Color kBlack = 0x000000;

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ",  " : "") + items[i];
    return out;
}

}  // namespace

orv::PrintProfile BallisticPrintProfile() {
    orv::PrintProfile p;
    p.WindowCaption = " Print Job (Ballistic)";
    p.DefaultHeading = "Trajectories of Missiles and Orbits of Satellites";
    p.DefaultCaption = "Fig. 1  Trajectory of a satellite orbiting a planet with atmosphere";
    const std::string lf2 = "\n\n";
    p.HelpText =
        std::string("To print out the trajectories, enter the width and height ") +
        "of the figure and the margins (in the units you are " +
        "accustomed to).  Choose also the thickness of lines " +
        "(in pixels).  If you like, you can add a heading " +
        "for the page and and/or a caption for the figure.  " +
        "To do so, type the texts into the corresponding boxes.  " +
        "You can add also a legend, and the values of parameters " +
        "for the simulated system.  Then click 'Begin' button.  " +
        "When the invitation 'Proceed...' appears, perform all " +
        "the launches that you intend to show in the figure.  " +
        "Then click 'End Picture' button to store the image " + "in the computer's memory.  " +
        lf2 + "You can print several figures on the same sheet of " +
        "paper.  When all the images are stored, send them to " +
        "printer by clicking the 'Eject' button. " + lf2 +
        "Instead of printing the trajectories to the printer " +
        "you can write the data obtained in the experiment " +
        "to an ASCII file in order to use it later on.  " +
        "To do this, check the box 'Write to ASCII file'. ";
    return p;
}

BallisticPrintHost::BallisticPrintHost(Form1& form)
    : orv::LivePrintHost({.PrintingActive = &form.M.PrintingActive,
                          .WriteDataFile = &form.M.WriteDataFile}),
      form_(form), M(form.M) {}

BallisticPrintHost::~BallisticPrintHost() { CloseDataFile(); }

void BallisticPrintHost::StartLiveFigure(orv::PrintSet& dlg) {
    M.FigureLeftPx = dlg.FigureLeftPx;
    M.FigureTopPx = dlg.FigureTopPx;
    M.FigureWidthPx = dlg.FigureWidthPx;
    M.FigureHeightPx = dlg.FigureHeightPx;
    M.LineThickness = dlg.LineThickness;
    M.PrintFrame = dlg.PrintFrame != 0;
    form_.Scene().PrinterSheet = &dlg.Printer();
    form_.Picture2_GotFocus();
}

std::string BallisticPrintHost::HeaderLine(int launches) {
    std::ostringstream out;
    tk::ZoneWriter z(out);
    for (int i = 1; i <= launches; ++i) {
        const std::string n = std::to_string(i);
        z.Item("X" + n).Item("Y" + n).Item("Vx" + n).Item("Vy" + n);
    }
    z.Item(" ");
    z.EndLine();
    return out.str();
}

bool BallisticPrintHost::OpenDataFile() {
    CloseDataFile();
    for (;;) {
        const std::string name =
            tk::InputBox("Type a name for the data file:", "Write Data to ASCII file", "tors.dat");
        // No name (or the box's Cancel) gives the file up instead of asking
        // for ever.
        if (name.empty()) return false;
        std::error_code ec;
        if (std::filesystem::exists(name, ec)) {
            const int answer = tk::MsgBox("File " + name + " already exists. Overwrite?",
                                          tk::vbExclamation | tk::vbYesNoCancel,
                                          "Write Data in ASCII file");
            if (answer == tk::vbCancel) return false;
            if (answer == tk::vbNo) continue;
            std::filesystem::remove(name, ec);
        }
        file_.clear();
        errno = 0;
        file_.open(name, std::ios::binary | std::ios::trunc);
        if (!file_) {
            const int err = errno;
            tk::MsgBox(err ? std::strerror(err) : "Path/File access error", tk::vbExclamation,
                       "Print Job");
            file_.clear();
            continue;
        }
        file_ << HeaderLine(M.LaunchCount);
        M.DataFile = &file_;
        return true;
    }
}

void BallisticPrintHost::CloseDataFile() {
    if (M.DataFile == &file_) M.DataFile = nullptr;
    if (file_.is_open()) file_.close();
}

void BallisticPrintHost::PrintLegend(orv::PrintSet& dlg) {
    tk::Printer& p = dlg.Printer();
    p.SetScaleMode(tk::PrinterScale::Pixels);
    p.SetFont({kSerif, 10, false, false});
    const long tx = dlg.TwipsPerPixelX(), ty = dlg.TwipsPerPixelY();
    const bool envelope = M.FamilyMode && M.ShowPredicted;
    const bool one = M.LaunchCount == 1;
    const std::string s1 = "Legend:   ";
    const std::string s2 = envelope ? "  - trajectories,   "
                           : one    ? "  - actual trajectory,   "
                                    : "  - actual trajectories,   ";
    const std::string s3 = envelope ? "  - envelope of the trajectories."
                           : one    ? "  - osculating ellipse."
                                    : "  - osculating ellipses.";
    const long w = tk::CLng(p.TextWidth(s1) + p.TextWidth(s2) + p.TextWidth(s3) +
                            double(tk::IDiv(1200, tx)));
    long x = long(dlg.FigureLeftPx) + tk::IDiv(long(dlg.FigureWidthPx) - w, 2);
    if (x < 0) x = tk::IDiv(tk::IDiv(dlg.PageWidthTwips, tx) - w, 2);
    if (x < 0) x = 0;
    const double lift = double(tk::IDiv(130, ty)), sample = double(tk::IDiv(400, tx));
    p.CurrentX = double(x);
    p.CurrentY = double(dlg.FigureTopPx);
    auto line = [&](int width) {
        p.CurrentY += lift;
        p.DrawWidth = width;
        p.Line(p.CurrentX, p.CurrentY, p.CurrentX + sample, p.CurrentY, kBlack);
        p.CurrentY -= lift;
    };
    p.Print(s1, false);
    line(dlg.LineThickness);
    p.Print(s2, false);
    line(envelope || dlg.LineThickness <= 2 ? 1 : dlg.LineThickness - 2);
    p.Print(s3, false);
    p.DrawWidth = dlg.LineThickness;
    dlg.MoveTopTwips(450);
}

void BallisticPrintHost::PrintValuesLine(orv::PrintSet& dlg) {
    tk::Printer& p = dlg.Printer();
    int n = M.CurrentLaunch == 1 ? M.LaunchCount : M.CurrentLaunch;
    n = std::min({n, 4, int(M.Launch.size()) - 1});
    std::vector<std::string> heights, angles, speeds;
    for (int i = 1; i <= n; ++i) {
        const LaunchRow& row = M.Launch[std::size_t(i)];
        heights.push_back(tk::Format(row.Height, "0.0#"));
        angles.push_back(tk::Format(row.Angle, "#0"));
        speeds.push_back(tk::Format(row.Speed, "0.0#"));
    }
    const std::string text = "(initial height  " + Joined(heights) + ",  angle  " +
                             Joined(angles) + ",  velocity  " + Joined(speeds) + ")";
    p.SetScaleMode(tk::PrinterScale::Pixels);
    p.SetFont({kSerif, 10, false, false});
    if (p.TextWidth(text) > double(dlg.FigureWidthPx)) p.SetFontSize(9);
    const long x = orv::PageOf(dlg).CentredX(p.TextWidth(text));
    const long y = long(dlg.FigureTopPx) + tk::IDiv(350, dlg.TwipsPerPixelY());
    dlg.FigureTopPx = orv::ToInteger(y);
    p.CurrentX = double(x);
    p.CurrentY = double(y);
    p.Print(text);
    dlg.MoveTopTwips(1000);
    p.SetFontSize(10);
}

void BallisticPrintHost::Closed() {
    if (form_.State() == tk::WindowState::Minimized) form_.SetState(tk::WindowState::Normal);
}

}  // namespace ballistic
