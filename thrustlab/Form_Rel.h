// thrustlab's relative-motion window Form_Rel: the probe seen from the
// station in its picture Pic_Rel, which the main window draws into at every
// tick; its menus View, Zoom, Erase and Close, its placement below the main
// window's top band and its least size.
#pragma once

#include <QAction>

#include "thrustlab/THRUSTLAB2.h"
#include "toolkit/Forms.h"
#include "toolkit/Picture.h"

namespace thrustlab {

class Form_Mnv;

class Form_Rel : public tk::Form {
    Q_OBJECT
public:
    Form_Rel(Form_Mnv& main, THRUSTLAB2& module);
    ~Form_Rel() override;

    // Least outer size in twips.
    static constexpr double kMinWidth = 3000, kMinHeight = 3500;

    // Shown in the normal state; the first time placed by the main window.
    void ShowNormal();
    // Pic_Rel follows the window's size, the scale is fitted again and the
    // picture drawn.
    void Form_Resize();
    void Mnu_Close_Click();

    tk::Picture* Pic_Rel = nullptr;
    QAction *Mnu_Global = nullptr, *Mnu_Local = nullptr, *Mnu_Rescale = nullptr,
            *Mnu_ZoomOut = nullptr, *Mnu_ZoomIn = nullptr, *Mnu_Erase = nullptr,
            *Mnu_Close = nullptr;

private:
    void Form_Load();
    void LayoutPicture();

    Form_Mnv& main_;
    THRUSTLAB2& M;
    bool loaded_ = false;
};

}  // namespace thrustlab
