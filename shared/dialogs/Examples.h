// The examples dialog: lists the examples of one set, shows the selected
// example's comment, loads it into the host program (OK) or starts it at
// once (double click), switches between the basic, extended and custom
// sets, opens and saves sets, and edits the custom set. A program plugs in
// through ExamplesHost.
#pragma once

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPoint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "shared/dialogs/ExampleSet.h"
#include "toolkit/Controls.h"
#include "toolkit/Forms.h"
#include "toolkit/platform.h"

namespace orv {

class ExamplesHost {
public:
    virtual ~ExamplesHost() = default;
    // First line of the program's set files, e.g. "$22".
    virtual std::string Signature() const = 0;
    // The basic, extended and custom set files, relative to the program's
    // folder (the current directory).
    virtual std::string BasicFile() const = 0;
    virtual std::string ExtendedFile() const = 0;
    virtual std::string CustomFile() const = 0;
    virtual const RecordCodec& Codec() const = 0;
    // Copies the record into the program and runs what follows it; checks
    // the values first and throws ExampleRejected leaving the program as it
    // was.
    virtual void ApplyExample(const ExampleRecord& record) = 0;
    // The program's present values as a record (name and comment empty).
    virtual ExampleRecord CaptureExample() = 0;
    // Shows the program's settings panel; focusPicture also gives its focus
    // picture the focus (after an example was applied).
    virtual void ShowSettings(bool focusPicture) = 0;
    // A double click: the settings panel accepts itself at its next focus.
    virtual void PrepareImmediateStart() = 0;
    virtual bool SoundsOn() const = 0;
    // A double click where the host starts examples itself
    // (ExamplesProfile::hostStartsExample): applies the record and starts
    // it; throws ExampleRejected leaving the program as it was.
    virtual void StartExample(const ExampleRecord& record) { ApplyExample(record); }
    // Why Create New Example cannot take the program's present values into
    // a record; empty when it can.
    virtual std::string CaptureRefusal() { return {}; }
    // F1's help topic in the dialog, read at each press (ExamplesProfile::
    // helpKey).
    virtual int HelpContext() const { return 0; }
    // Where the dialog's first showing puts its outer top left (pixels);
    // none: the middle of the screen.
    virtual std::optional<QPoint> FirstPlace() { return std::nullopt; }
};

// Where the programs' examples dialogs differ; the defaults are twinsun's,
// so a program fills in only what it does otherwise.
struct ExamplesProfile {
    // The window's caption, and whether its title bar has the minimise and
    // maximise buttons.
    const char* caption = "Examples";
    bool minMaxButtons = true;
    // The activation asks the user to find the set files when none exists.
    bool askForMissingSetsOnActivate = true;
    // Open Examples first runs the Custom choice (its save offer, the
    // option button and the custom set's title); false: the save offer only.
    bool openChoosesCustomSet = true;
    // A click on Basic or Extended while the comment editor is open is
    // refused: the option buttons go back to the set shown.
    bool holdSetWhileEditing = false;
    // Tool tips that differ between the programs (nullptr: none).
    const char* basicTip = " Basic set of examples ";
    const char* extendedTip = " Extended set of examples ";
    const char* okTip = " Display the  selected example ";
    const char* commentTip = nullptr;
    // The blanks after "found." in the question for a missing basic set.
    const char* missingQuestionGap = "";
    // Yes to that question at the load finds a set and then shows the dialog.
    bool showAfterFindingBasicSet = false;
    // The set label reads "<set name> (<count>)", written after a set is
    // read, after the comment editor's OK and after Remove.
    bool labelCountsExamples = false;
    // A set name too wide for the label beeps whether sounds are on or not.
    bool wideNameAlwaysBeeps = false;
    // OK applies the example and leaves the dialog shown; with an empty
    // list it hides the dialog and shows the host's settings.
    bool okKeepsDialog = false;
    // A double click hands the example to the host's StartExample instead of
    // running OK.
    bool hostStartsExample = false;
    // Closing the dialog with a changed set only offers to save it (the
    // dialog stays); otherwise the close unloads it, so that its next use
    // loads it afresh.
    bool closeUnloads = false;
    // Remove selects the line before the removed one (the first line when
    // the first was removed).
    bool removeSelectsPrevious = false;
    // ---- ballistic's ways, which thrustlab shares --------------------------
    // The command line names an example from 1 to the examples listed
    // (anything else starts none) and the dialog stays shown after it.
    bool commandLineFromOne = false;
    // The first showing puts the dialog's left edge at half the screen's
    // width (else the dialog is centred).
    bool leftAtHalfScreen = false;
    // Cancel of a just-created example leaves the set as changed as it was
    // before Create.
    bool cancelRestoresChanged = false;
    // Closing the dialog offers to save a changed set and stops there, or
    // else runs Cancel (the dialog stays loaded).
    bool closeSavesOrCancels = false;
    // F1 opens the host's HelpContext.
    bool helpKey = false;
    // The icon of Create's refusal (ExamplesHost::CaptureRefusal).
    int refusalIcon = tk::vbExclamation;
    // The help's paragraphs and icon; no paragraphs: twinsun's.
    std::span<const char* const> helpParagraphs{};
    int helpIcon = tk::vbExclamation;
};

class Examples : public tk::Form {
    Q_OBJECT
public:
    explicit Examples(std::unique_ptr<ExamplesHost> host, const ExamplesProfile& profile = {},
                      QWidget* parent = nullptr);
    ~Examples() override;

    ExamplesHost& Host() { return *host_; }
    const ExamplesProfile& Profile() const { return profile_; }

    // ---- life cycle -------------------------------------------------------
    // The first use: reads the basic set; a non-empty command line runs its
    // example (RunCommandLine).
    void Form_Load(const std::string& commandLine = "");
    // Shows the dialog in front and runs the activation.
    void ShowDialog();
    void Form_Activate();
    // The close of the window (and the unload at the program's exit): offers
    // to save a changed set, runs Cancel, and refuses the unload.
    bool Form_QueryUnload(tk::CloseReason reason);
    // Selects the example the number names (counted from 1) and starts it
    // as a double click does; anything else starts nothing. The dialog
    // hides after it unless the profile's commandLineFromOne is set.
    void RunCommandLine(const std::string& arg);

    // ---- handlers ---------------------------------------------------------
    void Command_OK_Click();
    void Command_Cancel_Click();
    void List1_Click();
    void List1_DblClick();
    void Option_Basic_Click();
    void Option_Extended_Click();
    void Option_Custom_Click();
    void Mnu_Open_Click();
    void Mnu_Save_Click();
    void Mnu_SaveAs_Click();
    void Mnu_Edit_Name_Click();
    void Mnu_Up_Click();
    void Mnu_Down_Click();
    void Mnu_Remove_Click();
    void Mnu_Create_Click();
    void Mnu_Basic_Click();
    void Mnu_Extended_Click();
    void Mnu_Custom_Click();
    void Mnu_Options_Open();  // the Options menu opens
    void Mnu_Help_Click();
    void Mnu_Exit_Click();

    // ---- the set file -----------------------------------------------------
    // Whether the file was read and its set is now the one shown; a file
    // missing, unreadable or refused leaves the shown set as it was.
    bool LoadExampleSet(const std::string& path);
    void SaveExampleSet();
    void OfferSaveChangedSet();
    void ShowExamplesHelp();

    bool EditorOpen() const { return Text_Comment->isHidden() == false; }
    // A close unloaded the dialog (closeUnloads): its next showing loads it
    // again.
    bool Unloaded() const { return unloaded_; }

    // ---- state ------------------------------------------------------------
    std::string SetName;
    std::string SetPath;
    tk::Integer LastIndex = -1;
    std::vector<ExampleRecord> ExampleRecords;
    bool SetChanged = false;
    bool CustomSetShown = false;
    bool NewItemPending = false;
    int SelectedIndex = 0;
    std::string SavedComment;
    std::string BasicCaption, ExtendedCaption, CustomCaption;

    // ---- controls ---------------------------------------------------------
    tk::Label* Label_Title;
    tk::Label* Label_Examples;
    tk::Label* Label1;
    tk::OptionButton* Option_Basic;
    tk::OptionButton* Option_Extended;
    tk::OptionButton* Option_Custom;
    tk::ListBox* List1;
    tk::Label* Label_ComTitle;
    QWidget* Picture_Comment;
    tk::Label* Label_Comment;
    QPlainTextEdit* Text_Comment;
    tk::CommandButton* Command_OK;
    tk::CommandButton* Command_Cancel;

    QMenu* Mnu_File;
    QAction* Mnu_Open;
    QAction* Mnu_Save;
    QAction* Mnu_SaveAs;
    QMenu* Mnu_Edit;
    QAction* Mnu_Edit_Name;
    QAction* Mnu_Up;
    QAction* Mnu_Down;
    QAction* Mnu_Remove;
    QAction* Mnu_Create;
    QMenu* Mnu_Options;
    QAction* Mnu_Basic;
    QAction* Mnu_Extended;
    QAction* Mnu_Custom;
    QAction* Mnu_Help;
    QAction* Mnu_Exit;

private:
    void BuildControls();
    void BuildMenus();
    void SetEditEnabled(bool on);
    // Selects an option button without running its Click.
    void SelectOption(tk::OptionButton* option);
    void ShowComment(int index);
    void ShowSetNameLabel();
    void AskToFindBasicSet(bool* gaveUp);
    void RemoveLine(int index);
    bool IsProtected(const std::string& path) const;
    // The file Save As offers: the set's own, or the custom set file in
    // place of a set the program ships.
    std::string SaveAsName() const;
    std::string MissingBasicQuestion() const;
    void ChooseBasicOrExtended(tk::OptionButton* option, const std::string& file,
                               const std::string& caption);
    void ReportSaveError(const std::string& error, int number);
    // The record of the selected line; nullptr and the reason when none is.
    const ExampleRecord* SelectedRecord(std::string& error);
    void ShowCorrupted(const std::string& error);

    std::unique_ptr<ExamplesHost> host_;
    ExamplesProfile profile_;
    // The option button of the set shown, for a refused choice.
    tk::OptionButton* shownOption_ = nullptr;
    bool quietOptions_ = false;
    bool placed_ = false;
    // The load gave up on a missing basic set: the showing that follows the
    // first use is skipped, so the user gets the settings panel, not the
    // dialog and the same question again.
    bool loadGaveUp_ = false;
    bool unloaded_ = false;
    bool changedBeforeCreate_ = false;
    bool halfPlaced_ = false;
};

}  // namespace orv
