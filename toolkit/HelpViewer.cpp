/*
 * Shows help pages from a folder on disk in a single reusable window. OpenHelp is the way in: it
 * records the context, makes the viewer if there is none, loads the page, then shows and raises
 * the window. A context number becomes a file name under HelpDir(), and a topic without a file
 * falls back to the contents page with a note. The folder, the last context and the viewer pointer
 * are state shared by the whole program.
 */
#include "toolkit/HelpViewer.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include "toolkit/Forms.h"
#include "toolkit/QtPlatform.h"

namespace tk {

namespace {

std::string g_helpDir;
// Kept apart from the string, so that whatever SetHelpDir was given counts, even an empty path.
bool g_helpDirSet = false;
int g_lastContext = 0;
// Turns null by itself when the window is destroyed, and OpenHelp then builds a new one.
QPointer<HelpViewer> g_viewer;

QString Dir() { return QString::fromStdString(HelpDir()); }

QString TopicPath(int context) {
    const QString name =
        context == 0 ? QStringLiteral("index.html") : QStringLiteral("topic_%1.html").arg(context);
    return QDir(Dir()).filePath(name);
}

}  // namespace

void SetHelpDir(const std::string& dir) {
    g_helpDir = dir;
    g_helpDirSet = true;
}

std::string HelpDir() {
    if (g_helpDirSet) return g_helpDir;
    return ProgramDir() + "/help";
}

HelpViewer* CurrentHelpViewer() { return g_viewer; }

HelpViewer::HelpViewer(QWidget* parent) : QMainWindow(parent), browser_(new QTextBrowser(this)) {
    InstallAccessKeys();
    setWindowTitle(QStringLiteral("Orvanta Help"));
    setCentralWidget(browser_);
    browser_->setOpenExternalLinks(false);
    browser_->setOpenLinks(true);

    QToolBar* bar = addToolBar(QStringLiteral("Navigation"));
    bar->setMovable(false);
    bar->addAction(QStringLiteral("&Contents"), this, [this] { ShowTopic(0); });
    QAction* back = bar->addAction(QStringLiteral("&Back"), browser_, &QTextBrowser::backward);
    QAction* forward =
        bar->addAction(QStringLiteral("&Forward"), browser_, &QTextBrowser::forward);
    // There is no history yet; the browser's signals switch the two buttons from here on.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    resize(720, 640);
}

QString HelpViewer::TopicTitle() const { return browser_->documentTitle(); }

void HelpViewer::ShowTopic(int context) {
    // Set on each call, so that a folder changed by SetHelpDir also applies to a viewer already
    // open.
    browser_->setSearchPaths({Dir()});
    const QString path = TopicPath(context);
    if (QFile::exists(path)) {
        browser_->setSource(QUrl::fromLocalFile(path));
        return;
    }
    ShowContents(QStringLiteral("The help topic %1 is missing from the help file.").arg(context));
}

// The contents page with a note above it (for a topic that is not there).
void HelpViewer::ShowContents(const QString& note) {
    const QString para = QStringLiteral("<p><b>%1</b></p>").arg(note.toHtmlEscaped());
    QFile f(TopicPath(0));
    QString html;
    if (f.open(QIODevice::ReadOnly)) {
        html = QString::fromUtf8(f.readAll());
        static const QRegularExpression body(QStringLiteral("<body[^>]*>"),
                                             QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = body.match(html);
        if (m.hasMatch())
            html.insert(m.capturedEnd(), para);
        else
            html.prepend(para);
    } else {
        // One arg call fills both places, so a percent sign and digit inside the note are not
        // taken for a place marker.
        html = QStringLiteral("<html><head><title>Orvanta Help</title></head><body>%1"
                              "<p>The help file was not found in %2.</p></body></html>")
                   .arg(para, Dir().toHtmlEscaped());
    }
    browser_->setHtml(html);
}

void HelpViewer::ShowInsideScreen() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!placed_ && s) {
        // Room for a title bar and borders not known before the window is
        // framed; centred in the available area.
        constexpr int kTitle = 32, kBorder = 8;
        const QRect area = s->availableGeometry();
        // In an available area of 640 x 480 at (0, 0), w is 624 and h is 432, and the window goes
        // to (0, 4).
        const int w = std::max(200, std::min(720, area.width() - 2 * kBorder));
        const int h = std::max(150, std::min(640, area.height() - kTitle - 2 * kBorder));
        resize(w, h);
        move(area.left() + (area.width() - w) / 2 - kBorder,
             area.top() + (area.height() - h - kTitle - kBorder) / 2);
        // Later calls keep the place and size the user has given the window.
        placed_ = true;
    }
    show();
    KeepInsideScreenWhenFramed(this);
    // A busy window manager can frame the window later still.
    QTimer::singleShot(600, this, [this] {
        // The user may have closed the window in the meantime; if it was destroyed, the timer does
        // not fire.
        if (isVisible()) KeepInsideScreen(this);
    });
}

void OpenHelp(int context) {
    g_lastContext = context;
    if (!g_viewer) g_viewer = new HelpViewer();
    g_viewer->ShowTopic(context);
    g_viewer->ShowInsideScreen();
    g_viewer->raise();
    g_viewer->activateWindow();
}

// 0 until OpenHelp is called; the Contents button and links leave it unchanged.
int LastHelpContext() { return g_lastContext; }

}  // namespace tk
