// ballistic's examples dialog over the shared one, and ballistic as its
// host: the files, the record, the apply that re-initialises Form1 and the
// capture of the present launches.
#include "ballistic/BallisticExamplesDialog.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <filesystem>

#include "ballistic/BallisticExamples.h"
#include "ballistic/Form1.h"
#include "toolkit/platform.h"

namespace ballistic {

namespace {

class BallisticExamplesHost : public orv::ExamplesHost {
public:
    explicit BallisticExamplesHost(Form1& form) : form_(form) {}

    std::string Signature() const override { return ExampleSignature; }
    std::string BasicFile() const override { return BasicExampleFile; }
    std::string ExtendedFile() const override { return ExtendedExampleFile; }
    std::string CustomFile() const override { return CustomExampleFile; }
    const orv::RecordCodec& Codec() const override { return BallisticCodec(); }

    void ApplyExample(const orv::ExampleRecord& record) override {
        try {
            ApplyExampleToModule(record, form_.M);
        } catch (...) {
            start_ = false;  // a refused example arms nothing for the next OK
            throw;
        }
    }
    orv::ExampleRecord CaptureExample() override { return CaptureExampleFromModule(form_.M); }
    // After OK: Form1 re-initialised, the focus on Go; after a double click
    // also Go pressed.
    void ShowSettings(bool applied) override {
        if (!applied) return;
        const bool start = start_;
        start_ = false;
        form_.AfterExampleApplied(start);
    }
    void PrepareImmediateStart() override { start_ = true; }
    // The set label's beep for a wide set name sounds whatever Sounds says.
    bool SoundsOn() const override { return true; }

private:
    Form1& form_;
    bool start_ = false;
};

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

orv::ExamplesProfile BallisticExamplesProfile() {
    orv::ExamplesProfile p;
    p.askForMissingSetsOnActivate = false;
    p.openChoosesCustomSet = false;
    p.holdSetWhileEditing = true;
    return p;
}

BallisticExamples::BallisticExamples(Form1& form)
    : orv::Examples(std::make_unique<BallisticExamplesHost>(form), BallisticExamplesProfile()),
      form_(form) {
    // ballistic's Cancel, Close, Create and close of the window.
    Command_Cancel->Click = [this] { Command_Cancel_Click(); };
    QObject::disconnect(Mnu_Exit, &QAction::triggered, this, nullptr);
    connect(Mnu_Exit, &QAction::triggered, this, [this] { Command_Cancel_Click(); });
    QObject::disconnect(Mnu_Create, &QAction::triggered, this, nullptr);
    connect(Mnu_Create, &QAction::triggered, this, [this] { Mnu_Create_Click(); });
    QueryUnload = [this](tk::CloseReason why) { return Form_QueryUnload(why); };
    Activate = [this] { HelpContext = form_.M.HelpTopic; };
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, [this] { tk::ShowHelpTopic(HelpContext); });
}

bool BallisticExamples::LoadExamples() {
    HelpContext = form_.M.HelpTopic;
    if (FileExists(Host().BasicFile())) {
        Form_Load();
        return true;
    }
    BasicCaption = "Basic Set of Examples";
    ExtendedCaption = "Extended Set of Examples";
    CustomCaption = "Custom Set of Examples";
    QFont title = Label_Title->font();
    title.setPointSize(8);
    Label_Title->setFont(title);
    SetChanged = false;
    if (tk::MsgBox("File " + Host().BasicFile() +
                       " (with the examples data) not found.  Will you try to find it yourself?",
                   tk::vbYesNo + tk::vbQuestion, "Examples") == tk::vbNo) {
        hide();
        return false;
    }
    Mnu_Open_Click();
    return true;
}

void BallisticExamples::ShowExamples() {
    ShowDialog();
    if (!placed_) {
        placed_ = true;
        if (QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->geometry().left() + screen->geometry().width() / 2, y());
    }
    HelpContext = form_.M.HelpTopic;
}

void BallisticExamples::RunCommandLine(const std::string& argument) {
    const double n = tk::Val(argument);
    if (!(n >= 1 && n <= List1->ListCount())) return;
    List1->SetListIndex(tk::CInt(n - 1));
    List1_DblClick();
}

void BallisticExamples::Mnu_Create_Click() {
    changedBeforeCreate_ = SetChanged;
    orv::Examples::Mnu_Create_Click();
}

void BallisticExamples::Command_Cancel_Click() {
    const bool created = EditorOpen() && NewItemPending;
    orv::Examples::Command_Cancel_Click();
    if (created) SetChanged = changedBeforeCreate_;
}

bool BallisticExamples::Form_QueryUnload(tk::CloseReason) {
    if (SetChanged)
        OfferSaveChangedSet();
    else
        Command_Cancel_Click();
    return false;
}

}  // namespace ballistic
