// The print dialog: the window, its page setup (units, figure size, margins,
// line thickness, heading and caption, PageSetup) and the sheet (heading,
// caption, frame, Eject); the job itself (Begin, End Picture, Cancel and
// Close) is the policy its host picks (PrintJob), and the host draws the
// figure (PrintHost).
#pragma once

#include <QAction>
#include <QPointer>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shared/dialogs/PrintHost.h"
#include "shared/dialogs/PrintJob.h"
#include "shared/dialogs/PrintPage.h"
#include "toolkit/Controls.h"
#include "toolkit/Forms.h"
#include "toolkit/Picture.h"
#include "toolkit/Printer.h"
#include "toolkit/basic.h"

namespace orv {

// Where the programs' dialogs differ: texts and the options they carry.
// The defaults are twinsun's.
struct PrintProfile {
    std::string WindowCaption = " Print Job";
    std::string DefaultHeading = "Twinsun";
    std::string DefaultCaption = "Fig. 1  Trajectory of a planet orbiting a double star";
    double DefaultMargin = 2.5;
    std::string HeadingFont = "Times New Roman";
    int HeadingSize = 16;
    // The caption steps down a point from 12 while it is wider than this
    // many figure widths, to this size at the least.
    double CaptionWidthLimit = 1.4;
    int CaptionSmallestSize = 10;
    // The rest of the caption's rule; with TextFit::FigureWidths the two
    // fields above give its limit and its smallest size.
    CaptionRule Caption;
    std::string BeginCaption = "&Begin";
    std::string CancelCaption = "&Close";  // set by the load
    bool EndButton = true;                 // Command_End is shown
    int HelpContext = 0;                   // F1's topic in the dialog; 0: none
    // The load's message when no printer is found; with PrinterMissingAsks
    // it has OK and Cancel, and OK takes the data file instead.
    std::string PrinterMissingText =
        "Your system printer not detected.\nNow instead of printing the plots \n"
        "you can write the data to an ASCII \nfile in order to use it later on.";
    bool PrinterMissingAsks = true;
    bool FrameAtLoad = true;         // the load sets PrintFrame
    bool DataFileOption = true;      // Check_Write and the File menu
    bool FileMenu = true;            // the File menu, where the data file is offered
    bool LegendOption = true;        // Check_Legend
    bool ValuesOption = true;        // Check_Values
    bool DiscardOnIdleClose = true;  // Close of the idle dialog drops the sheet
    std::map<std::string, std::string> ToolTips;  // by control name, over the defaults
    std::string FileText =
        "Instead of printing the plots to your system printer you can write the data obtained "
        "in the experiment to an ASCII file in order to use it later on.  To do this, choose the "
        "time scale, and click <Go> button.  The columns of the file give values of the "
        "following quantities: time, deflection angle, angular velocity, kinetic energy, "
        "potential energy, total energy. ";
    std::string HelpText = DefaultHelpText();
    // Check boxes of a program's own, in the client's pixels, each mirroring
    // the host's flag of its index (PrintHost::ExtraCheckFlag): set by the
    // load, stored by its Click and by Begin.
    struct ExtraCheck {
        std::string Name, Caption;
        int Left = 0, Top = 0, Width = 0, Height = 20;
    };
    std::vector<ExtraCheck> ExtraChecks;

    static std::string DefaultHelpText();
};

class PrintSet : public tk::Form, public PageSetup {
    Q_OBJECT
public:
    // The dialog owns its host and the job policy the host makes. printer:
    // nullptr uses the program's printer.
    explicit PrintSet(std::unique_ptr<PrintHost> host, PrintProfile profile = {},
                      tk::Printer* printer = nullptr);
    ~PrintSet() override;

    PrintHost& Host() { return *host_; }
    PrintJob& Job() { return *job_; }
    tk::Printer& Printer() { return *printer_; }
    const PrintProfile& Profile() const { return profile_; }

    // Loads the dialog on first use, shows it in its normal state in front
    // and re-initialises it. Without a printer the dialog stays hidden and
    // offers the data file instead.
    void ShowDialog();
    // Shown in its normal state, raised and activated, as it stands.
    void BringForward();
    // The views' Print command, once it has recorded the moment and the
    // frame of a new figure: tells the host (one Begin may draw it), then
    // ShowDialog.
    void ShowForPrint();
    bool Loaded() const { return loaded_; }
    // Closed with the window's close control: the owner makes a new dialog
    // (with the defaults) at the next use, once Begin is not running.
    bool Unloaded() const { return unloaded_; }
    // The load found a printer (a job that opens without one may lack it).
    bool PrinterFound() const { return printerFound_; }
    // Begin is running (a figure is drawn or the data file written).
    bool Busy() const { return job_->Busy(); }

    // ---- events -------------------------------------------------------------
    void Form_Load();
    void Form_Paint();           // the repaint's resets (run when shown)
    void Picture_Go_GotFocus();  // re-initialisation
    bool Form_QueryUnload();     // the window's close control
    void ConvertUnits();
    void LayoutPage();
    void Option_Click(int unit);  // 1 cm, 2 inch, 3 point, 4 pixel
    void Spin_Thickness_SpinUp();
    void Spin_Thickness_SpinDown();
    void Check_Header_Click();
    void Check_Caption_Click();
    void Check_Frame_Click();
    void Check_Values_Click();
    void Check_Write_Click();
    void Text_Caption_LostFocus();
    void Command_Print_Click();  // Begin
    void Command_End_Click();    // End Picture
    void Command_Eject_Click();
    void Command_Cancel_Click();
    void Picture_Link_GotFocus();  // as End Picture
    void Mnu_File_Click();
    void Mnu_Close_Click();
    void Mnu_Help_Click();

    // The four numeric boxes share one rule set.
    enum class NumBox { Width, Height, Margin, MarginB };
    tk::TextBox* BoxOf(NumBox b) const;
    void Numeric_GotFocus(NumBox b);
    void Numeric_KeyPress(NumBox b, int& key);
    void Numeric_Change(NumBox b, bool typed);
    void Numeric_LostFocus(NumBox b);
    void FilterNumericKey(int key);
    void TrackDecimalSign(const std::string& text);

    // ---- called by the job policies and by the host's figure procedures ----
    void PrintHeading();
    void PrintCaption();
    void PrintFigureFrame();
    // One tenth more of the progress bar in Picture_Go.
    void AdvanceProgress();
    // The bar in Picture_Go blue up to x (in the box's width), white beyond,
    // with the per cent centred on it, in white when whiteText.
    void ShowProgress(double x, tk::Integer percent, bool whiteText);
    // Picture_Go's colour and Label_Ready's text (nullptr hides it).
    static constexpr tk::Color kStateBlue = 0xFF0000;
    static constexpr tk::Color kStateGrey = 12632256;  // 0xC0C0C0
    static constexpr tk::Color kStateWhite = 0xFFFFFF;
    void ShowState(tk::Color back, const char* label);
    // The dialog shown as it stands (no re-initialisation), blue with
    // "Wait, please ..." and on the screen at once, while the caller holds
    // the busy pointer and lets the pending events run before a long step
    // (Eject's sheet, thrustlab's printed replay).
    void ShowWaiting();
    // Enabled with black text, or disabled with grey.
    void SetTextLook(QWidget* box, bool enabled);
    // The legend and the values line are offered and ticked.
    bool LegendChosen() const;
    bool ValuesChosen() const;
    // The printer document discarded: the next figure starts a new sheet.
    void DiscardSheet();
    // The question before a running job is cancelled; No brings the window
    // back to its normal state.
    bool ConfirmCancel();
    // The data file being written (DataFilePath) deleted, if it exists.
    void RemoveDataFile();

    // ---- controls ---------------------------------------------------------
    tk::Frame* Frame3D1;
    tk::CheckBox* Check_Header;
    tk::MultiLineTextBox* Text_Header;
    tk::CheckBox* Check_Caption;
    tk::MultiLineTextBox* Text_Caption;
    tk::CheckBox* Check_Legend;
    tk::CheckBox* Check_Values;
    tk::CheckBox* Check_Frame;
    tk::Frame* Frame3D2;
    tk::Label* Label_Scale;
    tk::Label* Label_Thickness;
    tk::SpinButton* Spin_Thickness;
    tk::Label* Label_Units;
    tk::OptionButton* Option_cm;
    tk::OptionButton* Option_inch;
    tk::OptionButton* Option_point;
    tk::OptionButton* Option_pixel;
    tk::Label* Label_Width;
    tk::TextBox* Text_Width;
    tk::Label* Label_maxX;
    tk::Label* Label_Height;
    tk::TextBox* Text_Height;
    tk::Label* Label_maxY;
    tk::Label* Label3;
    tk::TextBox* Text_Margin;
    tk::Label* Label4;
    tk::TextBox* Text_MarginB;
    tk::Label* Label2;
    tk::CheckBox* Check_Write;
    tk::CommandButton* Command_Print;
    tk::CommandButton* Command_End;
    tk::Picture* Picture_Go;
    tk::Label* Label_Ready;
    tk::Frame* Frame3D3;
    tk::CommandButton* Command_Eject;
    tk::CommandButton* Command_Cancel;
    QWidget* Picture_Link;
    std::vector<tk::CheckBox*> ExtraChecks;  // the profile's, in its order
    QAction* Mnu_File = nullptr;
    QAction* Mnu_Close;
    QAction* Mnu_Help;

    // ---- page-setup state besides PageSetup's ------------------------------
    std::string WidthText, HeightText, TopMarginText, BottomMarginText;
    std::string HeadingText, CaptionText;
    bool KeyAccepted = false;
    bool DecimalPresent = false;
    bool JustFocused = false;
    tk::Integer LastKey = 0;

    // ---- progress state -----------------------------------------------------
    tk::Integer ProgressBoxWidth = 0, ProgressBoxHeight = 0;
    tk::Integer ProgressStep = 0, ProgressX = 0, ProgressPercent = 0;

protected:
    void changeEvent(QEvent* e) override;

private:
    void BuildControls();
    void WireHandlers();
    // The extra check box of index i into the host's flag.
    void StoreExtraCheck(std::size_t i);
    void ApplyToolTips();
    bool ReadPrinterMetrics();
    void PrinterMissing();
    std::string& StoredText(NumBox b);
    void RestoreBox(NumBox b);

    std::unique_ptr<PrintHost> host_;
    std::unique_ptr<PrintJob> job_;
    PrintProfile profile_;
    tk::Printer* printer_;
    bool loaded_ = false;
    bool unloaded_ = false;
    bool minimisePending_ = false;
    bool printerFound_ = false;
};

}  // namespace orv
