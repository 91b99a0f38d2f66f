// ballistic's print host: the figure's restart, the legend's texts, the
// trajectory file's header and the values line.
#include "ballistic/BallisticPrint.h"

#include <algorithm>

#include "ballistic/Form1.h"

namespace ballistic {

namespace {

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    // The separator goes before each item but the first, so an empty list gives an empty text.
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ",  " : "") + items[i];
    return out;
}

}  // namespace

// The host keeps a reference to the form and a pointer to its scene's sheet member, so the form
// must outlive it.
BallisticPrintHost::BallisticPrintHost(Form1& form)
    : ModuleLiveHost(orv::SingleWindowProgram::Ballistic, form.M, &form.Scene().PrinterSheet,
                     &form),
      form_(form) {}

void BallisticPrintHost::RestartFigure() { form_.Picture2_GotFocus(); }

std::vector<std::string> BallisticPrintHost::HeaderOf(int launches) {
    std::vector<std::string> items;
    for (int i = 1; i <= launches; ++i) {
        const std::string n = std::to_string(i);
        for (const char* name : {"X", "Y", "Vx", "Vy"}) items.push_back(name + n);
    }
    // A blank item closes the list, so n launches give 4n + 1 items: X1, Y1, Vx1, Vy1, X2 and so
    // on.
    items.emplace_back(" ");
    return items;
}

std::vector<std::string> BallisticPrintHost::HeaderItems() const { return HeaderOf(M.LaunchCount); }

std::string BallisticPrintHost::HeaderLine(int launches) { return orv::HeaderLine(HeaderOf(launches)); }

orv::LegendTexts BallisticPrintHost::Legend(int lineThickness) const {
    // The shared legend is the starting point, and a single launch outside the family case keeps
    // it unchanged.
    orv::LegendTexts t = SingleWindowPrintHost::Legend(lineThickness);
    // Tested first, so a family with its predicted curves gets the envelope's legend whatever its
    // launch count.
    if (M.FamilyMode && M.ShowPredicted) {
        t.first = "  - trajectories,   ";
        t.second = "  - envelope of the trajectories.";
        t.secondPen = 1;
    } else if (M.LaunchCount != 1) {
        t.first = "  - actual trajectories,   ";
        t.second = "  - osculating ellipses.";
    }
    return t;
}

std::string BallisticPrintHost::ValuesText() const {
    // A current launch of 1 is taken to mean all launches; otherwise the rows up to the current
    // one count. With 5 launches, current launch 3 lists three, and current launch 1 lists four
    // after the limit below.
    int n = M.CurrentLaunch == 1 ? M.LaunchCount : M.CurrentLaunch;
    // The table's size is in the limit too, so the loop never reads past the last row; with no
    // rows the three lists stay empty.
    n = std::min({n, 4, int(M.Launch.size()) - 1});
    std::vector<std::string> heights, angles, speeds;
    for (int i = 1; i <= n; ++i) {
        const LaunchRow& row = M.Launch[std::size_t(i)];
        heights.push_back(tk::Format(row.Height, "0.0#"));
        angles.push_back(tk::Format(row.Angle, "#0"));
        speeds.push_back(tk::Format(row.Speed, "0.0#"));
    }
    return "(initial height  " + Joined(heights) + ",  angle  " + Joined(angles) +
           ",  velocity  " + Joined(speeds) + ")";
}

}  // namespace ballistic
