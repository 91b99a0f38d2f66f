// thrustlab's relative-motion window Form_Rel: the probe seen from the
// station in its picture Pic_Rel, which the main window draws into at every
// tick; its menus View, Zoom, Erase and Close, its placement below the main
// window's top band and its least size.
#pragma once

#include <QAction>

#include "shared/views/SecondWindow.h"
#include "thrustlab/THRUSTLAB2.h"

namespace thrustlab {

class Form_Mnv;

class Form_Rel : public orv::SecondWindow {
    Q_OBJECT
public:
    Form_Rel(Form_Mnv& main, THRUSTLAB2& module);
    ~Form_Rel() override;

    // Least outer size in twips.
    static constexpr double kMinWidth = 3000, kMinHeight = 3500;

    // Pic_Rel follows the window's size, the scale is fitted again and the
    // picture drawn.
    void Form_Resize();
    void Mnu_Close_Click();

    tk::Picture* const Pic_Rel;
    QAction *Mnu_Global = nullptr, *Mnu_Local = nullptr, *Mnu_Rescale = nullptr,
            *Mnu_ZoomOut = nullptr, *Mnu_ZoomIn = nullptr, *Mnu_Erase = nullptr,
            *Mnu_Close = nullptr;

protected:
    // Below the main window's top band, half the screen across.
    void FirstPlacement() override;
    void CloseSteps() override { Mnu_Close_Click(); }

private:
    Form_Mnv& main_;
    THRUSTLAB2& M;
};

}  // namespace thrustlab
