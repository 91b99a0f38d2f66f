// binstar's relative-motion window Form_Rel: the motion seen from m or from
// M in its picture Pic_Rel, which the main window draws into at every step;
// its placement, minimum size, Close, and the restart that a change of its
// size asks of the main window.
#pragma once

#include <QAction>
#include <QSize>

#include "binstar/BINSTAR_GLB.h"
#include "shared/views/SecondWindow.h"

namespace binstar {

class Form1;

class Form_Rel : public orv::SecondWindow {
    Q_OBJECT
public:
    Form_Rel(Form1& main, BINSTAR_GLB& module);
    ~Form_Rel() override;

    static constexpr const char* kCaption = "Binstar -- Relative Motion";
    // Least outer size in twips.
    static constexpr double kMinWidth = 3600, kMinHeight = 3000;

    // Pic_Rel follows the window's size; with both windows visible the run
    // restarts from its initial state. A change of size restarts only when
    // the picture's size changed; restart forces it (a frame chosen).
    void Form_Resize(bool restart = false);
    // Close: the window's three flags off, the window hidden, a minimised
    // main window back, a restart while the main window's panel is open.
    void Mnu_Close_Click();

    tk::Picture* const Pic_Rel;
    QAction* Mnu_Close = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    // Placed from the screen's size the main window stored.
    void FirstPlacement() override;
    void CloseSteps() override { Mnu_Close_Click(); }

private:
    Form1& main_;
    BINSTAR_GLB& M;
    QSize picSize_;
};

}  // namespace binstar
