// The picture of an orbit-list window before its run: the window's colour
// scheme, the star field, and the sun with its axes at the picture's centre;
// its Bright Head flag (on at the start, as its menu shows) and the Dark
// Sky flag it shares with the other windows. No Qt here.
#pragma once

#include "periodlaw/DrawingFamilies.h"
#include "periodlaw/PERIODLAW_GLB.h"

namespace periodlaw {

class OrbitListScene {
public:
    OrbitListScene(PERIODLAW_GLB& module, Window window, tk::Canvas& picture1);
    virtual ~OrbitListScene() = default;

    PERIODLAW_GLB& M;
    const Window Which;
    tk::Canvas& Picture1;
    Drawing Draw;
    bool BrightHead;

    // The colours of DarkSkyOn and the scene from its background, with the
    // form's outer size in twips for the star count.
    void RedrawScene(double formWidthTwips, double formHeightTwips);
    // Bright Head: the flag takes the item's new check.
    virtual void Mnu_Head_Click();
};

}  // namespace periodlaw
