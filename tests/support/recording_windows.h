// The recording double of what every single-window scene asks of its window
// (orv::SceneWindows): the Go caption, the time read-out, the panel's state
// and the picture's size a test sets. A program's double derives from its own
// window layer and from this one.
#pragma once

#include <string>

#include "shared/views/SceneWindows.h"

namespace testsupport {

class RecordingSceneWindows : public virtual orv::SceneWindows {
public:
    std::string go, time;
    bool panel = false;
    double pictureWidth = 0, pictureHeight = 0;  // twips
    void SetGoCaption(const std::string& c) override { go = c; }
    void ShowTime(const std::string& t) override { time = t; }
    bool PanelVisible() const override { return panel; }
    void HidePanel() override { panel = false; }
    double PictureWidthTwips() const override { return pictureWidth; }
    double PictureHeightTwips() const override { return pictureHeight; }
};

}  // namespace testsupport
