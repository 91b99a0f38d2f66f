// A single-window program's second window (a relative-motion window): one
// picture that follows the window's size, no maximise button, a least outer
// size, hidden (never unloaded) when closed, placed on its first showing by
// the program.
#pragma once

#include "toolkit/Forms.h"
#include "toolkit/Picture.h"

namespace orv {

// Where the picture sits: inset from the client's left and top, and less
// than the outer window in width and height (twips).
struct SecondPicturePlace {
    double inset = 120, lessWidth = 360, lessHeight = 900;
};

class SecondWindow : public tk::Form {
    Q_OBJECT
public:
    SecondWindow(const std::string& caption, double minWidthTwips, double minHeightTwips,
                 const SecondPicturePlace& place);
    ~SecondWindow() override;

    // Shown in the normal state; the first time placed by FirstPlacement.
    void ShowNormal();
    // Placed by FirstPlacement unless it was, shown or not.
    void PlaceFirst();
    // The picture to the window's size.
    void LayoutPicture();

    tk::Picture* Picture = nullptr;

protected:
    // The placement of the first showing.
    virtual void FirstPlacement() {}
    // Close from the title bar: the window hides (its own steps first).
    virtual void CloseSteps() {}

private:
    SecondPicturePlace place_;
    bool placed_ = false;
};

}  // namespace orv
