/*
 * Runs the examples dialog: it loads a set file, shows its names and comments, lets the user edit
 * and save a custom set, and hands the chosen record to the host. Line i of List1 shows
 * ExampleRecords[i], and LastIndex is the last line's index, so whatever changes one must change
 * the others. SetChanged marks unsaved edits and decides whether saving is offered; a successful
 * load or save clears it. While the comment editor is open the selection is held, and OK and
 * Cancel act on the editor instead of the dialog. The profile's switches choose between variants
 * of these steps.
 */
#include "shared/dialogs/Examples.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QMenuBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

#include "toolkit/platform.h"

namespace orv {

namespace {

const char* const kFilter = "Data files (*.dat)|*.dat|All files (*.*)|*.*";
const char* const kTitle = "Examples";

// Something of that name, a file or not: only what is not there at all is
// missing.
bool PathExists(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// The text of a set file; a folder, a device or pipe, or a file nobody may
// read throws its reason, as the runtime says it: "<reason> (Error <number>)".
std::string ReadSetFile(const std::string& path) {
    int err = 0;
    std::optional<std::string> text = tk::ReadTextFile(path, &err);
    if (!text) throw ExampleFileError{tk::FileErrorNumber(err), tk::FileErrorText(err)};
    return std::move(*text);
}

std::string WithoutLeadingBlanks(const std::string& s) {
    // Spaces alone are skipped, not tabs; a text of nothing but spaces comes back empty.
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

bool IsFolder(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

// A name entered in the dialog: one blank in front, no double quotes, no
// longer than a set file may hold.
std::string EnteredName(const std::string& answer) {
    // Stripping first keeps the blank single when a stored name is edited again: both "Orbit" and
    // "   Orbit" become " Orbit". The blank counts towards the byte limit.
    std::string name = " " + WithoutLeadingBlanks(answer);
    ReplaceDoubleQuotes(name);
    return tk::CutUtf8(name, MaxExampleNameBytes);
}

// A comment as the dialog stores it.
std::string StoredComment(std::string text) {
    ReplaceDoubleQuotes(text);
    // ParseExampleSet takes a longer comment for a corrupted file, so without this cut a saved set
    // could not be loaded again.
    return tk::CutUtf8(text, MaxCommentBytes);
}

// List lines no wider than the list, so a long name ends in "..." instead
// of widening the list.
class ElidedLines : public QStyledItemDelegate {
public:
    // The list is also the Qt parent: setItemDelegate takes no ownership, and as its child the
    // delegate is deleted with the list.
    explicit ElidedLines(QListWidget* list) : QStyledItemDelegate(list), list_(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(std::min(size.width(), list_->viewport()->width()));
        return size;
    }

private:
    QListWidget* list_;
};

tk::FileBoxSpec FileBox(const std::string& title, const std::string& initialName) {
    tk::FileBoxSpec spec;
    spec.title = title;
    spec.filter = kFilter;  // filter index 1: the data files
    spec.defaultExtension = "dat";
    spec.initialName = initialName;
    return spec;
}

}  // namespace

Examples::Examples(std::unique_ptr<ExamplesHost> host, const ExamplesProfile& profile,
                   QWidget* parent)
    : tk::Form(parent), host_(std::move(host)), profile_(profile) {
    SetCaption(profile_.caption);
    if (!profile_.minMaxButtons)
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
    BuildControls();
    BuildMenus();
    QueryUnload = [this](tk::CloseReason why) { return Form_QueryUnload(why); };
    if (profile_.helpKey) {
        auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
        f1->setContext(Qt::WindowShortcut);
        connect(f1, &QShortcut::activated, this,
                [this] { tk::ShowHelpTopic(host_->HelpContext()); });
    }
}

Examples::~Examples() = default;

void Examples::BuildControls() {
    QWidget* c = Client();
    resize(500, 470);
    // The controls are placed at fixed coordinates and do not follow a resize, so the size is
    // fixed.
    setFixedSize(500, 470);

    Label_Title = new tk::Label("Choose one of the listed examples and click OK button", c);
    tk::Place(Label_Title, 12, 8, 476, 18);

    Label1 = new tk::Label("Set of examples:", c);
    tk::Place(Label1, 12, 34, 110, 20);
    Option_Basic = new tk::OptionButton("&Basic set", c);
    Option_Extended = new tk::OptionButton("E&xtended", c);
    Option_Custom = new tk::OptionButton("Custo&m", c);
    tk::Place(Option_Basic, 124, 32, 110, 22);
    tk::Place(Option_Extended, 240, 32, 110, 22);
    tk::Place(Option_Custom, 356, 32, 110, 22);
    if (profile_.basicTip) tk::SetToolTip(Option_Basic, profile_.basicTip);
    if (profile_.extendedTip) tk::SetToolTip(Option_Extended, profile_.extendedTip);
    tk::SetToolTip(Option_Custom, " Customized (user defined) set of examples ");
    SelectOption(Option_Basic);
    shownOption_ = Option_Basic;
    // The guard lets SelectOption change the shown option without loading a set.
    Option_Basic->Click = [this] { if (!quietOptions_) Option_Basic_Click(); };
    Option_Extended->Click = [this] { if (!quietOptions_) Option_Extended_Click(); };
    Option_Custom->Click = [this] { if (!quietOptions_) Option_Custom_Click(); };

    Label_Examples = new tk::Label("Basic Set of  Examples:", c);
    QFont bold = Label_Examples->font();
    bold.setBold(true);
    bold.setPointSize(10);
    Label_Examples->setFont(bold);
    tk::Place(Label_Examples, 12, 62, 476, 22);

    List1 = new tk::ListBox(c);
    List1->setFont(QFont("Tahoma", 9));
    tk::Place(List1, 12, 88, 476, 170);
    List1->setItemDelegate(new ElidedLines(List1));
    List1->setTextElideMode(Qt::ElideRight);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->setResizeMode(QListView::Adjust);
    tk::SetToolTip(List1, " List of available examples  ");
    List1->Click = [this] { List1_Click(); };
    List1->DblClick = [this] { List1_DblClick(); };

    Label_ComTitle = new tk::Label("Comment:", c);
    QFont comBold = Label_ComTitle->font();
    comBold.setBold(true);
    Label_ComTitle->setFont(comBold);
    tk::Place(Label_ComTitle, 12, 266, 200, 18);

    auto* box = new QFrame(c);
    box->setFrameShape(QFrame::StyledPanel);
    box->setFrameShadow(QFrame::Sunken);
    Picture_Comment = box;
    tk::Place(Picture_Comment, 12, 286, 476, 126);

    Label_Comment = new tk::Label("", Picture_Comment);
    Label_Comment->setFont(QFont("Times New Roman", 10));
    tk::Place(Label_Comment, 6, 4, 464, 118);

    // The editor lies over Label_Comment in the same frame. One of the two is shown at a time, so
    // each show or hide of one goes with the opposite for the other.
    Text_Comment = new QPlainTextEdit(Picture_Comment);
    Text_Comment->setFont(QFont("Times New Roman", 10));
    tk::Place(Text_Comment, 2, 2, 472, 122);
    if (profile_.commentTip) tk::SetToolTip(Text_Comment, profile_.commentTip);
    Text_Comment->hide();

    Command_OK = new tk::CommandButton("O&K", c);
    Command_Cancel = new tk::CommandButton("&Cancel", c);
    tk::Place(Command_OK, 276, 420, 100, 30);
    tk::Place(Command_Cancel, 388, 420, 100, 30);
    if (profile_.okTip) tk::SetToolTip(Command_OK, profile_.okTip);
    tk::SetToolTip(Command_Cancel, " Close the panel ");
    Command_OK->Click = [this] { Command_OK_Click(); };
    Command_Cancel->Click = [this] { Command_Cancel_Click(); };
}

void Examples::BuildMenus() {
    Mnu_File = AddMenu("&File");
    Mnu_Open = AddItem(Mnu_File, "&Open Examples ...", [this] { Mnu_Open_Click(); });
    Mnu_Save = AddItem(Mnu_File, "&Save Examples", [this] { Mnu_Save_Click(); });
    Mnu_SaveAs = AddItem(Mnu_File, "Save Examples &As ...", [this] { Mnu_SaveAs_Click(); });

    Mnu_Edit = AddMenu("&Edit");
    Mnu_Edit_Name = AddItem(Mnu_Edit, "Edit &Name and Comment", [this] { Mnu_Edit_Name_Click(); });
    Mnu_Up = AddItem(Mnu_Edit, "Move Example &Up", [this] { Mnu_Up_Click(); });
    Mnu_Down = AddItem(Mnu_Edit, "Move Example &Down", [this] { Mnu_Down_Click(); });
    Mnu_Remove = AddItem(Mnu_Edit, "&Remove Example", [this] { Mnu_Remove_Click(); });
    Mnu_Create = AddItem(Mnu_Edit, "&Create New Example", [this] { Mnu_Create_Click(); });

    Mnu_Options = AddMenu("&Options");
    Mnu_Basic = AddItem(Mnu_Options, "&Basic Set of Examples", [this] { Mnu_Basic_Click(); });
    Mnu_Extended = AddItem(Mnu_Options, "Extended &Set", [this] { Mnu_Extended_Click(); });
    Mnu_Custom = AddItem(Mnu_Options, "Custom (&User defined) Set", [this] { Mnu_Custom_Click(); });
    connect(Mnu_Options, &QMenu::aboutToShow, this, [this] { Mnu_Options_Open(); });

    // Help and Close are commands of the menu bar itself.
    Mnu_Help = menuBar()->addAction("&Help");
    connect(Mnu_Help, &QAction::triggered, this, [this] { Mnu_Help_Click(); });
    Mnu_Exit = menuBar()->addAction("C&lose");
    connect(Mnu_Exit, &QAction::triggered, this, [this] { Mnu_Exit_Click(); });

    // Editing belongs to the custom set; it stays off until one is chosen or opened.
    SetEditEnabled(false);
}

void Examples::SetEditEnabled(bool on) { Mnu_Edit->menuAction()->setEnabled(on); }

void Examples::SelectOption(tk::OptionButton* option) {
    // The former value is put back rather than false, so a call made while the guard is already on
    // does not lift it.
    const bool quiet = quietOptions_;
    quietOptions_ = true;
    option->SetValue(true);
    quietOptions_ = quiet;
}

void Examples::ShowComment(int index) {
    // An index outside the records, such as -1 for no selection, shows an empty comment.
    const bool valid = index >= 0 && index < static_cast<int>(ExampleRecords.size());
    Label_Comment->SetCaption(valid ? ExampleRecords[static_cast<size_t>(index)].Comment : "");
}

bool Examples::IsProtected(const std::string& path) const {
    if (path.empty()) return false;
    // Canonical paths are compared, not the texts as given, so that another spelling of a shipped
    // file's path does not slip past the check.
    const std::string p = tk::CanonicalPath(path);
    return p == tk::CanonicalPath(host_->BasicFile()) ||
           p == tk::CanonicalPath(host_->ExtendedFile());
}

std::string Examples::SaveAsName() const {
    // A shipped set cannot be saved over, so the custom file's name is proposed in its place.
    return IsProtected(SetPath) ? host_->CustomFile() : SetPath;
}

std::string Examples::MissingBasicQuestion() const {
    return "File " + host_->BasicFile() + " (with the examples data) not found." +
           profile_.missingQuestionGap + "Will you try to find it yourself?";
}

void Examples::AskToFindBasicSet(bool* gaveUp) {
    // The flag is set on No alone. After Yes the user may still cancel the Open box, and that does
    // not count as giving up. A caller with no use for the answer passes null.
    if (tk::MsgBox(MissingBasicQuestion(), tk::vbYesNo + tk::vbQuestion, kTitle) == tk::vbNo) {
        hide();
        host_->ShowSettings(false);
        if (gaveUp) *gaveUp = true;
        return;
    }
    Mnu_Open_Click();
}

// ---- life cycle -------------------------------------------------------------

void Examples::Form_Load(const std::string& commandLine) {
    BasicCaption = "Basic Set of Examples";
    ExtendedCaption = "Extended Set of Examples";
    CustomCaption = "Custom Set of Examples";
    QFont title = Label_Title->font();
    title.setPointSize(8);
    Label_Title->setFont(title);
    SetChanged = false;

    const std::string basic = host_->BasicFile();
    if (PathExists(basic)) {
        if (LoadExampleSet(basic)) {
            CustomSetShown = false;
            // LoadExampleSet has just put the set's own name into this label; the fixed caption
            // replaces it and so has to come afterwards.
            Label_Examples->SetCaption(BasicCaption);
        }
    } else {
        bool gaveUp = false;
        AskToFindBasicSet(&gaveUp);
        if (gaveUp) {
            // Makes the next pass through ShowDialog return without showing the window the user
            // has just declined.
            loadGaveUp_ = true;
            return;
        }
        if (profile_.showAfterFindingBasicSet) ShowDialog();
    }
    RunCommandLine(commandLine);
}

void Examples::RunCommandLine(const std::string& arg) {
    if (arg.empty()) return;
    // The argument is an example's number counted from 1: with five lines, "3" selects index 2 and
    // "6" is ignored. Text that does not start with a number gives 0 and starts nothing.
    const double n = tk::Val(arg);
    if (!(n <= List1->ListCount())) return;
    if (profile_.commandLineFromOne) {
        // Tested before rounding, unlike below: 0.6 is refused here, while in the other mode 0.6 -
        // 1 rounds to 0 and the first example starts.
        if (!(n >= 1)) return;
        List1->SetListIndex(tk::CInt(n - 1));
        List1_DblClick();
        return;
    }
    const int k = tk::CInt(n - 1);
    if (k < 0) return;
    List1->SetListIndex(k);
    List1_DblClick();
    // In this mode the dialog is put away after the start; the mode above leaves that to the
    // double click.
    hide();
}

void Examples::ShowDialog() {
    if (unloaded_) {
        // Loaded afresh, as at the first use.
        unloaded_ = false;
        SelectOption(Option_Basic);
        shownOption_ = Option_Basic;
        CustomSetShown = false;
        SetEditEnabled(false);
        // unloaded_ is already false at this point because Form_Load may itself call ShowDialog,
        // which would otherwise load once more.
        Form_Load();
    }
    // Used up by one call, so the following ShowDialog shows the window again. This stands after
    // the reload, whose Form_Load may have set the flag.
    if (loadGaveUp_) {
        loadGaveUp_ = false;
        return;
    }
    if (!placed_) {
        // First showing: where the host puts it, else the middle of the screen.
        placed_ = true;
        if (const std::optional<QPoint> at = host_->FirstPlace()) {
            move(*at);
        } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            // The centre less half the dialog's size gives its top left corner. The available area
            // leaves out space the desktop reserves, such as a task bar.
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
    show();
    SetState(tk::WindowState::Normal);
    raise();
    activateWindow();
    Form_Activate();
    if (profile_.leftAtHalfScreen && !halfPlaced_) {
        halfPlaced_ = true;
        // Puts the left edge at mid-screen and keeps the height: on a screen 1920 pixels wide that
        // starts at 0, x becomes 960. Done once, so a place the user picks later is kept.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->geometry().left() + screen->geometry().width() / 2, y());
    }
}

void Examples::Form_Activate() {
    // Asks only when none of the three standard sets exists and the file of the set shown is gone
    // as well.
    if (profile_.askForMissingSetsOnActivate && !PathExists(host_->BasicFile()) &&
        !PathExists(host_->ExtendedFile()) && !PathExists(host_->CustomFile()) &&
        !PathExists(SetPath))
        AskToFindBasicSet(nullptr);
    SetEditEnabled(CustomSetShown);
    NewItemPending = false;
}

bool Examples::Form_QueryUnload(tk::CloseReason reason) {
    if (profile_.closeUnloads) {
        // Unsaved edits use up this close: saving is offered and the dialog stays loaded, whatever
        // the answer.
        if (SetChanged) {
            OfferSaveChangedSet();
            return false;
        }
        if (reason == tk::CloseReason::User) Command_Cancel_Click();
        hide();
        // Tells ShowDialog to load everything again at the next showing.
        unloaded_ = true;
        return true;
    }
    if (profile_.closeSavesOrCancels) {
        // One or the other per close: with unsaved edits the dialog remains after the offer,
        // without them it is cancelled. The default below does both in turn.
        if (SetChanged)
            OfferSaveChangedSet();
        else
            Command_Cancel_Click();
        return false;
    }
    if (SetChanged) OfferSaveChangedSet();
    Command_Cancel_Click();
    return false;  // the dialog stays loaded until the program ends
}

// ---- the set file -----------------------------------------------------------

bool Examples::LoadExampleSet(const std::string& path) {
    // Returns true once the set has been replaced. Text and records are first gathered in locals,
    // and the members change only after the last check, so a file that fails leaves the shown set
    // alone.
    if (!PathExists(path)) {
        tk::MsgBox("File <" + path + "> (with examples data) not found.", tk::vbExclamation,
                   kTitle);
        return false;
    }
    std::string text;
    try {
        text = ReadSetFile(path);
    } catch (const ExampleFileError& e) {
        tk::MsgBox("File <" + path + "> (with examples data) cannot be read: " + e.Text(),
                   tk::vbExclamation, kTitle);
        return false;
    }
    ParsedExampleSet parsed;
    try {
        parsed = ParseExampleSet(text, host_->Signature(), host_->Codec());
    } catch (const ExampleFileError& e) {
        // The set shown stays as it was, and so does the dialog: a file is
        // taken whole or not at all.
        tk::MsgBox(e.Text(), tk::vbExclamation, kTitle);
        return false;
    }
    if (!parsed.SignatureMatches || parsed.Corrupted) {
        tk::MsgBox("The file <" + path + "> is either corrupted or irrelevant.  Choose another file.",
                   tk::vbCritical, "Open Examples");
        // Opens the file box again, which calls back into this method for the file picked.
        // Cancelling the box ends the chain.
        Mnu_Open_Click();
        return false;
    }

    SetChanged = false;
    SetPath = path;
    // An open editor is closed without storing its text, since the record it belongs to is about
    // to be replaced.
    if (EditorOpen()) {
        Text_Comment->hide();
        Label_Comment->show();
    }
    NewItemPending = false;
    List1->Clear();
    SetName = parsed.Set.SetName;
    ExampleRecords = std::move(parsed.Set.Records);
    // An empty set gives -1.
    LastIndex = static_cast<tk::Integer>(static_cast<int>(ExampleRecords.size()) - 1);
    for (const ExampleRecord& r : ExampleRecords) List1->AddItem(r.Name);
    // The records and lines must be in place before the selection, because the comment is looked
    // up in ExampleRecords by the list's index.
    if (List1->ListCount() > 0) List1->SetListIndex(0);
    ShowComment(List1->ListIndex());
    ShowSetNameLabel();
    return true;
}

void Examples::ShowSetNameLabel() {
    QFont f = Label_Examples->font();
    f.setPointSize(10);
    // Measured in the form's own font, not the label's. At 15 twips a pixel the limit of 2900 lies
    // between 193 pixels (2895, the label stays at 10 points) and 194 (2910, it shrinks to 8).
    const double widthTwips =
        QFontMetrics(font()).horizontalAdvance(QString::fromStdString(SetName)) *
        tk::TwipsPerPixelX();
    if (widthTwips >= 2900) {
        if (host_->SoundsOn() || profile_.wideNameAlwaysBeeps) tk::Beep();
        f.setPointSize(8);
    }
    Label_Examples->setFont(f);
    if (profile_.labelCountsExamples)
        Label_Examples->SetCaption(SetName + " (" + std::to_string(List1->ListCount()) + ")");
    else
        Label_Examples->SetCaption(SetName);
}

void Examples::ReportSaveError(const std::string& error, int number) {
    tk::MsgBox(error + " (Error " + tk::StrDouble(number) + ").  " +
                   "You can try to save examples in another file.",
               tk::vbExclamation, kTitle);
    // After a failed save SetChanged is still true, so Save As does not turn the user away. It
    // calls SaveExampleSet again, and this repeats until a save succeeds or the box is cancelled.
    Mnu_SaveAs_Click();
}

void Examples::SaveExampleSet() {
    // Tested before the name is asked for, so the user does not type one for a save that cannot
    // work.
    if (IsFolder(SetPath)) {
        ReportSaveError(tk::FileErrorText(EISDIR), 75);
        return;
    }
    std::string answer = tk::InputBox("Type in the box below a name for the new set of examples: ",
                                      "Save Examples", SetName);
    // An empty answer keeps the present name, and the save goes on.
    if (!answer.empty()) {
        ReplaceDoubleQuotes(answer);
        // Kept within the limit the reader applies, or the saved file would be refused as
        // corrupted.
        SetName = tk::CutUtf8(answer, MaxSetNameBytes);
    }
    LastIndex = static_cast<tk::Integer>(List1->ListCount() - 1);

    int number = 0;
    std::string error;
    if (IsProtected(SetPath)) {
        // The sets that come with the program are never overwritten.
        number = 70;
        error = "Permission denied";
    } else {
        ExampleSetData set;
        set.SetName = SetName;
        set.Records = ExampleRecords;
        try {
            // A value the file cannot hold fails the save: the file stays.
            const std::string text = WriteExampleSet(host_->Signature(), set, host_->Codec());
            error = tk::WriteFileAtomically(SetPath, text, &number);
            // An error that comes without a number gets one here, as the message prints it.
            if (!error.empty() && number == 0) number = 75;
        } catch (const ExampleFileError& e) {
            error = e.Description;
            number = e.Number;
        }
    }
    // The refusal, the failed write and the value that does not fit all end here, before
    // SetChanged is cleared, so the edits still count as unsaved.
    if (!error.empty()) {
        ReportSaveError(error, number);
        return;
    }
    SetChanged = false;
}

void Examples::OfferSaveChangedSet() {
    if (!SetChanged) return;
    const int answer = tk::MsgBox(
        "You have changed the custom set of examples called <<" + SetName +
            ">>, which is stored in the file <" + SetPath +
            ">.  Do you want to save the updated set of examples in a file? ",
        tk::vbYesNo + tk::vbQuestion, kTitle);
    // No leaves SetChanged as it is and the caller carries on; if it then loads another set, the
    // edits are dropped.
    if (answer != tk::vbYes) return;
    // With a shipped set there is no question of overwriting, so the second question is skipped.
    if (IsProtected(SetPath)) {
        Mnu_SaveAs_Click();
        return;
    }
    const int other = tk::MsgBox(
        "Do you want to save the updated set of examples in a different file (not overwriting the old file <" +
            SetPath + ">) ?",
        tk::vbYesNo + tk::vbQuestion, kTitle);
    if (other == tk::vbYes) Mnu_SaveAs_Click();
    else SaveExampleSet();
}

void Examples::ShowExamplesHelp() {
    const char* const paragraphs[] = {
        "To load an example into the 'Settings' panel, select it in the list and click 'Ok' button.  "
        "To start an example immediately, double-click it in the list.",
        "Three sets of examples are available in the program: ",
        "1. Basic set gives examples of the system behavior in the most important and typical "
        "situations. ",
        "2. Extended set provides additional examples which illustrate unusual and more complicated "
        "cases. ",
        "3. Custom (user defined) set of examples.  You can modify this set adding new examples or "
        "removing existing ones.  Choose 'Edit' in the menu to modify the set.  To create a new "
        "example, input the values of parameters and initial conditions corresponding to the case "
        "which you wish to include into the set.  Then give a short name to the example and add a "
        "description, typing it into the text box.  Click on the button 'Ok' when ready.  You can "
        "move examples up or down in the list. It is also possible to edit names and descriptions "
        "of existing examples. ",
        "You can create additional sets of examples and save them in files by using 'Save As ... ' "
        "menu item.  To load your sets, use 'Open Examples' item. ",
    };
    // Paragraphs in the profile replace the built-in ones as a whole; they are not added to them.
    // The span only points at the local array, which lives until the message box returns.
    const std::span<const char* const> shown =
        profile_.helpParagraphs.empty() ? std::span<const char* const>(paragraphs)
                                        : profile_.helpParagraphs;
    std::string text;
    for (const char* p : shown) {
        if (!text.empty()) text += "\n\n";
        text += p;
    }
    tk::MsgBox(text, profile_.helpIcon, kTitle);
}

// ---- OK, double click, Cancel -----------------------------------------------

void Examples::Command_OK_Click() {
    // Each way out has to turn the busy pointer off again; the error way does so in ShowCorrupted.
    tk::SetBusyPointer(true);
    // With the editor open, OK stores the comment and the dialog stays; a further OK is needed to
    // apply the example.
    if (EditorOpen()) {
        const std::string text = StoredComment(Text_Comment->toPlainText().toStdString());
        if (NewItemPending) {
            NewItemPending = false;
            // A new example is the last line, so its comment goes to LastIndex. SetChanged was
            // already set when the example was created.
            if (LastIndex >= 0 && LastIndex < static_cast<int>(ExampleRecords.size()))
                ExampleRecords[static_cast<size_t>(LastIndex)].Comment = text;
            Label_Comment->SetCaption(text);
        } else if (Text_Comment->toPlainText().toStdString() != SavedComment) {
            // Reached only if the text differs from the one the editor opened with, so OK on an
            // untouched comment does not make the set count as changed.
            SetChanged = true;
            Label_Comment->SetCaption(text);
            if (SelectedIndex >= 0 && SelectedIndex < static_cast<int>(ExampleRecords.size()))
                ExampleRecords[static_cast<size_t>(SelectedIndex)].Comment = text;
        }
        Text_Comment->hide();
        Label_Comment->show();
        if (profile_.labelCountsExamples) ShowSetNameLabel();
        tk::SetBusyPointer(false);
        return;
    }

    // With nothing to apply, this variant closes like Cancel instead of reporting an error.
    if (profile_.okKeepsDialog && List1->ListCount() == 0) {
        hide();
        host_->ShowSettings(false);
        tk::SetBusyPointer(false);
        return;
    }
    std::string error;
    // A missing selection and a host's refusal both end up in error, and the dialog then stays
    // open for another choice.
    if (const ExampleRecord* record = SelectedRecord(error)) {
        try {
            host_->ApplyExample(*record);
        } catch (const ExampleRejected& e) {
            error = e.message;
        }
    }
    if (!error.empty()) {
        ShowCorrupted(error);
        return;
    }
    if (!profile_.okKeepsDialog) hide();
    host_->ShowSettings(true);
    tk::SetBusyPointer(false);
}

const ExampleRecord* Examples::SelectedRecord(std::string& error) {
    const int i = List1->ListIndex();
    if (i < 0 || i >= static_cast<int>(ExampleRecords.size())) {
        error = "No example is selected.";
        return nullptr;
    }
    // The pointer returned leads into ExampleRecords and holds until that vector changes, so it is
    // for immediate use.
    SelectedIndex = i;
    return &ExampleRecords[static_cast<size_t>(i)];
}

void Examples::ShowCorrupted(const std::string& error) {
    // The pointer goes back to normal before the message, which waits for the user.
    tk::SetBusyPointer(false);
    tk::MsgBox("This example data is corrupted!  " + error, tk::vbExclamation, kTitle);
}

void Examples::List1_Click() {
    if (EditorOpen()) {
        // The text being edited belongs to SelectedIndex, so the selection is moved back there.
        // Comparing first ends the matter if the move raises another click.
        if (List1->ListIndex() != SelectedIndex && SelectedIndex < List1->ListCount())
            List1->SetListIndex(SelectedIndex);
        return;
    }
    SelectedIndex = List1->ListIndex();
    ShowComment(SelectedIndex);
}

void Examples::List1_DblClick() {
    if (EditorOpen()) {
        // Only the comment is stored (where the host starts examples, not
        // even that: the selection is held); nothing is armed to start later.
        if (List1->ListIndex() != SelectedIndex && SelectedIndex < List1->ListCount())
            List1->SetListIndex(SelectedIndex);
        if (!profile_.hostStartsExample) Command_OK_Click();
        return;
    }
    SelectedIndex = List1->ListIndex();
    if (profile_.hostStartsExample) {
        // Restores the pointer at the end of the scope, so the returns below need no call of their
        // own.
        tk::BusyPointer busy;
        std::string error;
        if (const ExampleRecord* record = SelectedRecord(error)) {
            try {
                host_->StartExample(*record);
            } catch (const ExampleRejected& e) {
                error = e.message;
            }
        }
        if (!error.empty()) ShowCorrupted(error);
        return;
    }
    // Has to precede the OK handler, which applies the record and shows the settings: the host
    // must know by then that the example is to start at once.
    host_->PrepareImmediateStart();
    Command_OK_Click();
}

void Examples::Command_Cancel_Click() {
    // With the editor open, Cancel closes just the editor. The typed comment is dropped, but a
    // name changed by Mnu_Edit_Name_Click is already stored and stays.
    if (EditorOpen()) {
        Text_Comment->hide();
        Label_Comment->show();
        if (NewItemPending) {
            // The new example goes with its line, so list and records stay in step.
            NewItemPending = false;
            // Goes back to the state before the creation: a set without edits counts as unchanged
            // again, one with earlier edits stays changed. Without this switch the cancelled
            // creation leaves the set marked as changed.
            if (profile_.cancelRestoresChanged) SetChanged = changedBeforeCreate_;
            // The new example was added at the end, so LastIndex is its line; RemoveLine then
            // lowers LastIndex by one.
            RemoveLine(LastIndex);
            if (List1->ListCount() > 0) List1->SetListIndex(List1->ListCount() - 1);
            else SelectedIndex = -1;
        }
        ShowComment(List1->ListIndex());
        return;
    }
    hide();
    host_->ShowSettings(false);
}

void Examples::Mnu_Exit_Click() { Command_Cancel_Click(); }

// ---- choosing a set ---------------------------------------------------------

void Examples::ChooseBasicOrExtended(tk::OptionButton* option, const std::string& file,
                                     const std::string& caption) {
    if (profile_.holdSetWhileEditing && EditorOpen()) {
        // The click has already marked the new option, so the mark is moved back to the set that
        // is still shown.
        SelectOption(shownOption_);
        return;
    }
    // Must come before the load, which replaces the records and clears SetChanged.
    OfferSaveChangedSet();
    if (!LoadExampleSet(file)) {
        // The set shown stays, and with it its option and its title.
        SelectOption(shownOption_);
        return;
    }
    // Recorded after the load has succeeded, as this is the option that a later refusal or failure
    // goes back to.
    shownOption_ = option;
    CustomSetShown = false;
    SetEditEnabled(false);
    Label_Examples->SetCaption(caption);
}

void Examples::Option_Basic_Click() {
    ChooseBasicOrExtended(Option_Basic, host_->BasicFile(), BasicCaption);
}

void Examples::Option_Extended_Click() {
    ChooseBasicOrExtended(Option_Extended, host_->ExtendedFile(), ExtendedCaption);
}

void Examples::Option_Custom_Click() {
    OfferSaveChangedSet();
    // A custom set already on show is not read again; this click then just refreshes the option,
    // the Edit menu and the title.
    if (!CustomSetShown) {
        const std::string custom = host_->CustomFile();
        if (PathExists(custom)) {
            if (!LoadExampleSet(custom)) {
                SelectOption(shownOption_);
                return;
            }
        } else if (List1->ListCount() == 0) {
            // No custom file yet: an empty list becomes the new custom set.
            LastIndex = -1;
            ExampleRecords.clear();
            SetPath = custom;
        }
    }
    // If there is no custom file but the list has lines, these stay and become the set to edit.
    // SetPath still names the file they came from; for a shipped file IsProtected then leads the
    // save to another name.
    CustomSetShown = true;
    shownOption_ = Option_Custom;
    SetEditEnabled(true);
    Label_Examples->SetCaption(CustomCaption);
}

void Examples::Mnu_Basic_Click() {
    // Marks the option quietly and then calls its handler directly, so the set is loaded once and
    // not twice.
    SelectOption(Option_Basic);
    Option_Basic_Click();
}

void Examples::Mnu_Extended_Click() {
    SelectOption(Option_Extended);
    Option_Extended_Click();
}

void Examples::Mnu_Custom_Click() {
    SelectOption(Option_Custom);
    Option_Custom_Click();
}

void Examples::Mnu_Options_Open() {
    // Stores an open comment before the menu can switch to another set, whose load would discard
    // it.
    if (EditorOpen()) Command_OK_Click();
}

void Examples::Mnu_Help_Click() {
    if (EditorOpen()) Command_OK_Click();
    ShowExamplesHelp();
}

// ---- File menu --------------------------------------------------------------

void Examples::Mnu_Open_Click() {
    if (profile_.openChoosesCustomSet) {
        // Set before the option's handler runs, which therefore skips loading the custom file; it
        // still offers to save edits and enables the Edit menu.
        CustomSetShown = true;
        SelectOption(Option_Custom);
        Option_Custom_Click();
    } else {
        OfferSaveChangedSet();
        CustomSetShown = true;
    }
    std::optional<std::string> chosen = tk::Dialogs().OpenFileBox(FileBox("Open Examples", SetPath));
    if (!chosen) return;
    LoadExampleSet(*chosen);
    SetEditEnabled(true);
}

void Examples::Mnu_Save_Click() {
    if (!SetChanged) {
        tk::MsgBox("To save examples in a file, you should first create a new custom set of examples "
                   "by choosing menu item <Edit>. ",
                   tk::vbInformation, kTitle);
        return;
    }
    // A folder is not offered for overwriting: the save says what it is.
    if (IsFolder(SetPath)) {
        SaveExampleSet();
        return;
    }
    // Nor is a set the program ships: Save As offers the custom set file.
    if (IsProtected(SetPath)) {
        Mnu_SaveAs_Click();
        return;
    }
    const int answer = tk::MsgBox(
        "You have changed the custom set of examples called <<" + SetName +
            ">>, which is stored in the file <" + SetPath +
            ">. Do you want to save the new set by overwriting this file? ",
        tk::vbYesNo + tk::vbQuestion, kTitle);
    // No means that this file is to be kept, so another one is asked for.
    if (answer == tk::vbYes) SaveExampleSet();
    else Mnu_SaveAs_Click();
}

void Examples::Mnu_SaveAs_Click() {
    if (!SetChanged) {
        tk::MsgBox("To save examples in a file, you should first create a new custom set of examples "
                   "(click menu item <Edit>). ",
                   tk::vbInformation, kTitle);
        return;
    }
    std::optional<std::string> chosen =
        tk::Dialogs().SaveFileBox(FileBox("Save Examples As", SaveAsName()));
    if (!chosen) return;
    // SaveExampleSet takes its target from SetPath, so the choice is stored first. If the save
    // fails, the box that follows proposes this name again, or the custom file if the name is a
    // shipped set's.
    SetPath = *chosen;
    SaveExampleSet();
}

// ---- Edit menu --------------------------------------------------------------

void Examples::RemoveLine(int index) {
    // Removes line and record together, which keeps later indices matched. The selection is left
    // to the caller, since Cancel and Remove choose differently.
    if (index < 0 || index >= List1->ListCount()) return;
    List1->RemoveItem(index);
    if (index < static_cast<int>(ExampleRecords.size()))
        ExampleRecords.erase(ExampleRecords.begin() + index);
    LastIndex = static_cast<tk::Integer>(List1->ListCount() - 1);
}

void Examples::Mnu_Create_Click() {
    // Asked before anything changes: a host that cannot capture its state now gives the reason,
    // and an empty text means it can.
    if (const std::string refusal = host_->CaptureRefusal(); !refusal.empty()) {
        tk::MsgBox(refusal, profile_.refusalIcon, kTitle);
        return;
    }
    // Kept for Command_Cancel_Click, because SetChanged is set below before the user has confirmed
    // the comment.
    changedBeforeCreate_ = SetChanged;
    Text_Comment->clear();
    const std::string answer = tk::InputBox(
        "You can add to the list a new example to store the current values of the system properties "
        "and the conditions of the simulation.  Type in the box below the Name of the new Example "
        "and then type the text of your Comment: ",
        kTitle, "New Example");
    if (answer.empty()) return;

    // Captured after the name is given, so an empty answer leaves list, records and flags as they
    // were.
    ExampleRecord record = host_->CaptureExample();
    SetChanged = true;
    NewItemPending = true;
    record.Name = EnteredName(answer);
    record.Comment.clear();
    List1->AddItem(record.Name);
    ExampleRecords.push_back(std::move(record));
    LastIndex = static_cast<tk::Integer>(List1->ListCount() - 1);
    // Selected while the editor is still closed; once it is open, List1_Click moves the selection
    // back to the old line.
    List1->SetListIndex(LastIndex);

    SavedComment = Label_Comment->Caption();
    Label_Comment->hide();
    Text_Comment->setPlainText("Type your Comment to the new Example here:");
    Text_Comment->selectAll();
    Text_Comment->show();
    Text_Comment->setFocus();
}

void Examples::Mnu_Edit_Name_Click() {
    const int i = List1->ListIndex();
    if (i < 0 || i >= static_cast<int>(ExampleRecords.size())) return;
    ExampleRecord& record = ExampleRecords[static_cast<size_t>(i)];
    const std::string answer =
        tk::InputBox("Edit the Name of the Selected Example and then Edit the Text of the Comment: ",
                     kTitle, record.Name);
    if (!answer.empty() && answer != record.Name) {
        SetChanged = true;
        // The name takes effect at once in both record and list, while the comment waits for OK.
        record.Name = EnteredName(answer);
        List1->SetList(i, record.Name);
    }
    // Fixes the record that OK writes the comment to and that the list is held on during the edit.
    SelectedIndex = i;
    // OK compares the edited text with this one to see whether anything changed.
    SavedComment = Label_Comment->Caption();
    Label_Comment->hide();
    Text_Comment->setPlainText(QString::fromStdString(SavedComment));
    Text_Comment->show();
    Text_Comment->setFocus();
}

void Examples::Mnu_Up_Click() {
    const int i = List1->ListIndex();
    if (i <= 0 || i >= static_cast<int>(ExampleRecords.size())) return;
    std::swap(ExampleRecords[static_cast<size_t>(i)], ExampleRecords[static_cast<size_t>(i - 1)]);
    List1->SetList(i, ExampleRecords[static_cast<size_t>(i)].Name);
    List1->SetList(i - 1, ExampleRecords[static_cast<size_t>(i - 1)].Name);
    SetChanged = true;
    LastIndex = static_cast<tk::Integer>(List1->ListCount() - 1);
    List1->SetListIndex(i - 1);
}

void Examples::Mnu_Down_Click() {
    LastIndex = static_cast<tk::Integer>(List1->ListCount() - 1);
    const int i = List1->ListIndex();
    // The last line cannot move down: with four lines LastIndex is 3, and i = 3 returns before
    // SetChanged is touched.
    if (i < 0 || i >= LastIndex || i + 1 >= static_cast<int>(ExampleRecords.size())) return;
    std::swap(ExampleRecords[static_cast<size_t>(i)], ExampleRecords[static_cast<size_t>(i + 1)]);
    List1->SetList(i, ExampleRecords[static_cast<size_t>(i)].Name);
    List1->SetList(i + 1, ExampleRecords[static_cast<size_t>(i + 1)].Name);
    SetChanged = true;
    List1->SetListIndex(i + 1);
}

void Examples::Mnu_Remove_Click() {
    const int i = List1->ListIndex();
    if (i < 0) return;
    const int answer = tk::MsgBox("Do you really intend to remove the item \n\n<" + List1->List(i) + ">?",
                                  tk::vbOKCancel + tk::vbQuestion, "Examples - Confirm");
    if (answer != tk::vbOK) return;
    SetChanged = true;
    RemoveLine(i);
    if (List1->ListCount() > 0) {
        List1->SetListIndex(profile_.removeSelectsPrevious ? std::max(i - 1, 0) : 0);
    } else {
        // An emptied list has no record to point to, and the old comment must not stay on show.
        SelectedIndex = -1;
        Label_Comment->SetCaption("");
    }
    // The label carries the number of lines in this variant, so it is rebuilt after the removal.
    if (profile_.labelCountsExamples) ShowSetNameLabel();
}

}  // namespace orv
