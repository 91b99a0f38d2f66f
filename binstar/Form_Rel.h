// binstar's relative-motion window Form_Rel: the motion seen from m or from
// M in its picture Pic_Rel, which the main window draws into at every step;
// its placement, minimum size, Close, and the restart that a change of its
// size asks of the main window.
#pragma once

#include <QAction>
#include <QSize>

#include "binstar/BINSTAR_GLB.h"
#include "toolkit/Forms.h"
#include "toolkit/Picture.h"

namespace binstar {

class Form1;

class Form_Rel : public tk::Form {
    Q_OBJECT
public:
    Form_Rel(Form1& main, BINSTAR_GLB& module);
    ~Form_Rel() override;

    static constexpr const char* kCaption = "Binstar -- Relative Motion";
    // Least outer size in twips.
    static constexpr double kMinWidth = 3600, kMinHeight = 3000;

    // Shown in the normal state; the first time placed from the screen's
    // size the main window stored.
    void ShowNormal();
    // Pic_Rel follows the window's size; with both windows visible the run
    // restarts from its initial state. A change of size restarts only when
    // the picture's size changed; restart forces it (a frame chosen).
    void Form_Resize(bool restart = false);
    // Close: the window's three flags off, the window hidden, a minimised
    // main window back, a restart while the main window's panel is open.
    void Mnu_Close_Click();

    tk::Picture* Pic_Rel = nullptr;
    QAction* Mnu_Close = nullptr;

protected:
    void changeEvent(QEvent* e) override;

private:
    void Form_Load();
    void LayoutPicture();

    Form1& main_;
    BINSTAR_GLB& M;
    bool loaded_ = false;
    QSize picSize_;
};

}  // namespace binstar
