/*
 * Puts Qt behind the toolkit's dialog interface and its table of hooks. InstallQtPlatform
 * registers one long-lived dialog object and fills the hooks with lambdas, so toolkit code reaches
 * Qt without naming it. The message, input and file boxes are built on the stack over the active
 * window, call ShowPendingRepaints, run modally and have their result translated into vb constants
 * or strings. The busy hook keeps a nesting counter in step with Qt's stack of override cursors. A
 * QApplication has to exist before a box is shown.
 */
#include "toolkit/QtPlatform.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <cstdlib>
#include <vector>

#include "toolkit/Forms.h"
#include "toolkit/HelpViewer.h"
#include "toolkit/QtDialogs.h"

namespace tk {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString TitleOr(const std::string& title) {
    return title.empty() ? QGuiApplication::applicationDisplayName() : Q(title);
}

// Pairs a Qt button with the vb answer it stands for. Its position in a ButtonSet list matters,
// because MsgBox picks the default button by index.
struct ButtonAnswer {
    QMessageBox::StandardButton button;
    int answer;
};

// An input box as wide as its prompt on one line up to about 70 characters,
// but at least as wide as its title and at most as wide as the screen's
// available area; a longer prompt wraps.
void FitInputBox(QInputDialog& dlg) {
    QWidget* parent = dlg.parentWidget();
    QScreen* screen = parent ? parent->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const int frame = 16;  // the window manager's borders, about
    // Both limits feed std::clamp, which requires least <= most. On an area 1024 pixels wide most
    // is 1008; least starts at 360, or more for a long title, and is then cut to most, so the
    // order holds.
    const int most = std::max(160, area.width() - frame);
    const int title = dlg.fontMetrics().horizontalAdvance(dlg.windowTitle()) + 120;
    const int least = std::min(std::max(360, title), most);
    int prompt = 0;
    if (QLabel* label = dlg.findChild<QLabel*>()) {
        // Wrapping has to be on before the height is asked for, since a wrapping label is what
        // makes the layout's height depend on its width.
        label->setWordWrap(true);
        // A prompt with line breaks needs only the room of its longest line, so the lines are
        // measured one by one.
        for (const QString& line : dlg.labelText().split('\n'))
            prompt = std::max(prompt, label->fontMetrics().horizontalAdvance(line));
    }
    const QMargins m = dlg.layout() ? dlg.layout()->contentsMargins() : QMargins(11, 11, 11, 11);
    const int comfortable = 70 * dlg.fontMetrics().averageCharWidth();
    const int width =
        std::clamp(std::min(prompt, comfortable) + m.left() + m.right() + 8, least, most);
    dlg.setMinimumWidth(least);
    dlg.setMaximumWidth(most);
    QLayout* lay = dlg.layout();
    int height = lay && lay->hasHeightForWidth() ? lay->totalHeightForWidth(width)
                                                 : dlg.sizeHint().height();
    height = std::max(height, dlg.minimumSizeHint().height());
    dlg.resize(width, std::min(height, area.height() - 40));
}

// The low three bits select the set, and values without a case get a lone OK. The order within a
// list is what the default-button number counts; Cancel, where present, stands last, and MsgBox's
// final fallback relies on that.
std::vector<ButtonAnswer> ButtonSet(int buttons) {
    using B = QMessageBox;
    switch (buttons & 7) {
    case vbOKCancel: return {{B::Ok, vbOK}, {B::Cancel, vbCancel}};
    case vbAbortRetryIgnore: return {{B::Abort, vbAbort}, {B::Retry, vbRetry}, {B::Ignore, vbIgnore}};
    case vbYesNoCancel: return {{B::Yes, vbYes}, {B::No, vbNo}, {B::Cancel, vbCancel}};
    case vbYesNo: return {{B::Yes, vbYes}, {B::No, vbNo}};
    case vbRetryCancel: return {{B::Retry, vbRetry}, {B::Cancel, vbCancel}};
    default: return {{B::Ok, vbOK}};
    }
}

QMessageBox::Icon IconOf(int buttons) {
    switch (buttons & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// Serves both file boxes: `save` switches the title, the accept mode and whether a name that
// doesn't exist yet may be chosen. Returns nullopt on cancel or when no name comes back.
std::optional<std::string> RunFileBox(const FileBoxSpec& spec, bool save) {
    QString title = Q(spec.title);
    if (title.isEmpty()) title = save ? QStringLiteral("Save As") : QStringLiteral("Open");
    QFileDialog dlg(QApplication::activeWindow(), title);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QString filter = QtFileFilter(spec.filter);
    if (!filter.isEmpty()) dlg.setNameFilter(filter);
    if (!spec.defaultExtension.empty()) {
        QString ext = Q(spec.defaultExtension);
        while (ext.startsWith('.')) ext.remove(0, 1);
        dlg.setDefaultSuffix(ext);
    }
    if (save && !spec.overwritePrompt) dlg.setOption(QFileDialog::DontConfirmOverwrite);

    // The initial name may carry its own folder; else it lies in initialDir.
    QString dir = Q(spec.initialDir);
    QString name = Q(spec.initialName);
    if (!name.isEmpty()) {
        QFileInfo fi(name);
        // With initialDir "/home/u" the name "maps/a.dat" is split into the folder "/home/u/maps"
        // and the name "a.dat". An absolute name ignores initialDir altogether.
        if (fi.isAbsolute() || name.contains('/')) {
            if (!fi.isAbsolute() && !dir.isEmpty()) fi.setFile(QDir(dir), name);
            dir = fi.absolutePath();
            name = fi.fileName();
        }
    }
    // The folder goes first because selectFile looks up a bare name in the dialog's current
    // folder.
    if (!dir.isEmpty()) dlg.setDirectory(dir);
    if (!name.isEmpty()) dlg.selectFile(name);

    ShowPendingRepaints();
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dlg.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
    return WithDefaultExtension(files.front().toStdString(), spec.defaultExtension);
}

QtDialogs g_qtDialogs;
int g_busyDepth = 0;

}  // namespace

QString QtFileFilter(const std::string& filter) {
    // Parts come in pairs, description then pattern. Splitting an empty string yields one empty
    // part, which the loop skips, so an empty filter gives an empty result and RunFileBox sets
    // none.
    const QStringList parts = Q(filter).split('|');
    QStringList out;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString desc = parts[i].trimmed();
        const QString pattern = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
        if (desc.isEmpty() && pattern.isEmpty()) continue;
        QStringList globs;
        for (QString g : pattern.split(';', Qt::SkipEmptyParts)) {
            g = g.trimmed();
            // For Qt "*.*" matches only names that contain a dot; "*" lets the others show too.
            globs << (g == "*.*" ? QStringLiteral("*") : g);
        }
        if (globs.isEmpty()) globs << QStringLiteral("*");
        // Qt reads the patterns from the parentheses of the description.
        const int paren = desc.lastIndexOf('(');
        // A pattern list already in the description is cut off before the real one is added: "Data
        // (*.dat)" with "*.dat;*.txt" ends as "Data (*.dat *.txt)".
        if (paren > 0 && desc.endsWith(')')) desc = desc.left(paren).trimmed();
        if (desc.isEmpty()) desc = globs.join(' ');
        out << QStringLiteral("%1 (%2)").arg(desc, globs.join(' '));
    }
    return out.join(QStringLiteral(";;"));
}

std::string WithDefaultExtension(const std::string& path, const std::string& extension) {
    std::string ext = extension;
    while (!ext.empty() && ext.front() == '.') ext.erase(0, 1);
    if (ext.empty() || path.empty()) return path;
    // Only the part after the last slash is searched for a dot: "maps.old/one" with "dat" becomes
    // "maps.old/one.dat". A name with any dot, even "one.", stays as it is.
    const size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name.find('.') != std::string::npos) return path;
    return path + "." + ext;
}

int QtDialogs::MsgBox(const std::string& prompt, int buttons, const std::string& title) {
    QMessageBox box(IconOf(buttons), TitleOr(title), Q(prompt), QMessageBox::NoButton,
                    QApplication::activeWindow());
    // Without this Qt may take a prompt containing tags for rich text and swallow them.
    box.setTextFormat(Qt::PlainText);
    const std::vector<ButtonAnswer> set = ButtonSet(buttons);
    std::vector<QAbstractButton*> made;
    for (const ButtonAnswer& b : set) made.push_back(box.addButton(b.button));
    // The default button is a zero-based index in bits 0x300: 0x100 means the second button. On a
    // box with two buttons 0x200 gives index 2, past the end, and falls back to the first.
    size_t def = static_cast<size_t>((buttons & 0x300) >> 8);
    if (def >= made.size()) def = 0;
    box.setDefaultButton(static_cast<QPushButton*>(made[def]));
    // Escape and the window's close button answer Cancel when the set has one; a lone OK takes
    // that role below.
    for (size_t i = 0; i < set.size(); ++i)
        if (set[i].button == QMessageBox::Cancel) box.setEscapeButton(made[i]);
    if (set.size() == 1) box.setEscapeButton(made[0]);
    ShowPendingRepaints();
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (size_t i = 0; i < made.size(); ++i)
        if (made[i] == clicked) return set[i].answer;
    return set.back().button == QMessageBox::Cancel ? vbCancel : set.front().answer;
}

std::string QtDialogs::InputBox(const std::string& prompt, const std::string& title,
                                const std::string& defaultText) {
    QInputDialog dlg(QApplication::activeWindow());
    dlg.setInputMode(QInputDialog::TextInput);
    dlg.setWindowTitle(TitleOr(title));
    dlg.setLabelText(Q(prompt));
    dlg.setTextValue(Q(defaultText));
    // Has to follow the title and the prompt, because it measures both.
    FitInputBox(dlg);
    ShowPendingRepaints();
    // Cancel gives an empty string, which a caller can't tell from an empty text that was
    // accepted.
    if (dlg.exec() != QDialog::Accepted) return {};
    return dlg.textValue().toStdString();
}

std::optional<std::string> QtDialogs::OpenFileBox(const FileBoxSpec& spec) {
    return RunFileBox(spec, false);
}

std::optional<std::string> QtDialogs::SaveFileBox(const FileBoxSpec& spec) {
    return RunFileBox(spec, true);
}

void InstallQtPlatform(const std::string& helpDir) {
    // g_qtDialogs has static storage, so the pointer handed over stays good while the program
    // runs.
    SetDialogs(&g_qtDialogs);
    SetHelpDir(helpDir);
    PlatformHooks& h = Hooks();
    // Nested busy requests are counted; only the outermost restores the pointer.
    h.setBusy = [](bool on) {
        // A request pushes one wait cursor and a release pops one. A release without a matching
        // request is ignored, as it would otherwise pop a cursor that this hook never set.
        if (on) {
            ++g_busyDepth;
            QApplication::setOverrideCursor(Qt::WaitCursor);
        } else if (g_busyDepth > 0) {
            --g_busyDepth;
            QApplication::restoreOverrideCursor();
        }
    };
    h.doEvents = [] { QCoreApplication::processEvents(); };
    h.showHelp = [](int context) { OpenHelp(context); };
    // std::exit runs static destructors but doesn't unwind the stack, so objects local to the
    // callers are not destroyed.
    h.endProgram = [] { std::exit(0); };
    h.beep = [] { QApplication::beep(); };
}

std::string ProgramDir() { return QCoreApplication::applicationDirPath().toStdString(); }

}  // namespace tk
