// The orbit-list windows' picture before their runs.
#include "periodlaw/OrbitListScene.h"

namespace periodlaw {

OrbitListScene::OrbitListScene(PERIODLAW_GLB& module, Window window, tk::Canvas& picture1)
    : M(module),
      Which(window),
      Picture1(picture1),
      Draw(DrawingProfileOf(window), picture1),
      BrightHead(DrawingProfileOf(window).brightHeadAtStart) {}

void OrbitListScene::RedrawScene(double formWidthTwips, double formHeightTwips) {
    Draw.ApplySkyColors(M.DarkSkyOn);
    Draw.DrawSky(M.StarsOn, formWidthTwips, formHeightTwips, M.ScreenWidthTwips,
                 M.ScreenHeightTwips, M.Random);
    Draw.x0 = tk::CInt(Picture1.ScaleWidth() / 2);
    Draw.y0 = tk::CInt(Picture1.ScaleHeight() / 2);
    Draw.Rs = 12;
    Draw.DrawSunAndAxes();
}

void OrbitListScene::Mnu_Head_Click() {
    BrightHead = !BrightHead;
    Draw.ToggleBrightHead(BrightHead);
}

}  // namespace periodlaw
