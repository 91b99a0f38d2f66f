// The help viewer: one window showing the help file's topics, found by
// context number in the help folder (index.html is the contents, context 0;
// topic_<N>.html is topic N).
#pragma once

#include <QMainWindow>
#include <QString>
#include <string>

class QTextBrowser;

namespace tk {

class HelpViewer : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);
    void ShowTopic(int context);
    QTextBrowser* Browser() const { return browser_; }
    QString TopicTitle() const;  // the title of the page shown
    // Shows the window inside the screen's available area: the first time
    // placed and sized with room for the frame the window manager adds.
    void ShowInsideScreen();
private:
    void ShowContents(const QString& note);
    QTextBrowser* browser_;
    bool placed_ = false;
};

// The folder of the help file (InstallQtPlatform sets it).
void SetHelpDir(const std::string& dir);
std::string HelpDir();

// The viewer window, nullptr until a topic has been opened.
HelpViewer* CurrentHelpViewer();

}  // namespace tk
