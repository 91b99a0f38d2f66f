// The print dialog's window, page setup and sheet; the job runs in the
// policy of shared/dialogs/PrintJob.cpp.
#include "shared/dialogs/PrintSet.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPalette>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "shared/dialogs/LiveJobProfile.h"
#include "shared/suite/KeyFilters.h"
#include "toolkit/platform.h"

namespace orv {

using tk::Integer;
using tk::Long;
using tk::Single;

namespace {

constexpr tk::Color kBlack = 0x000000;
constexpr tk::Color kWhite = 0xFFFFFF;
constexpr tk::Color kBlue = PrintSet::kStateBlue;
constexpr tk::Color kGrey = PrintSet::kStateGrey;

// Tested in Numeric_Change after the character has arrived: 123.45 fits, and a seventh character
// is taken back.
constexpr int kMaxBoxChars = 6;
// Lengths of the page arithmetic are 16-bit twips.
constexpr double kMaxLengthTwips = 32767;

// The toolkit keeps red in the lowest byte, so 0x0000FF becomes QColor(255, 0, 0).
QColor Q(tk::Color c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// Built once on first use and shared by all dialogs; ApplyToolTips copies it before laying the
// profile's own texts over it.
const std::map<std::string, std::string>& DefaultToolTips() {
    static const std::map<std::string, std::string> tips{
        {"Check_Header", " Heading printed at the page top "},
        {"Text_Header", " Text of the heading "},
        {"Check_Caption", " Caption printed under the figure "},
        {"Text_Caption", " Text of the caption "},
        {"Check_Legend", " Add legend to the figure "},
        {"Check_Values", " Print values of parameters under the figure "},
        {"Check_Frame", " Print frame around the figure "},
        {"Label_Scale", " Thickness of the trajectories (in points) "},
        {"Label_Thickness", " Thickness of the trajectories (in points) "},
        {"Spin_Thickness", " Increase/decrease thickness "},
        {"Label_Units", " Choose the units for the width and height "},
        {"Option_cm", " Centimeters "},
        {"Option_inch", " Inches "},
        {"Option_point", " Points "},
        {"Option_pixel", " Pixels "},
        {"Text_Width", " Width of the figure "},
        {"Text_Height", " Height of the figure "},
        {"Label3", " Margins "},
        {"Text_Margin", " Top margin of the page "},
        {"Text_MarginB", " Bottom margin of the page "},
        {"Check_Write", " Writing data to file instead of printing "},
        {"Command_Print", " Start drawing trajectories "},
        {"Command_End", " End drawing trajectories "},
        {"Command_Eject", " Send the figures to printer "},
        {"Command_Cancel", " Close the panel "},
    };
    return tips;
}

}  // namespace

std::string PrintProfile::DefaultHelpText() {
    const std::string lf2 = "\n\n";
    return "To print out the trajectories, enter the width and height of the figure and the "
           "margins (in the units you are accustomed to).  Choose also the thickness of lines (in "
           "pixels).  If you like, you can add a heading for the page and and/or a caption for "
           "the figure.  To do so, type the texts into the corresponding boxes.  You can add also "
           "a legend, and the values of parameters for the simulated system.   Then click the "
           "'Begin' button.  After the program has finished printing (caption 'Ready' appeared in "
           "the box), the image is stored in the computer's memory.  Now you can send it to the "
           "printer by clicking the 'Eject' button." +
           lf2 +
           "You can print several figures on the same sheet of paper.  When all the images are "
           "stored, send them to the printer by clicking the 'Eject' button. " +
           lf2 +
           "Instead of printing the trajectories to the printer you can write the data obtained "
           "in the simulation experiment to an ASCII file in order to use it later on.  To do "
           "this, check the box 'Write to ASCII file'. ";
}

// ---- construction -----------------------------------------------------------

PrintSet::PrintSet(std::unique_ptr<PrintHost> host, PrintProfile profile, tk::Printer* printer)
    : host_(std::move(host)), job_(host_->MakeJob()), profile_(std::move(profile)),
      printer_(printer ? printer : &tk::ThePrinter()) {
    // The order of these steps matters: the tooltips and the handlers are attached to controls
    // that BuildControls creates. The values in the boxes are set later, by Form_Load at the first
    // showing.
    SetCaption(profile_.WindowCaption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    BuildControls();
    ApplyToolTips();
    WireHandlers();
}

PrintSet::~PrintSet() = default;

void PrintSet::BuildControls() {
    // Each control is created whatever the profile says, and unwanted ones are hidden at the end,
    // so the other methods can use every pointer without asking the profile first.
    QWidget* c = Client();

    Frame3D1 = new tk::Frame("What to print:", c);
    // The heading and the caption boxes hold two lines each.
    tk::Place(Frame3D1, 8, 6, 292, 214);
    Check_Header = new tk::CheckBox("&Heading  (type it below):", Frame3D1);
    tk::Place(Check_Header, 10, 20, 272, 20);
    Text_Header = new tk::MultiLineTextBox(Frame3D1);
    tk::Place(Text_Header, 10, 42, 272, 44);
    Check_Caption = new tk::CheckBox("C&aption  (type it below):", Frame3D1);
    tk::Place(Check_Caption, 10, 90, 272, 20);
    Text_Caption = new tk::MultiLineTextBox(Frame3D1);
    tk::Place(Text_Caption, 10, 112, 272, 44);
    Check_Legend = new tk::CheckBox("Print &Legend", Frame3D1);
    tk::Place(Check_Legend, 10, 162, 130, 20);
    Check_Frame = new tk::CheckBox("&Frame", Frame3D1);
    tk::Place(Check_Frame, 150, 162, 130, 20);
    Check_Values = new tk::CheckBox("&Values of Parameters", Frame3D1);
    tk::Place(Check_Values, 10, 186, 272, 20);

    Check_Write = new tk::CheckBox("&Write data to ASCII file", c);
    tk::Place(Check_Write, 16, 226, 284, 20);

    Command_Print = new tk::CommandButton(profile_.BeginCaption, c);
    tk::Place(Command_Print, 8, 256, 92, 28);
    Command_End = new tk::CommandButton("&End Picture", c);
    tk::Place(Command_End, 106, 256, 100, 28);
    Picture_Go = new tk::Picture(c);
    tk::Place(Picture_Go, 212, 259, 88, 22);
    Picture_Go->SetAutoRedraw(true);
    // A child of Picture_Go and of the same size, so while it shows it covers the progress bar
    // drawn there; ShowState hides it to uncover the bar.
    Label_Ready = new tk::Label("Wait, please ...", Picture_Go);
    tk::Place(Label_Ready, 0, 0, 88, 22);
    Label_Ready->setAlignment(Qt::AlignCenter);
    Label_Ready->setWordWrap(false);
    {
        // A label does not paint its own background by default, so the blue appears only with the
        // auto fill switched on below.
        QPalette pal = Label_Ready->palette();
        pal.setColor(QPalette::WindowText, Q(kWhite));
        pal.setColor(QPalette::Window, Q(kBlue));
        Label_Ready->setPalette(pal);
        Label_Ready->setAutoFillBackground(true);
    }
    Label_Ready->hide();

    Frame3D2 = new tk::Frame("Scales and Setup", c);
    tk::Place(Frame3D2, 308, 6, 284, 212);
    Label_Scale = new tk::Label("Line thickness:", Frame3D2);
    tk::Place(Label_Scale, 10, 26, 96, 20);
    Label_Thickness = new tk::Label("2", Frame3D2);
    tk::Place(Label_Thickness, 108, 23, 28, 22);
    Label_Thickness->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label_Thickness->setAlignment(Qt::AlignCenter);
    Spin_Thickness = new tk::SpinButton(Frame3D2);
    tk::Place(Spin_Thickness, 138, 20, 18, 28);

    Label_Units = new tk::Label("Units:", Frame3D2);
    tk::Place(Label_Units, 10, 58, 44, 20);
    Option_cm = new tk::OptionButton("cm", Frame3D2);
    tk::Place(Option_cm, 54, 56, 50, 22);
    Option_inch = new tk::OptionButton("inch", Frame3D2);
    tk::Place(Option_inch, 104, 56, 54, 22);
    Option_point = new tk::OptionButton("point", Frame3D2);
    tk::Place(Option_point, 158, 56, 58, 22);
    Option_pixel = new tk::OptionButton("pixel", Frame3D2);
    tk::Place(Option_pixel, 216, 56, 62, 22);
    Option_cm->setChecked(true);

    Label_Width = new tk::Label("Width: ", Frame3D2);
    tk::Place(Label_Width, 10, 94, 56, 20);
    Text_Width = new tk::TextBox(Frame3D2);
    tk::Place(Text_Width, 66, 90, 64, 24);
    Label_maxX = new tk::Label("(max 15 cm)", Frame3D2);
    tk::Place(Label_maxX, 136, 94, 140, 20);
    Label_Height = new tk::Label("Height:", Frame3D2);
    tk::Place(Label_Height, 10, 126, 56, 20);
    Text_Height = new tk::TextBox(Frame3D2);
    tk::Place(Text_Height, 66, 122, 64, 24);
    Label_maxY = new tk::Label("(max 20 cm)", Frame3D2);
    tk::Place(Label_maxY, 136, 126, 140, 20);
    Label3 = new tk::Label("Margin:", Frame3D2);
    tk::Place(Label3, 10, 158, 56, 20);
    Text_Margin = new tk::TextBox(Frame3D2);
    tk::Place(Text_Margin, 66, 154, 64, 24);
    Label4 = new tk::Label("(top)", Frame3D2);
    tk::Place(Label4, 136, 158, 80, 20);
    Text_MarginB = new tk::TextBox(Frame3D2);
    tk::Place(Text_MarginB, 66, 182, 64, 24);
    Label2 = new tk::Label("{bottom)", Frame3D2);
    tk::Place(Label2, 136, 186, 80, 20);
    // Starting texts only; no handler is attached yet, and Form_Load replaces them with values
    // formatted from the profile.
    Text_Width->setText("12.0");
    Text_Height->setText("10.0");
    Text_Margin->setText("2.50");
    Text_MarginB->setText("2.50");

    Frame3D3 = new tk::Frame("'Confirm when all the figures are ready:", c);
    tk::Place(Frame3D3, 308, 222, 284, 64);
    Command_Eject = new tk::CommandButton("&Eject", Frame3D3);
    tk::Place(Command_Eject, 10, 26, 124, 28);
    Command_Cancel = new tk::CommandButton("&Cancel", Frame3D3);
    tk::Place(Command_Cancel, 150, 26, 124, 28);

    // The position in this list is the index handed to the host's ExtraCheckFlag, so the boxes
    // must keep the order of the profile's entries.
    for (const PrintProfile::ExtraCheck& e : profile_.ExtraChecks) {
        auto* box = new tk::CheckBox(e.Caption, c);
        box->setObjectName(QString::fromStdString(e.Name));
        tk::Place(box, e.Left, e.Top, e.Width, e.Height);
        ExtraChecks.push_back(box);
    }

    Picture_Link = new QWidget(c);
    tk::Place(Picture_Link, 0, 0, 1, 1);
    // Reached by the Tab key only. In the chain below it sits between End Picture and Eject, so
    // tabbing on from End Picture lands here and triggers the filter set in WireHandlers.
    Picture_Link->setFocusPolicy(Qt::TabFocus);

    // Focus follows the design's order; Picture_Go takes it when shown.
    Picture_Go->setFocusPolicy(Qt::NoFocus);
    // Each call places its second control right after its first, so the calls have to run in this
    // order to form one chain.
    QWidget::setTabOrder(Check_Header, Text_Header);
    QWidget::setTabOrder(Text_Header, Check_Caption);
    QWidget::setTabOrder(Check_Caption, Text_Caption);
    QWidget::setTabOrder(Text_Caption, Check_Legend);
    QWidget::setTabOrder(Check_Legend, Check_Frame);
    QWidget::setTabOrder(Check_Frame, Check_Values);
    QWidget::setTabOrder(Check_Values, Option_cm);
    QWidget::setTabOrder(Option_cm, Text_Width);
    QWidget::setTabOrder(Text_Width, Text_Height);
    QWidget::setTabOrder(Text_Height, Text_Margin);
    QWidget::setTabOrder(Text_Margin, Text_MarginB);
    QWidget::setTabOrder(Text_MarginB, Check_Write);
    QWidget::setTabOrder(Check_Write, Command_Print);
    QWidget::setTabOrder(Command_Print, Command_End);
    QWidget::setTabOrder(Command_End, Picture_Link);
    QWidget::setTabOrder(Picture_Link, Command_Eject);
    QWidget::setTabOrder(Command_Eject, Command_Cancel);

    if (!profile_.LegendOption) Check_Legend->hide();
    if (!profile_.ValuesOption) Check_Values->hide();
    if (!profile_.DataFileOption) Check_Write->hide();
    if (!profile_.EndButton) Command_End->hide();
    // A context of 0 means there is no help topic, and F1 is then left without a shortcut.
    if (profile_.HelpContext > 0) {
        auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
        f1->setContext(Qt::WindowShortcut);
        QObject::connect(f1, &QShortcut::activated, this,
                         [this] { tk::ShowHelpTopic(profile_.HelpContext); });
    }

    if (profile_.DataFileOption && profile_.FileMenu) Mnu_File = AddCommand("&File", [this] { Mnu_File_Click(); });
    Mnu_Close = AddCommand("Cl&ose", [this] { Mnu_Close_Click(); });
    Mnu_Help = AddCommand("&Help", [this] { Mnu_Help_Click(); });

    // The client area is fixed first, so that adjustSize can fit the window with its menu around
    // it; only then is the whole window locked at that size.
    c->setFixedSize(600, 294);
    adjustSize();
    setFixedSize(size());
}

void PrintSet::ApplyToolTips() {
    const std::map<std::string, QWidget*> controls{
        {"Check_Header", Check_Header},   {"Text_Header", Text_Header},
        {"Check_Caption", Check_Caption}, {"Text_Caption", Text_Caption},
        {"Check_Legend", Check_Legend},   {"Check_Values", Check_Values},
        {"Check_Frame", Check_Frame},     {"Label_Scale", Label_Scale},
        {"Label_Thickness", Label_Thickness}, {"Spin_Thickness", Spin_Thickness},
        {"Label_Units", Label_Units},     {"Option_cm", Option_cm},
        {"Option_inch", Option_inch},     {"Option_point", Option_point},
        {"Option_pixel", Option_pixel},   {"Text_Width", Text_Width},
        {"Text_Height", Text_Height},     {"Label3", Label3},
        {"Label4", Label4},               {"Label2", Label2},
        {"Text_Margin", Text_Margin},     {"Text_MarginB", Text_MarginB},
        {"Check_Write", Check_Write},     {"Command_Print", Command_Print},
        {"Command_End", Command_End},     {"Command_Eject", Command_Eject},
        {"Command_Cancel", Command_Cancel},
    };
    std::map<std::string, std::string> tips = DefaultToolTips();
    // The profile's text wins over the default of the same name; a name that matches no control
    // has no effect.
    for (const auto& [name, tip] : profile_.ToolTips) tips[name] = tip;
    for (const auto& [name, w] : controls) {
        auto it = tips.find(name);
        // Label4 and Label2 have no default text, so they get an empty tip unless the profile
        // names them.
        tk::SetToolTip(w, it != tips.end() ? it->second : std::string());
    }
}

void PrintSet::WireHandlers() {
    // The answer comes from the job's policy, which can keep the window loaded by returning false.
    QueryUnload = [this](tk::CloseReason) { return Form_QueryUnload(); };
    Unload = [this] { unloaded_ = true; };

    Option_cm->Click = [this] { Option_Click(1); };
    Option_inch->Click = [this] { Option_Click(2); };
    Option_point->Click = [this] { Option_Click(3); };
    Option_pixel->Click = [this] { Option_Click(4); };
    Spin_Thickness->SpinUp = [this] { Spin_Thickness_SpinUp(); };
    Spin_Thickness->SpinDown = [this] { Spin_Thickness_SpinDown(); };
    Check_Header->Click = [this] { Check_Header_Click(); };
    Check_Caption->Click = [this] { Check_Caption_Click(); };
    Check_Frame->Click = [this] { Check_Frame_Click(); };
    Check_Values->Click = [this] { Check_Values_Click(); };
    Check_Write->Click = [this] { Check_Write_Click(); };
    for (std::size_t i = 0; i < ExtraChecks.size(); ++i)
        ExtraChecks[i]->Click = [this, i] { StoreExtraCheck(i); };
    Text_Caption->LostFocus = [this] { Text_Caption_LostFocus(); };
    Command_Print->Click = [this] { Command_Print_Click(); };
    Command_End->Click = [this] { Command_End_Click(); };
    Command_Eject->Click = [this] { Command_Eject_Click(); };
    Command_Cancel->Click = [this] { Command_Cancel_Click(); };

    // The four boxes share one set of handlers. The box's tag is captured by value, and BoxOf and
    // StoredText turn it back into the control and its last good text.
    for (NumBox b : {NumBox::Width, NumBox::Height, NumBox::Margin, NumBox::MarginB}) {
        tk::TextBox* t = BoxOf(b);
        t->GotFocus = [this, b] { Numeric_GotFocus(b); };
        t->KeyPress = [this, b](int& key) { Numeric_KeyPress(b, key); };
        t->Change = [this, b](bool typed) { Numeric_Change(b, typed); };
        t->LostFocus = [this, b] { Numeric_LostFocus(b); };
    }

    // Picture_Link: its focus acts as End Picture while a job runs. Only a
    // focus the user moves there counts: the focus it keeps when Begin is
    // disabled comes back with every message box closed and every return
    // to the window, and would ask again and again.
    class LinkFocus : public QObject {
    public:
        // The dialog is the filter's parent, so the filter is destroyed with it and dlg_ stays
        // valid as long as events arrive.
        explicit LinkFocus(PrintSet* dlg) : QObject(dlg), dlg_(dlg) {}
        bool eventFilter(QObject*, QEvent* e) override {
            // End Picture is enabled only while there is a figure to end, so at other times
            // passing through with Tab does nothing.
            if (e->type() != QEvent::FocusIn || !dlg_->Command_End->isEnabled()) return false;
            const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
            // The click is queued with a zero timer, so the policy, which may open a message box,
            // runs after the focus change is complete. The dialog is the timer's context, which
            // drops the call if the dialog is destroyed first.
            if (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason ||
                why == Qt::MouseFocusReason)
                QTimer::singleShot(0, dlg_, [d = dlg_] { d->Command_End_Click(); });
            // False lets the widget receive the event as usual; the filter only watches.
            return false;
        }
    private:
        PrintSet* dlg_;
    };
    Picture_Link->installEventFilter(new LinkFocus(this));
}

// ---- showing, load, repaint and re-initialisation ---------------------------

void PrintSet::ShowDialog() {
    // While a job runs neither the load nor the reset below may happen, as both would disturb its
    // buttons and page state; the window is only brought forward.
    if (!Busy()) {
        if (!loaded_) Form_Load();
        // Form_Load leaves loaded_ false when it gives up for want of a printer. Nothing is shown
        // then, and the next call tries the load again.
        if (!loaded_) return;
    }
    BringForward();
    if (Busy()) return;
    Form_Paint();
    Picture_Go->setFocus(Qt::OtherFocusReason);
    // Called directly, because WireHandlers attaches nothing to this picture's focus. It follows
    // Form_Paint, and the page layout it does needs the loaded values.
    Picture_Go_GotFocus();
}

void PrintSet::BringForward() {
    SetState(tk::WindowState::Normal);
    show();
    raise();
    activateWindow();
}

void PrintSet::ShowForPrint() {
    // A request that arrives during a job is not passed to the host; the running job just comes to
    // the front.
    if (!Busy()) host_->NotePrintRequested();
    ShowDialog();
}

bool PrintSet::ReadPrinterMetrics() {
    try {
        printer_->ScaleDefault();
        // The width is reduced by 160 twips before it is clamped: 11906 gives 11746, and anything
        // above 32927 is held at 32767.
        PageWidthTwips = ToInteger(long(printer_->Width()) - 160);
        PageHeightTwips = ToInteger(long(printer_->Height()) - 160);
        PrinterTwipsPerPixelX = tk::CInt(printer_->TwipsPerPixelX());
        PrinterTwipsPerPixelY = tk::CInt(printer_->TwipsPerPixelY());
        printer_->SetScaleMode(tk::PrinterScale::Pixels);
        printer_->ForeColor = kBlack;
        printer_->FillColor = kWhite;
    } catch (const tk::PrinterError&) {
        // Fields read before the failure keep their new values, so callers must go by the result,
        // kept in printerFound_, and not by the fields.
        return false;
    }
    // A printer whose pixels are finer than a twip is no printer to lay out on.
    return PrinterTwipsPerPixelX > 0 && PrinterTwipsPerPixelY > 0 && PageWidthTwips > 0 &&
           PageHeightTwips > 0;
}

void PrintSet::Form_Load() {
    tk::BusyPointer pointer;
    // ShowProgress draws within this size, so it is taken from the finished layout before any job
    // can start.
    ProgressBoxWidth = ToInteger(Picture_Go->width());
    ProgressBoxHeight = ToInteger(Picture_Go->height());

    const double margin = profile_.DefaultMargin;
    // The defaults are turned into box text and parsed back below, so the figure starts with just
    // what the boxes show; value_or covers a text that does not parse.
    WidthText = tk::Format(12, "#0.0#");
    HeightText = tk::Format(10, "#0.0#");
    TopMarginText = tk::Format(margin, "#0.0#");
    BottomMarginText = tk::Format(margin, "#0.0#");
    Text_Width->SetText(WidthText);
    Text_Height->SetText(HeightText);
    Text_Margin->SetText(TopMarginText);
    Text_MarginB->SetText(BottomMarginText);
    Command_Cancel->SetCaption(profile_.CancelCaption);
    FigureWidth = Single(tk::ParseLocaleNumber(WidthText).value_or(12));
    FigureHeight = Single(tk::ParseLocaleNumber(HeightText).value_or(10));
    TopMargin = Single(tk::ParseLocaleNumber(TopMarginText).value_or(margin));
    BottomMargin = Single(tk::ParseLocaleNumber(BottomMarginText).value_or(margin));
    UnitIndex = 1;
    Option_cm->SetValue(true);

    Check_Header->SetValue(1);
    Check_Caption->SetValue(1);
    HeadingText = profile_.DefaultHeading;
    CaptionText = profile_.DefaultCaption;
    SetTextLook(Text_Header, true);
    Text_Header->SetText(HeadingText);
    Text_Caption->SetText(CaptionText);
    LineThickness = 2;
    Label_Thickness->SetCaption("2");
    FirstFigureOnSheet = true;
    Check_Values->SetValue(host_->PrintValues() ? 1 : 0);
    // A null flag means the host keeps no state for this box, and its tick is left alone.
    for (std::size_t i = 0; i < ExtraChecks.size(); ++i)
        if (const bool* flag = host_->ExtraCheckFlag(int(i))) ExtraChecks[i]->SetValue(*flag ? 1 : 0);

    // Every later step that needs page measures asks this flag: the layout here and in
    // Picture_Go_GotFocus, and the start of a figure in Command_Print_Click.
    printerFound_ = ReadPrinterMetrics();
    if (!printerFound_) {
        if (!job_->LoadsWithoutPrinter()) {
            PrinterMissing();
            // Leaves before loaded_ is set, so ShowDialog stops and a later request goes through
            // the whole load again.
            return;
        }
        // The message once; the load goes on without the printer's steps,
        // so the dialog opens with its defaults and the data-file option.
        if (!profile_.PrinterMissingAsks)
            tk::MsgBox(profile_.PrinterMissingText, tk::vbCritical, "Printer Job");
        else if (tk::MsgBox(profile_.PrinterMissingText, tk::vbOKCancel + tk::vbCritical,
                            "Printer Job") == tk::vbOK)
            Check_Write->SetValue(1);
    }

    Check_Frame->SetValue(profile_.FrameAtLoad ? 1 : 0);
    // A chosen frame has two nonzero values: 1 from the load and -1 from Check_Frame_Click.
    PrintFrame = profile_.FrameAtLoad ? 1 : 0;
    // Matches the centimetres chosen above, and is needed here because SetUnitFactors is skipped
    // without a printer while Numeric_LostFocus still multiplies by it.
    TwipsPerUnit = 568;
    if (printerFound_) {
        // Must come before LayoutPage, which turns the sizes into pixels with the factors set
        // here.
        SetUnitFactors();
        LayoutPage();
    }

    ShowState(kGrey, nullptr);
    Command_Print->setEnabled(true);
    Command_End->setEnabled(false);
    Command_Eject->setEnabled(false);
    SetTextLook(Text_Margin, true);
    // Without a printer the tick stays, since the user may just have accepted the data file in the
    // message above.
    if (printerFound_) Check_Write->SetValue(0);
    host_->PlaceDialog(*this);
    // Set last, so that only a load that ran to its end counts.
    loaded_ = true;
}

void PrintSet::PrinterMissing() {
    hide();
    // The data file is offered only if the profile both supports it and wants the question;
    // otherwise the user is just told, and the dialog stays closed.
    if (!profile_.DataFileOption || !profile_.PrinterMissingAsks) {
        tk::MsgBox("Your system printer not detected.", tk::vbCritical, "Printer Job");
        return;
    }
    const int answer =
        tk::MsgBox(profile_.PrinterMissingText, tk::vbOKCancel + tk::vbCritical, "Printer Job");
    // The policy takes over from here although the dialog is not loaded; on Cancel nothing further
    // happens.
    if (answer == tk::vbOK) job_->WithoutPrinter(*this);
}

void PrintSet::Form_Paint() {
    ShowState(kGrey, nullptr);
    Command_Print->setEnabled(true);
    // The host's flag is the master copy: it may have changed since the last showing, so the tick
    // is renewed from it.
    Check_Values->SetValue(host_->PrintValues() ? 1 : 0);
    Command_End->setEnabled(false);
    // Eject stays available while figures from earlier jobs still wait on the sheet.
    if (!host_->PagePending()) Command_Eject->setEnabled(false);
    printer_->FillStyle = tk::FillStyle::Solid;
    printer_->FillColor = kWhite;
    host_->Repainted(*this);
}

void PrintSet::Picture_Go_GotFocus() {
    // Without a printer there is no page to lay out, and the data file the
    // load offered stays chosen.
    if (printerFound_) {
        // ConvertUnits writes the current sizes into the boxes and LayoutPage reads them from
        // there, so the two have to run in this order.
        ConvertUnits();
        LayoutPage();
    }
    ShowState(kGrey, nullptr);
    Command_Print->setEnabled(true);
    Command_End->setEnabled(false);
    // The top margin places only the first figure of a sheet, so its box is greyed once the sheet
    // holds one.
    SetTextLook(Text_Margin, FirstFigureOnSheet);
    Check_Legend->setEnabled(job_->LegendAvailable(*this));
    if (printerFound_) Check_Write->SetValue(0);
}

void PrintSet::ShowState(tk::Color back, const char* label) {
    // A null label hides the text and leaves the bare colour, on which ShowProgress can draw.
    Picture_Go->SetBackColor(back);
    if (label) {
        Label_Ready->SetCaption(label);
        Label_Ready->show();
        Label_Ready->raise();
    } else {
        Label_Ready->hide();
    }
}

void PrintSet::ShowWaiting() {
    if (!isVisible()) show();
    ShowState(kBlue, "Wait, please ...");
    // Painted at once, because the callers go on with long work before the event loop would get
    // round to it.
    PaintNow();
}

void PrintSet::SetTextLook(QWidget* box, bool enabled) {
    box->setEnabled(enabled);
    QPalette pal = box->palette();
    const QColor text = Q(enabled ? kBlack : kGrey);
    // The colour is set for all three states; otherwise Qt would use its own colour for a disabled
    // box.
    pal.setColor(QPalette::Active, QPalette::Text, text);
    pal.setColor(QPalette::Inactive, QPalette::Text, text);
    pal.setColor(QPalette::Disabled, QPalette::Text, text);
    box->setPalette(pal);
}

// ---- units and page layout ------------------------------------------------------

void PrintSet::ConvertUnits() {
    // Must run first: it sets the factors by which the lengths below are divided, and rescales the
    // margins.
    SwitchUnit();
    const char* fmt = UnitIndex == 4 ? "####0" : "###0.0#";
    // The size is worked back from the stored pixels, not from the typed text: 3408 pixels at 284
    // per cm read 12.0, and at 720 per inch 4.73. FigureWidth and FigureHeight stay in the old
    // unit until LayoutPage reads the boxes.
    Text_Width->SetText(tk::Format(Single(FigureWidthPx) / PixelsPerUnitX, fmt));
    Text_Height->SetText(tk::Format(Single(FigureHeightPx) / PixelsPerUnitY, fmt));
    Text_Margin->SetText(tk::Format(TopMargin, fmt));
    Text_MarginB->SetText(tk::Format(BottomMargin, fmt));
    Label_maxX->SetCaption("max " + tk::Format(PageWidthUnits, fmt));
    Label_maxY->SetCaption("max " + tk::Format(SpaceLeft, fmt));
}

void PrintSet::LayoutPage() {
    // The boxes are the input of the layout: their texts are read, PlaceFigure computes the
    // pixels, and the sizes go back into the boxes at the end.
    WidthText = Text_Width->Text();
    HeightText = Text_Height->Text();
    TopMarginText = Text_Margin->Text();
    BottomMarginText = Text_MarginB->Text();
    // A text that is no number keeps the last value (its box says so when left).
    auto read = [](const std::string& s, Single old) {
        const auto v = tk::ParseLocaleNumber(s);
        return v ? Single(*v) : old;
    };
    FigureWidth = read(WidthText, FigureWidth);
    FigureHeight = read(HeightText, FigureHeight);
    TopMargin = read(TopMarginText, TopMargin);
    BottomMargin = read(BottomMarginText, BottomMargin);

    // The top margin counts only on a fresh sheet.
    Text_Margin->setEnabled(FirstFigureOnSheet);
    // PlaceFigure has already stored the new size and place when it reports no room; only the
    // update of the boxes and limits is skipped.
    if (!PlaceFigure()) {
        tk::MsgBox("No space for the next plot on the sheet!", tk::vbCritical, "Print Setup");
        return;
    }
    const bool px = UnitIndex == 4;
    const char* fmt = px ? "####0" : "###0.0#";
    // Written back from whole pixels, so the box shows the size the figure will really have, which
    // can differ slightly from the one typed.
    Text_Width->SetText(tk::Format(Single(FigureWidthPx) / PixelsPerUnitX, fmt));
    Text_Height->SetText(tk::Format(Single(FigureHeightPx) / PixelsPerUnitY, fmt));
    Label_maxY->SetCaption("max " + tk::Format(SpaceLeft, fmt));
    Label_maxX->SetCaption("max " + tk::Format(PageWidthUnits, px ? "###0" : "###0.0#"));
}

void PrintSet::Option_Click(int unit) {
    // Only the index changes here. TwipsPerUnit still belongs to the old unit, and SwitchUnit
    // relies on that to rescale the margins.
    UnitIndex = Integer(unit);
    ConvertUnits();
}

void PrintSet::Spin_Thickness_SpinUp() {
    // Together with SpinDown this keeps the thickness from 1 to 4: at 4 this step does nothing, as
    // does the one down at 1.
    if (LineThickness <= 3) ++LineThickness;
    Label_Thickness->SetCaption(std::to_string(LineThickness));
    // Asked after the new thickness is stored, so the policy can judge by it.
    Check_Legend->setEnabled(job_->LegendAvailable(*this));
}

void PrintSet::Spin_Thickness_SpinDown() {
    if (LineThickness >= 2) --LineThickness;
    Label_Thickness->SetCaption(std::to_string(LineThickness));
    Check_Legend->setEnabled(job_->LegendAvailable(*this));
}

void PrintSet::Check_Header_Click() { SetTextLook(Text_Header, Check_Header->Value() != 0); }
void PrintSet::Check_Caption_Click() { SetTextLook(Text_Caption, Check_Caption->Value() != 0); }
void PrintSet::Check_Frame_Click() { PrintFrame = Check_Frame->Value() ? -1 : 0; }
// PrintValues gives a reference, so the tick is written straight into the host's setting, from
// which Form_Paint renews the box.
void PrintSet::Check_Values_Click() { host_->PrintValues() = Check_Values->Value() != 0; }
// Command_Print_Click reads this flag to decide whether a printer is needed at all.
void PrintSet::Check_Write_Click() { host_->WriteDataFile() = Check_Write->Value() != 0; }

void PrintSet::Text_Caption_LostFocus() {
    // Puts the text width in printer pixels, the unit of the page width it is compared with.
    printer_->SetScaleMode(tk::PrinterScale::Pixels);
    const double w = printer_->TextWidth(Text_Caption->Text());
    const long pagePx = tk::IDiv(PageWidthTwips, std::max<Integer>(1, PrinterTwipsPerPixelX));
    // A page of 5500 pixels allows 8250 before the warning. More than one page width is let
    // through here because PrintCaptionLine may still reduce the font. OK returns to the box, and
    // Cancel keeps the long text.
    if (w > 1.5 * double(pagePx)) {
        const int a = tk::MsgBox("Caption too long!", tk::vbOKCancel + tk::vbExclamation, "Caption");
        if (a == tk::vbOK) Text_Caption->SetFocus();
    }
}

// ---- the numeric boxes ----------------------------------------------------------

tk::TextBox* PrintSet::BoxOf(NumBox b) const {
    switch (b) {
    case NumBox::Width: return Text_Width;
    case NumBox::Height: return Text_Height;
    case NumBox::Margin: return Text_Margin;
    case NumBox::MarginB: return Text_MarginB;
    }
    return Text_Width;
}

// Has to pair each box with its text just as BoxOf pairs it with its control; a new NumBox value
// needs a case in both. The reference lets callers replace the stored text.
std::string& PrintSet::StoredText(NumBox b) {
    switch (b) {
    case NumBox::Width: return WidthText;
    case NumBox::Height: return HeightText;
    case NumBox::Margin: return TopMarginText;
    case NumBox::MarginB: return BottomMarginText;
    }
    return WidthText;
}

void PrintSet::Numeric_GotFocus(NumBox) {
    // A change that arrives before any key, such as a paste with the mouse, thus counts as
    // accepted.
    KeyAccepted = true;
    JustFocused = true;
}

void PrintSet::Numeric_KeyPress(NumBox b, int& key) {
    tk::TextBox* box = BoxOf(b);
    LastKey = ToInteger(key);
    // The first digit typed with the caret at the start replaces the old number. Any other first
    // key leaves the text, and since JustFocused is cleared next, so do the digits after it.
    if (JustFocused && box->SelStart() == 0 && key >= '0' && key <= '9') box->SetText("");
    JustFocused = false;
    if (key == 13) {
        // Enter has the same effect as leaving the box: the value is checked and the page laid out
        // again.
        Numeric_LostFocus(b);
    } else {
        // Judged on the text the key leaves once it replaces the selection;
        // the change that follows tracks the sign again.
        if (box->SelLength() > 0) {
            // With the ".5" of "12.5" selected, "12" remains, so a new decimal point is allowed
            // although the box still shows the old one.
            std::string rest = box->Text();
            rest.erase(std::size_t(box->SelStart()), std::size_t(box->SelLength()));
            TrackDecimalSign(rest);
        }
        // The key itself is not swallowed. The verdict is kept in KeyAccepted, and Numeric_Change
        // takes the character out again if it was refused.
        FilterNumericKey(key);
    }
}

void PrintSet::FilterNumericKey(int key) {
    // The locale's decimal sign, once; the other sign and every other key
    // are refused without a message.
    const orv::KeyVerdict v = orv::NumberKey(key, host_->DecimalComma(), DecimalPresent);
    if (v == orv::KeyVerdict::SecondDecimalSign)
        tk::MsgBox("The decimal delimiter already present!", tk::vbExclamation, "Warning!");
    // Every verdict but Pass refuses the key; only a second decimal sign is also explained to the
    // user.
    KeyAccepted = v == orv::KeyVerdict::Pass;
}

void PrintSet::TrackDecimalSign(const std::string& text) {
    // Follows the same host setting as the key filter, so that both look for the same sign.
    const char sign = host_->DecimalComma() ? ',' : '.';
    DecimalPresent = text.find(sign) != std::string::npos;
}

void PrintSet::RestoreBox(NumBox b) {
    tk::TextBox* box = BoxOf(b);
    // Taken before SetText can move it. The refused character had pushed the caret one place on,
    // so it goes back by one: an x typed after "12" in "12.5" leaves it at 3, and it returns to 2.
    const int caret = box->cursorPosition();
    // A copy, because setting the box's text can bring Numeric_Change to write to the stored
    // string during the call.
    const std::string stored = StoredText(b);
    box->SetText(stored);
    box->setCursorPosition(caret > 0 ? caret - 1 : 0);
}

void PrintSet::Numeric_Change(NumBox b, bool typed) {
    tk::TextBox* box = BoxOf(b);
    std::string& stored = StoredText(b);
    // Text set by the program is stored without the key or length checks; this keeps the stored
    // text and the sign flag in step with what LayoutPage and ConvertUnits write.
    if (!typed) {
        stored = box->Text();
        TrackDecimalSign(stored);
        return;
    }
    if (KeyAccepted) {
        if (box->text().size() > kMaxBoxChars) {
            if (host_->SoundsOn()) QApplication::beep();
            // The box holds the previous text again after this, so the lines below store that and
            // not the overlong one.
            RestoreBox(b);
        }
        stored = box->Text();
        TrackDecimalSign(stored);
    } else {
        RestoreBox(b);
    }
}

void PrintSet::Numeric_LostFocus(NumBox b) {
    // Runs on leaving the box and on Enter. The checks go from no number, through too long for 16
    // bits, to beyond the paper; only a value that passes them or is confirmed reaches the layout.
    tk::TextBox* box = BoxOf(b);
    const std::string text = box->Text();
    const auto value = tk::ParseLocaleNumber(text);
    if (!value) {
        tk::MsgBox("You should input some value in the box!", tk::vbCritical, "Print Setup");
        box->SetFocus();
        if (b != NumBox::Width) box->SetText(StoredText(b));
        return;
    }
    // In centimetres the limit lies near 57.69: 57.6 gives 32716.8 twips and passes, while 57.7
    // gives 32773.6 and is refused.
    const double v = *value;
    // Lengths beyond 16-bit twips would overflow the page arithmetic.
    if (std::abs(v) * double(std::max<Integer>(1, TwipsPerUnit)) > kMaxLengthTwips) {
        tk::MsgBox("This value is too large for the page.", tk::vbCritical, "Print Setup");
        box->SetFocus();
        return;
    }
    // The width is compared with the page in twips. The height and both margins are compared with
    // SpaceLeft, which is already in the chosen unit.
    const bool beyond = b == NumBox::Width ? v * double(TwipsPerUnit) > double(PageWidthTwips)
                                           : v > double(SpaceLeft);
    if (beyond) {
        const std::string msg = b == NumBox::Width
                                    ? "This value is beyond the limit.  Proceed anyhow?"
                                    : "Not sufficient space on the paper sheet. Proceed anyhow?";
        // Yes goes on to the layout, No returns to the box for another value, and Cancel leaves
        // the box as typed without a new layout.
        const int a = tk::MsgBox(msg, tk::vbYesNoCancel + tk::vbCritical, "Print Setup");
        if (a == tk::vbNo) {
            box->SetFocus();
            return;
        }
        if (a == tk::vbCancel) return;
    }
    StoredText(b) = text;
    // A margin of zero or less is stored but starts no layout and gives no message; a width or
    // height of zero or less sends the user back to the box.
    if (v > 0) {
        LayoutPage();
    } else if (b == NumBox::Width || b == NumBox::Height) {
        tk::MsgBox("You should input some nonzero value in the box!", tk::vbCritical,
                   "Print Setup");
        box->SetFocus();
    }
}

void PrintSet::StoreExtraCheck(std::size_t i) {
    // The counterpart of the loop in Form_Load; a box for which the host has no flag is skipped.
    if (bool* flag = host_->ExtraCheckFlag(int(i))) *flag = ExtraChecks[i]->Value() != 0;
}

// ---- the print job: Begin, End Picture and Cancel in the host's policy --------------

void PrintSet::Command_Print_Click() {
    // Begin may let events run while it draws, so a second click can arrive before the first has
    // returned.
    if (Busy()) return;
    // The host's check flags first: it may refuse the figure by them.
    for (std::size_t i = 0; i < ExtraChecks.size(); ++i) StoreExtraCheck(i);
    // Writing a data file needs neither a printer nor the host's leave for a figure, so both tests
    // are passed over.
    if (!host_->WriteDataFile()) {
        if (!printerFound_) {
            tk::MsgBox("Your system printer not detected.", tk::vbCritical, "Printer Job");
            return;
        }
        if (!host_->MayBeginFigure()) return;
    }
    job_->Begin(*this);
}

// The profile is asked as well, so a hidden box never counts as chosen, whatever its tick.
bool PrintSet::LegendChosen() const { return profile_.LegendOption && Check_Legend->Value(); }
bool PrintSet::ValuesChosen() const { return profile_.ValuesOption && Check_Values->Value(); }

void PrintSet::PrintHeading() {
    tk::Printer& p = *printer_;
    HeadingText = Text_Header->Text();
    // The scale and the font are set before the measuring, as the width below must be in pixels
    // and in the heading's own size.
    p.SetScaleMode(tk::PrinterScale::Pixels);
    p.SetFontName(profile_.HeadingFont);
    p.SetFontSize(profile_.HeadingSize);
    p.SetFontBold(false);
    const double w = p.TextWidth(HeadingText);
    // Centred over the figure, so the page has to be laid out before the heading is printed.
    const long x = PageOf(*this).CentredX(w);
    // On a sheet that already holds a figure the heading is set 400 twips lower, which is 200 rows
    // at 2 twips per pixel.
    if (!FirstFigureOnSheet) SetTopPx(long(FigureTopPx) + tk::IDiv(400, TwipsPerPixelY()));
    if (!HeadingText.empty()) {
        p.CurrentX = double(x);
        p.CurrentY = double(FigureTopPx);
        p.Print(HeadingText);
        // Makes room below the heading for the figure; an empty heading takes no space.
        MoveTopTwips(1000);
    }
    p.SetFontSize(10);
}

void PrintSet::PrintCaption() {
    CaptionText = Text_Caption->Text();
    printer_->SetScaleMode(tk::PrinterScale::Pixels);
    // A copy, so that the adjustments below do not reach the profile.
    CaptionRule rule = profile_.Caption;
    // The profile's own limit and smallest size apply only to this fit; the half-page fit does not
    // use a number of figure widths, and keeps the rule's sizes.
    if (rule.sizes.fit == TextFit::FigureWidths) {
        rule.sizes.figureWidths = profile_.CaptionWidthLimit;
        rule.sizes.smallest = profile_.CaptionSmallestSize;
    }
    PrintCaptionLine(*printer_, *this, rule, CaptionText,
                     Check_Caption->Value() && !CaptionText.empty(), ValuesChosen());
}

void PrintSet::PrintFigureFrame() {
    printer_->SetScaleMode(tk::PrinterScale::Pixels);
    PrintFrameBox(*printer_, *this, PenWidth::LessOne, false);
    printer_->FillStyle = tk::FillStyle::Solid;
}

void PrintSet::AdvanceProgress() {
    // One call stands for a tenth of the figure: the bar grows by ProgressStep and the number by
    // 10. From 60 percent the blue has passed the middle of the box, so the text on it turns
    // white.
    ProgressX = ToInteger(long(ProgressX) + ProgressStep);
    ProgressPercent = ToInteger(long(ProgressPercent) + 10);
    ShowProgress(ProgressX, ProgressPercent, ProgressPercent >= 60);
}

void PrintSet::ShowProgress(double x, Integer percent, bool whiteText) {
    tk::Picture& g = *Picture_Go;
    // The two fills cover the whole box, white to the right of x and blue to the left, and so wipe
    // out the previous percentage before the new one is printed.
    g.Line(x, 0, ProgressBoxWidth, ProgressBoxHeight, kWhite, tk::BoxMode::BoxFilled);
    g.Line(0, 0, x, ProgressBoxHeight, kBlue, tk::BoxMode::BoxFilled);
    // When whiteText is false the colour is left as it was, so once white it stays white for the
    // calls that follow.
    if (whiteText) g.ForeColor = kWhite;
    const std::string text = tk::StrSingle(Single(percent)) + "%";
    // In a box 88 wide a text 24 wide starts at 44 - 12 = 32.
    g.CurrentX = double(tk::IDiv(ProgressBoxWidth, 2) - tk::IDiv(tk::CLng(g.TextWidth(text)), 2));
    g.CurrentY = double(tk::TwipsToPixelsY(50));
    g.Print(text);
}

void PrintSet::Command_End_Click() { job_->EndPicture(*this); }

void PrintSet::Picture_Link_GotFocus() { Command_End_Click(); }

void PrintSet::Command_Eject_Click() {
    // The policy comes first because Eject can also mean closing an open data file, which has
    // nothing to do with the sheet.
    if (job_->EjectHandled(*this)) return;
    PrintHost& h = *host_;
    // With no figure on the sheet there is nothing to send, and the click only applies the setup
    // again.
    if (FirstFigureOnSheet) {
        LayoutPage();
        return;
    }
    if (!h.PagePending()) return;
    tk::BusyPointer pointer;
    ShowWaiting();
    // Lets waiting events, repaints among them, be handled before the printer calls hold up the
    // window.
    tk::DoEvents();
    printer_->NewPage();
    // An empty text means success. After an error the message is shown and the state is reset all
    // the same, so the sheet counts as gone either way.
    const std::string err = printer_->EndDoc();
    if (!err.empty())
        tk::MsgBox(err + "\n" + "There was a problem printing to your system printer!",
                   tk::vbExclamation, "Print Job");
    ShowState(kGrey, nullptr);
    Command_Print->setEnabled(true);
    Command_Eject->setEnabled(false);
    // Has to be set before LayoutPage below, so that the top margin places the next figure again
    // instead of the old running top.
    FirstFigureOnSheet = true;
    h.PagePending() = false;
    SetTextLook(Text_Margin, true);
    SetTextLook(Text_MarginB, true);
    LayoutPage();
    // Told last, when the dialog is already set up for a new sheet.
    job_->Ejected(*this);
}

// ---- cancel and close ---------------------------------------------------------------

void PrintSet::Command_Cancel_Click() { job_->CancelOrClose(*this); }
// The menu and the Cancel button take the same way, so the policy cannot tell them apart.
void PrintSet::Mnu_Close_Click() { job_->CancelOrClose(*this); }

bool PrintSet::Form_QueryUnload() { return job_->QueryUnload(*this); }

bool PrintSet::ConfirmCancel() {
    const int a = tk::MsgBox("Do you really mean to cancel printing the trajectory?",
                             tk::vbYesNo + tk::vbQuestion, "Print job");
    if (a == tk::vbYes) return true;
    // The question may have come from minimising the window, so a No brings it back to its normal
    // state for the job to go on in view.
    SetState(tk::WindowState::Normal);
    if (!isVisible()) show();
    return false;
}

void PrintSet::DiscardSheet() {
    // Drops the whole document, including figures finished earlier on the same sheet, which is why
    // the page state is reset to an empty one.
    printer_->KillDoc();
    // The sheet is empty again: the next figure starts at the top margin.
    FirstFigureOnSheet = true;
    host_->PagePending() = false;
    Command_Eject->setEnabled(false);
}

void PrintSet::RemoveDataFile() {
    const std::string path = host_->DataFilePath();
    std::error_code ec;
    // The error code keeps the file system calls from throwing; a file that cannot be removed just
    // stays. An empty path means there is no file to look for.
    if (!path.empty() && std::filesystem::exists(path, ec)) std::filesystem::remove(path, ec);
}

void PrintSet::changeEvent(QEvent* e) {
    tk::Form::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || !isMinimized() || minimisePending_ ||
        !job_->CancelOnMinimise())
        return;
    // Minimising runs Cancel and Close, once the state change is over.
    minimisePending_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the policy runs, so that minimising again during its question can be
        // noticed.
        minimisePending_ = false;
        // Tested again because the window may have been restored or hidden between the event and
        // this call.
        if (isMinimized() && isVisible()) job_->CancelOrClose(*this);
    });
}

// ---- menus -----------------------------------------------------------------------------

void PrintSet::Mnu_File_Click() {
    // OK only ticks the box; the file itself is started by the next Begin.
    if (tk::MsgBox(profile_.FileText, tk::vbOKCancel + tk::vbInformation, "Print Job") == tk::vbOK)
        Check_Write->SetValue(1);
}

void PrintSet::Mnu_Help_Click() {
    tk::MsgBox(profile_.HelpText, tk::vbOKOnly + tk::vbInformation, "Print Job");
}

}  // namespace orv
