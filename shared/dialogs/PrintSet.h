// The print dialog: page setup (units, figure size, margins, line thickness,
// heading and caption), the print job (Begin, End Picture, Eject, Cancel and
// Close) and the points at which the program that carries it plugs in its
// figure drawing and its trajectory writer (PrintHost).
#pragma once

#include <QAction>
#include <QPointer>
#include <map>
#include <memory>
#include <string>

#include "toolkit/Controls.h"
#include "toolkit/Forms.h"
#include "toolkit/Picture.h"
#include "toolkit/Printer.h"
#include "toolkit/basic.h"

namespace orv {

class PrintSet;

// What the dialog needs of its host program: the host's print flags (each
// host maps them onto its own module) and the procedures that draw the
// figure or write the data file. The drawing procedures get the dialog, whose
// page state (FigureLeftPx, FigureTopPx, FigureWidthPx, FigureHeightPx,
// SheetTopTwips, LineThickness, ...) and printer they use.
class PrintHost {
public:
    virtual ~PrintHost() = default;

    // ---- the host's variables ---------------------------------------------
    virtual bool& PrintingActive() = 0;       // the figure loop runs while set
    virtual bool& PagePending() = 0;          // a figure is on the sheet, not ejected
    virtual bool& WriteDataFile() = 0;        // Begin writes the data file instead
    virtual bool& PrintValues() = 0;          // the parameter line is printed
    virtual bool& ShowSettingsOnClose() = 0;
    virtual std::string& DataFilePath() = 0;  // the data file being written
    virtual long YearCount() const = 0;       // reached by the figure
    virtual long MonthCount() const = 0;
    virtual long TargetYear() const = 0;      // recorded by the view's Print command
    virtual long TargetMonth() const = 0;
    virtual long TargetTick() const = 0;
    virtual bool SoundsOn() const = 0;
    virtual bool DecimalComma() const = 0;    // the locale's decimal sign is ','

    // ---- the host's procedures, in the order Begin uses them --------------
    // Asks for a name and writes the whole data file while WriteDataFile
    // stays set. True when a file was written; false when the user gave no
    // name or the writing was cancelled.
    virtual bool WriteTrajectoryFile() = 0;
    // Closes the data file's channel (Cancel while it is written).
    virtual void CloseDataFile() = 0;
    virtual void PrintLegend(PrintSet& dlg) = 0;
    virtual void ScalePrintedFigure(PrintSet& dlg) = 0;
    // Puts the motion back to its initial conditions for the figure.
    virtual void RestartMotion() = 0;
    virtual void PrintInitialFigure(PrintSet& dlg) = 0;
    // Clears the collision flags and the month, tick and year counters.
    virtual void ClearRunCounters() = 0;
    // One tick of the figure; clears PrintingActive when it is complete.
    // Calls dlg.AdvanceProgress() and lets pending events run at least at
    // every tenth of the figure.
    virtual void PrintFigureTick(PrintSet& dlg) = 0;
    // The bodies' final symbols after the loop.
    virtual void PrintFinalSymbols(PrintSet& dlg) = 0;
    virtual void PrintValuesLine(PrintSet& dlg) = 0;
    // Clears the view-choice flags that named the figure's frame.
    virtual void ClearViewChoice() = 0;
    virtual void CheckViewChosen() = 0;
    virtual void ResetState() = 0;
    virtual void ShowSettingsPanel() = 0;

    // ---- a new figure -------------------------------------------------------
    // A view's Print command recorded a new moment (ShowForPrint).
    virtual void NotePrintRequested() {}
    // Asked by Begin before it starts a figure: false refuses the figure (the
    // host has told the user why) and leaves the dialog and the sheet as
    // they are.
    virtual bool MayBeginFigure() { return true; }
};

// Where the programs' dialogs differ: texts and the options they carry.
// The defaults are twinsun's.
struct PrintProfile {
    std::string WindowCaption = " Print Job";
    std::string DefaultHeading = "Twinsun";
    std::string DefaultCaption = "Fig. 1  Trajectory of a planet orbiting a double star";
    double DefaultMargin = 2.5;
    bool FrameAtLoad = true;         // the load sets PrintFrame
    bool DataFileOption = true;      // Check_Write and the File menu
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

    static std::string DefaultHelpText();
};

class PrintSet : public tk::Form {
    Q_OBJECT
public:
    // The dialog owns its host. printer: nullptr uses the program's printer.
    explicit PrintSet(std::unique_ptr<PrintHost> host, PrintProfile profile = {},
                      tk::Printer* printer = nullptr);
    ~PrintSet() override;

    PrintHost& Host() { return *host_; }
    tk::Printer& Printer() { return *printer_; }
    const PrintProfile& Profile() const { return profile_; }

    // Loads the dialog on first use, shows it in its normal state in front
    // and re-initialises it. Without a printer the dialog stays hidden and
    // offers the data file instead.
    void ShowDialog();
    // The views' Print command, once it has recorded the moment and the
    // frame of a new figure: tells the host (one Begin may draw it), then
    // ShowDialog.
    void ShowForPrint();
    bool Loaded() const { return loaded_; }
    // Closed with the window's close control: the owner makes a new dialog
    // (with the defaults) at the next use, once Begin is not running.
    bool Unloaded() const { return unloaded_; }
    // Begin is running (a figure is drawn or the data file written).
    bool Busy() const { return busy_; }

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

    // ---- called by Begin and by the host's figure procedures ---------------
    void PrintHeading();
    void PrintCaption();
    void PrintFigureFrame();
    // One tenth more of the progress bar in Picture_Go.
    void AdvanceProgress();

    // ---- controls ---------------------------------------------------------
    tk::Frame* Frame3D1;
    tk::CheckBox* Check_Header;
    tk::TextBox* Text_Header;
    tk::CheckBox* Check_Caption;
    tk::TextBox* Text_Caption;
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
    QAction* Mnu_File = nullptr;
    QAction* Mnu_Close;
    QAction* Mnu_Help;

    // ---- page-setup state ---------------------------------------------------
    tk::Integer UnitIndex = 1;
    tk::Integer TwipsPerUnit = 568;
    tk::Integer PrinterTwipsPerPixelX = 0, PrinterTwipsPerPixelY = 0;
    tk::Single PixelsPerUnitX = 0, PixelsPerUnitY = 0;
    tk::Integer PageWidthTwips = 0, PageHeightTwips = 0;
    tk::Single PageWidthUnits = 0;
    std::string WidthText, HeightText, TopMarginText, BottomMarginText;
    tk::Single FigureWidth = 0, FigureHeight = 0, TopMargin = 0, BottomMargin = 0;
    tk::Single SpaceLeft = 0;
    tk::Integer FigureWidthPx = 0, FigureHeightPx = 0;
    tk::Integer FigureLeftTwips = 0, FigureLeftPx = 0;
    tk::Integer SheetTopTwips = 0, FigureTopPx = 0;
    bool FirstFigureOnSheet = true;
    tk::Integer LineThickness = 2;
    tk::Integer PrintFrame = 1;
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
    void ApplyToolTips();
    bool ReadPrinterMetrics();
    void PrinterMissing();
    void SetUnitFactors();
    std::string& StoredText(NumBox b);
    void RestoreBox(NumBox b);
    void CancelOrClose();
    bool ConfirmCancel();
    void CancelJob();
    void RunJob();  // Begin's job, once it may start
    void CloseIdle();
    void DiscardSheet();
    void ShowState(tk::Color back, const char* label);
    void SetTextLook(tk::TextBox* box, bool enabled);
    long HeadingX(double textWidth) const;
    bool JobRunning() const;

    std::unique_ptr<PrintHost> host_;
    PrintProfile profile_;
    tk::Printer* printer_;
    bool loaded_ = false;
    bool unloaded_ = false;
    bool busy_ = false;
    bool writing_ = false;
    bool jobCancelled_ = false;
    bool minimisePending_ = false;
};

}  // namespace orv
