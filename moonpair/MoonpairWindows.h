// moonpair's views and zoom windows: twinsun's, with the procedures that
// differ. The per-example help topic and the Time Marks switch of the views,
// the Print questions in years and months; the zoom windows' symbols that
// grow with their zoom.
#pragma once

#include "moonpair/MoonpairApp.h"
#include "twinsun/ViewWindow.h"
#include "twinsun/ZoomWindow.h"

namespace moonpair {

class MoonpairView : public twinsun::ViewWindow {
    Q_OBJECT
public:
    MoonpairView(MoonpairApp& app, twinsun::ViewKind kind);

    void Mnu_MarksItem_Click() override;  // Time Marks: TimeMarksOn from the check
    int PhysicsHelpTopic() const override;  // the module's HelpTopic

protected:
    PrintInterval PrintIntervalReached() const override;

private:
    MOONPAIRL& MP;
};

class MoonpairZoom : public twinsun::ZoomWindow {
    Q_OBJECT
public:
    MoonpairZoom(MoonpairApp& app, twinsun::ZoomKind kind);

    // The scale the symbols' size refers to: the scale of the panel the
    // chosen view shows this body's frame in (ViewScale by default).
    Single ReferenceScale() const;

protected:
    // sqrt(window scale / reference scale); 1 while either is not positive.
    double SymbolScale() const override;

private:
    MOONPAIRL& MP;
};

}  // namespace moonpair
