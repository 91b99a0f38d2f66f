#include "moonpair/MoonpairWindows.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace moonpair {

using twinsun::ViewKind;
using twinsun::ZoomKind;

MoonpairView::MoonpairView(MoonpairApp& app, ViewKind kind)
    : ViewWindow(app, kind), MP(app.MP) {
    HelpContext = PhysicsHelpTopic();
}

void MoonpairView::Mnu_MarksItem_Click() { MP.TimeMarksOn = Mnu_MarksItem->isChecked(); }

int MoonpairView::PhysicsHelpTopic() const { return MP.HelpTopic; }

// The years question after a year (Form_Cen: also after half a year), with
// the months; else the months run so far. Both from the ticks run: after a
// Reverse the counters can stand a year low with the months below 0.
twinsun::ViewWindow::PrintInterval MoonpairView::PrintIntervalReached() const {
    using tk::Long;
    const Long marks = MP.TickCount / std::max<Long>(1, MP.TicksPerMonth);
    const Long perYear = std::max<Integer>(1, MP.MonthsPerYear);
    const Long year = marks / perYear, month = marks % perYear;
    const std::string months = std::to_string(month) + " months";
    if (year != 0 || month > Profile().printYearsAboveMonths)
        return {true, std::to_string(year) + " years " + months, year, month};
    return {false, "the interval of " + months, year, month};
}

MoonpairZoom::MoonpairZoom(MoonpairApp& app, ZoomKind kind) : ZoomWindow(app, kind), MP(app.MP) {}

Single MoonpairZoom::ReferenceScale() const {
    auto set = [](Single s) { return tk::CInt(s) != 0; };
    if (Kind() == ZoomKind::Lighter) {
        if (MP.HelGeoViewChosen && set(MP.LighterPanelScale)) return MP.LighterPanelScale;
        if (MP.HelCenViewChosen && set(MP.HeavierPanelScale)) return MP.HeavierPanelScale;
        if (MP.GeoCenViewChosen && set(MP.ComPanelScale)) return MP.ComPanelScale;
        return MP.ViewScale;
    }
    if (MP.HelGeoViewChosen || MP.HelCenViewChosen ||
        (MP.GeoCenViewChosen && set(MP.HeavierPanelScale)))
        return MP.HeavierPanelScale;
    return MP.ViewScale;
}

double MoonpairZoom::SymbolScale() const {
    const double ref = ReferenceScale();
    const double s = MP.*Profile().scale;
    // A scale not yet set (a view never fitted) gives the views' size.
    if (!(ref > 0) || !(s > 0) || !std::isfinite(s / ref)) return 1;
    return std::sqrt(s / ref);
}

}  // namespace moonpair
