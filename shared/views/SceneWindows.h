// What every single-window scene asks of its window: the Go caption, the
// timer, the time read-out, the input panel shown or hidden and the main
// picture's size.
// A program's own window layer derives from this one (virtually, since the
// frame implements it too) and adds what its scene asks besides. Every call
// has a default that does nothing, so a test double writes only what it
// records. No Qt here.
#pragma once

#include <string>

namespace orv {

class SceneWindows {
public:
    virtual ~SceneWindows() = default;
    virtual void SetGoCaption(const std::string& caption) {}
    // Timer1.Enabled: a scene turns it on when it sets its run going.
    virtual void SetTimerEnabled(bool on) {}
    virtual void ShowTime(const std::string& text) {}
    // The input panel Panel_Settings.
    virtual bool PanelVisible() const { return false; }
    virtual void HidePanel() {}
    // The main picture's size in twips.
    virtual double PictureWidthTwips() const { return 0; }
    virtual double PictureHeightTwips() const { return 0; }
};

}  // namespace orv
