// The examples dialog with a recording host: loading, choosing, editing,
// saving and the command line, with every box scripted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <csignal>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>

#include "shared/dialogs/Examples.h"
#include "toolkit/platform.h"
#include "twinsun/TwinsunExamples.h"

namespace {

using orv::ExampleRecord;
using Kind = tk::ScriptedDialogs::Kind;

ExampleRecord Rec(const std::string& name, double mass = 0.5) {
    ExampleRecord r;
    r.Name = name;
    r.Comment = "About" + name;
    r.Integers = {1, 0, -1, -1, 12, 0, 3, 0};
    r.Reals = {mass, 1, 0.24, 0, 1, 90, 0.015, 0.015};
    return r;
}

std::string SetText(const std::string& setName, const std::vector<ExampleRecord>& records,
                    const std::string& signature = "$22") {
    orv::ExampleSetData set;
    set.SetName = setName;
    set.Records = records;
    return orv::WriteExampleSet(signature, set, twinsun::TwinsunCodec());
}

void WriteFile(const std::string& path, const std::string& text) {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), qint64(text.size()));
}

std::string ReadFile(const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll().toStdString();
}

struct RecordingHost : orv::ExamplesHost {
    std::vector<std::string> calls;
    std::vector<ExampleRecord> applied;
    ExampleRecord present = Rec("");
    bool sounds = false;

    std::string Signature() const override { return "$22"; }
    std::string BasicFile() const override { return "twsun_1.dat"; }
    std::string ExtendedFile() const override { return "twsun_2.dat"; }
    std::string CustomFile() const override { return "twsun_3.dat"; }
    const orv::RecordCodec& Codec() const override { return twinsun::TwinsunCodec(); }
    void ApplyExample(const ExampleRecord& r) override {
        const std::string why = twinsun::CheckExampleRecord(r);
        if (!why.empty()) throw orv::ExampleRejected{why};
        applied.push_back(r);
        calls.push_back("apply");
    }
    ExampleRecord CaptureExample() override {
        calls.push_back("capture");
        return present;
    }
    void ShowSettings(bool focus) override { calls.push_back(focus ? "settings+focus" : "settings"); }
    void PrepareImmediateStart() override { calls.push_back("start"); }
    bool SoundsOn() const override { return sounds; }
};

class ExamplesDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        oldDir_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        WriteShippedSets();
    }
    void WriteShippedSets() {
        WriteFile("twsun_1.dat", SetText("Basic", {Rec(" One"), Rec(" Two"), Rec(" Three")}));
        WriteFile("twsun_2.dat", SetText("Extended", {Rec(" Ext A"), Rec(" Ext B")}));
    }
    void TearDown() override {
        dialog_.reset();
        QDir::setCurrent(oldDir_);
    }
    orv::Examples& Load(const std::string& commandLine = "",
                        const orv::ExamplesProfile& profile = {}) {
        auto h = std::make_unique<RecordingHost>();
        host = h.get();
        dialog_ = std::make_unique<orv::Examples>(std::move(h), profile);
        dialog_->Form_Load(commandLine);
        return *dialog_;
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> v;
        for (int i = 0; i < dialog_->List1->ListCount(); ++i) v.push_back(dialog_->List1->List(i));
        return v;
    }
    // List, records and last index agree.
    void ExpectInStep() const {
        const auto& d = *dialog_;
        ASSERT_EQ(int(d.ExampleRecords.size()), d.List1->ListCount());
        EXPECT_EQ(d.LastIndex, d.List1->ListCount() - 1);
        for (int i = 0; i < d.List1->ListCount(); ++i)
            EXPECT_EQ(d.ExampleRecords[size_t(i)].Name, d.List1->List(i));
    }
    std::string Path(const char* name) const { return dir_.filePath(name).toStdString(); }
    // Create New Example with its comment stored: the set is changed.
    void AddExample(orv::Examples& d, const std::string& name) {
        boxes.PushText(name);
        d.Mnu_Create_Click();
        d.Command_OK_Click();
    }

    tk::ScopedDialogs scoped;
    tk::ScriptedDialogs& boxes = scoped.dialogs;
    RecordingHost* host = nullptr;

private:
    QTemporaryDir dir_;
    QString oldDir_;
    std::unique_ptr<orv::Examples> dialog_;
};

TEST_F(ExamplesDialog, LoadShowsTheBasicSet) {
    orv::Examples& d = Load();
    EXPECT_EQ(Lines(), (std::vector<std::string>{" One", " Two", " Three"}));
    EXPECT_EQ(d.List1->ListIndex(), 0);
    EXPECT_EQ(d.Label_Comment->Caption(), "About One");
    EXPECT_EQ(d.Label_Examples->Caption(), "Basic Set of Examples");
    EXPECT_EQ(d.SetName, "Basic");
    EXPECT_EQ(d.SetPath, "twsun_1.dat");
    EXPECT_FALSE(d.CustomSetShown);
    EXPECT_FALSE(d.Mnu_Edit->menuAction()->isEnabled());
    EXPECT_TRUE(boxes.shown().empty());
    ExpectInStep();

    d.List1->SetListIndex(2);
    EXPECT_EQ(d.Label_Comment->Caption(), "About Three");
    d.Mnu_Extended_Click();
    EXPECT_EQ(Lines(), (std::vector<std::string>{" Ext A", " Ext B"}));
    EXPECT_TRUE(d.Option_Extended->Value());
    EXPECT_EQ(d.Label_Examples->Caption(), "Extended Set of Examples");
}

TEST_F(ExamplesDialog, MissingBasicSetAsksAndNoShowsTheSettings) {
    QFile::remove("twsun_1.dat");
    boxes.PushButton(tk::vbNo);
    orv::Examples& d = Load("2");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].prompt,
              "File twsun_1.dat (with the examples data) not found.Will you try to find it yourself?");
    EXPECT_EQ(boxes.shown()[0].buttons, tk::vbYesNo + tk::vbQuestion);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"settings"}));
    EXPECT_FALSE(d.isVisible());

    // The first use from a menu loads and then shows the dialog: after No the
    // showing is skipped, without asking again; the next use shows it.
    boxes.clear();
    boxes.PushButton(tk::vbNo);
    orv::Examples& e = Load();
    e.ShowDialog();
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(boxes.shown().size(), 1u);
    e.ShowDialog();
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(boxes.shown().size(), 1u);  // the extended set is there: no question
}

TEST_F(ExamplesDialog, OkLoadsAndDoubleClickStarts) {
    orv::Examples& d = Load();
    d.show();
    d.List1->SetListIndex(1);
    d.Command_OK_Click();
    EXPECT_EQ(host->calls, (std::vector<std::string>{"apply", "settings+focus"}));
    EXPECT_EQ(host->applied.back().Name, " Two");
    EXPECT_FALSE(d.isVisible());

    host->calls.clear();
    d.show();
    d.List1->SetListIndex(2);
    d.List1_DblClick();
    EXPECT_EQ(host->calls, (std::vector<std::string>{"start", "apply", "settings+focus"}));
    EXPECT_EQ(host->applied.back().Name, " Three");
}

// A value that the settings panel would not admit is refused with a
// message naming the example, and nothing is applied.
TEST_F(ExamplesDialog, RecordOutsideTheRangesIsRefused) {
    WriteFile("twsun_1.dat", SetText("Basic", {Rec(" Heavy", 5)}));
    orv::Examples& d = Load();
    d.show();
    d.Command_OK_Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].prompt,
              "This example data is corrupted!  The example < Heavy> gives the ratio of the "
              "stars' masses 5; admissible values are between 0 and 1.");
    EXPECT_EQ(boxes.shown()[0].title, "Examples");
    EXPECT_TRUE(host->applied.empty());
    EXPECT_TRUE(d.isVisible());
}

// Opening a set that is another program's, cut short or hostile gives the
// design's message and leaves the shown set as it was.
TEST_F(ExamplesDialog, BadFilesChangeNothing) {
    const std::string good = SetText("Mine", {Rec(" M1"), Rec(" M2")});
    const struct {
        const char* file;
        std::string text;
        std::string message, title;
    } cases[] = {
        {"moon.dat", SetText("Moon", {Rec(" Moon")}, "$2"), "", "Open Examples"},
        {"cut.dat", good.substr(0, good.size() - 30), "Input past end of file (Error  62)", "Examples"},
        {"word.dat", [] { std::string t = SetText("Word", {Rec(" W")});
                           return t.replace(t.find(" .24"), 4, "oops"); }(),
         "Type mismatch (Error  13)", "Examples"},
        {"junk.dat", std::string("\"$22\"\r\n\"J\"\r\n 30000 \r\n\"x\"\r\n"),
         "Input past end of file (Error  62)", "Examples"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        orv::Examples& d = Load();
        d.show();
        WriteFile(c.file, c.text);
        boxes.clear();
        boxes.PushText(Path(c.file));  // the Open box
        d.Mnu_Open_Click();            // a second Open box (after the signature message) cancels
        EXPECT_TRUE(d.isVisible()) << "a refused file leaves the dialog shown";
        EXPECT_EQ(Lines(), (std::vector<std::string>{" One", " Two", " Three"}));
        EXPECT_EQ(d.SetName, "Basic");
        EXPECT_EQ(d.SetPath, "twsun_1.dat");
        ExpectInStep();
        ASSERT_GE(boxes.shown().size(), 2u);
        EXPECT_EQ(boxes.shown()[0].kind, Kind::Open);
        const auto& msg = boxes.shown()[1];
        EXPECT_EQ(msg.title, c.title);
        if (c.title == "Open Examples") {
            EXPECT_EQ(msg.prompt, "The file <" + Path(c.file) +
                                      "> is either corrupted or irrelevant.  Choose another file.");
            ASSERT_EQ(boxes.shown().size(), 3u);
            EXPECT_EQ(boxes.shown()[2].kind, Kind::Open);
        } else {
            EXPECT_EQ(msg.prompt, c.message);
        }
    }
}

TEST_F(ExamplesDialog, CreateStoresThePresentValuesAndTheComment) {
    orv::Examples& d = Load();
    d.Mnu_Custom_Click();
    EXPECT_TRUE(d.Mnu_Edit->menuAction()->isEnabled());
    host->present = Rec("", 0.75);
    boxes.PushText("   He said \"go\"");
    d.Mnu_Create_Click();
    EXPECT_EQ(host->calls.back(), "capture");
    EXPECT_TRUE(d.EditorOpen());
    EXPECT_EQ(d.Text_Comment->toPlainText().toStdString(), "Type your Comment to the new Example here:");
    EXPECT_EQ(d.List1->List(3), " He said 'go'");
    EXPECT_EQ(d.List1->ListIndex(), 3);
    d.List1->SetListIndex(0);  // held while the editor is open
    EXPECT_EQ(d.List1->ListIndex(), 3);
    d.Text_Comment->setPlainText("A \"new\" one");
    d.Command_OK_Click();
    EXPECT_FALSE(d.EditorOpen());
    EXPECT_EQ(d.ExampleRecords[3].Comment, "A 'new' one");
    EXPECT_EQ(d.ExampleRecords[3].Reals, host->present.Reals);
    EXPECT_EQ(d.Label_Comment->Caption(), "A 'new' one");
    EXPECT_TRUE(d.SetChanged);
    ExpectInStep();

    // Create, then Cancel: the line and its record go, the set stays changed.
    boxes.PushText("Another");
    d.Mnu_Create_Click();
    d.Command_Cancel_Click();
    EXPECT_FALSE(d.EditorOpen());
    EXPECT_EQ(d.List1->ListCount(), 4);
    EXPECT_TRUE(d.SetChanged);
    ExpectInStep();
    // An empty answer creates nothing.
    boxes.PushText("");
    d.Mnu_Create_Click();
    EXPECT_EQ(d.List1->ListCount(), 4);
}

TEST_F(ExamplesDialog, MoveAndRemoveKeepListAndRecordsInStep) {
    orv::Examples& d = Load();
    d.Mnu_Custom_Click();
    d.List1->SetListIndex(0);
    d.Mnu_Up_Click();
    EXPECT_FALSE(d.SetChanged);
    d.List1->SetListIndex(2);
    d.Mnu_Down_Click();
    EXPECT_FALSE(d.SetChanged);
    d.Mnu_Up_Click();
    EXPECT_EQ(Lines(), (std::vector<std::string>{" One", " Three", " Two"}));
    EXPECT_EQ(d.List1->ListIndex(), 1);
    EXPECT_EQ(d.Label_Comment->Caption(), "About Three");
    ExpectInStep();

    boxes.PushButton(tk::vbOK);
    d.Mnu_Remove_Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].prompt, "Do you really intend to remove the item \n\n< Three>?");
    EXPECT_EQ(boxes.shown()[0].title, "Examples - Confirm");
    EXPECT_EQ(Lines(), (std::vector<std::string>{" One", " Two"}));
    EXPECT_EQ(d.List1->ListIndex(), 0);
    ExpectInStep();
    boxes.PushButton(tk::vbOK);
    d.Mnu_Remove_Click();
    boxes.PushButton(tk::vbOK);
    d.Mnu_Remove_Click();
    EXPECT_EQ(d.List1->ListCount(), 0);
    EXPECT_EQ(d.List1->ListIndex(), -1);
    EXPECT_EQ(d.Label_Comment->Caption(), "");
    ExpectInStep();
}

TEST_F(ExamplesDialog, SaveAsWritesTheSetAndItReadsBack) {
    orv::Examples& d = Load();
    d.Mnu_Custom_Click();
    boxes.PushText("Mine");
    d.Mnu_Create_Click();
    d.Command_OK_Click();
    boxes.PushText(Path("mine.dat"));  // Save As box
    boxes.PushText("");                // set name: keep the old one
    d.Mnu_SaveAs_Click();
    EXPECT_FALSE(d.SetChanged);
    EXPECT_EQ(d.SetPath, Path("mine.dat"));
    const std::string text = ReadFile(Path("mine.dat"));
    EXPECT_EQ(text.substr(0, 16), "\"$22\"\r\n\"Basic\"\r\n");
    const auto back = orv::ParseExampleSet(text, "$22", twinsun::TwinsunCodec());
    EXPECT_EQ(back.Set.Records, d.ExampleRecords);
}

// The save goes through a temporary file: a write that fails leaves the
// old set whole, says so, and offers Save As.
TEST_F(ExamplesDialog, FailedSaveKeepsTheOldFile) {
    const std::string old = SetText("Old", std::vector<ExampleRecord>(4, Rec(" Kept")));
    WriteFile("mine.dat", old);
    orv::Examples& d = Load();
    boxes.PushText(Path("mine.dat"));
    d.Mnu_Open_Click();
    ASSERT_EQ(d.List1->ListCount(), 4);
    for (int i = 0; i < 8; ++i) {
        boxes.PushText("More");
        d.Mnu_Create_Click();
        d.Command_OK_Click();
    }
    boxes.clear();
    boxes.PushButton(tk::vbYes);  // overwrite?
    boxes.PushText("New name");   // set name
    // Save As afterwards: cancelled (empty script).
    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = old.size() + 10;
    setrlimit(RLIMIT_FSIZE, &small);
    d.Mnu_Save_Click();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(ReadFile(Path("mine.dat")), old);
    ASSERT_EQ(boxes.shown().size(), 4u);
    EXPECT_EQ(boxes.shown()[2].prompt,
              "File too large (Error  75).  You can try to save examples in another file.");
    EXPECT_EQ(boxes.shown()[3].kind, Kind::Save);
    EXPECT_TRUE(d.SetChanged);
    EXPECT_EQ(QDir(QDir::currentPath()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

// The basic and extended files are never overwritten, however their path
// is written.
TEST_F(ExamplesDialog, ShippedSetsAreNeverOverwritten) {
    const std::string basic = ReadFile("twsun_1.dat");
    orv::Examples& d = Load();
    boxes.PushText(Path("twsun_1.dat"));
    d.Mnu_Open_Click();
    boxes.PushText("Mine");
    d.Mnu_Create_Click();
    d.Command_OK_Click();
    boxes.clear();
    boxes.PushText(Path("twsun_1.dat"));  // Save As: the shipped file chosen anyway
    boxes.PushText("");                   // set name
    d.Mnu_Save_Click();
    EXPECT_EQ(ReadFile("twsun_1.dat"), basic);
    ASSERT_EQ(boxes.shown().size(), 4u);
    EXPECT_EQ(boxes.shown()[0].kind, Kind::Save);
    EXPECT_EQ(boxes.shown()[2].prompt,
              "Permission denied (Error  70).  You can try to save examples in another file.");
    EXPECT_EQ(boxes.shown()[3].kind, Kind::Save);
    EXPECT_EQ(boxes.shown()[3].defaultText, "twsun_3.dat");

    // Choosing Basic offers to save; Yes with a shipped file leads to Save As.
    boxes.clear();
    boxes.PushButton(tk::vbYes);
    d.Mnu_Basic_Click();
    ASSERT_GE(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].prompt,
              "You have changed the custom set of examples called <<Basic>>, which is stored in the "
              "file <" + Path("twsun_1.dat") +
                  ">.  Do you want to save the updated set of examples in a file? ");
    EXPECT_EQ(boxes.shown()[1].kind, Kind::Save);
    EXPECT_EQ(ReadFile("twsun_1.dat"), basic);
}

// A custom set made from a shipped one is saved to the custom set file:
// Save goes to Save As, and Save As and the save offer propose twsun_3.dat,
// never the basic or extended file; a set of the user's own keeps its file.
TEST_F(ExamplesDialog, SavingACustomSetProposesTheCustomFile) {
    WriteFile("mine.dat", SetText("Mine", {Rec(" M1")}));
    const struct {
        const char* how;
        const char* opened;  // nullptr: Custom chosen with no custom file yet
        std::string proposed;
    } cases[] = {
        {"Custom over the basic set", nullptr, "twsun_3.dat"},
        {"the basic file opened", "twsun_1.dat", "twsun_3.dat"},
        {"the extended file opened", "twsun_2.dat", "twsun_3.dat"},
        {"a file of the user's", "mine.dat", Path("mine.dat")},
    };
    const std::string basic = ReadFile("twsun_1.dat"), extended = ReadFile("twsun_2.dat");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        QFile::remove("twsun_3.dat");
        orv::Examples& d = Load();
        if (c.opened) {
            boxes.PushText(Path(c.opened));
            d.Mnu_Open_Click();
        } else {
            d.Mnu_Custom_Click();
        }
        AddExample(d, "New");
        ASSERT_TRUE(d.SetChanged);
        const bool shipped = c.proposed == "twsun_3.dat";
        // The first file box shown and the boxes before it; every file box cancels.
        auto saveBox = [&](const char* what) -> std::pair<std::string, size_t> {
            SCOPED_TRACE(what);
            const auto& shown = boxes.shown();
            for (size_t i = 0; i < shown.size(); ++i)
                if (shown[i].kind == Kind::Save) return {shown[i].defaultText, i};
            ADD_FAILURE() << "no Save As box";
            return {"", 0};
        };
        boxes.clear();
        d.Mnu_SaveAs_Click();
        EXPECT_EQ(saveBox("Save As"), std::make_pair(c.proposed, size_t(0)));

        boxes.clear();
        if (!shipped) boxes.PushButton(tk::vbNo);  // overwrite? No: Save As
        d.Mnu_Save_Click();
        // A shipped file is not offered for overwriting.
        EXPECT_EQ(saveBox("Save"), std::make_pair(c.proposed, size_t(shipped ? 0 : 1)));

        boxes.clear();
        boxes.PushButton(tk::vbYes);                // save the changed set?
        if (!shipped) boxes.PushButton(tk::vbYes);  // in a different file?
        d.Mnu_Basic_Click();
        EXPECT_EQ(saveBox("the save offer"), std::make_pair(c.proposed, size_t(shipped ? 1 : 2)));
        EXPECT_EQ(ReadFile("twsun_1.dat"), basic);
        EXPECT_EQ(ReadFile("twsun_2.dat"), extended);
    }

    // Taking the proposal writes the custom set file.
    orv::Examples& d = Load();
    d.Mnu_Custom_Click();
    AddExample(d, "Kept");
    boxes.clear();
    boxes.PushText(Path("twsun_3.dat"));
    boxes.PushText("My set");
    d.Mnu_Save_Click();
    EXPECT_FALSE(d.SetChanged);
    EXPECT_EQ(d.SetPath, Path("twsun_3.dat"));
    EXPECT_EQ(orv::ParseExampleSet(ReadFile("twsun_3.dat"), "$22", twinsun::TwinsunCodec())
                  .Set.Records.size(),
              4u);
    EXPECT_EQ(ReadFile("twsun_1.dat"), basic);
}

TEST_F(ExamplesDialog, CommandLineNumber) {
    const struct {
        const char* arg;
        const char* started;  // nullptr: nothing starts
    } cases[] = {
        {"2", " Two"}, {"1", " One"}, {"3", " Three"}, {"2.5", " Three"}, {"2x", " Two"},
        {"0.5", " One"}, {"0", nullptr}, {"-1", nullptr}, {"word", nullptr}, {"4", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arg);
        boxes.clear();
        orv::Examples& d = Load(c.arg);
        if (c.started) {
            EXPECT_EQ(host->calls, (std::vector<std::string>{"start", "apply", "settings+focus"}));
            ASSERT_EQ(host->applied.size(), 1u);
            EXPECT_EQ(host->applied[0].Name, c.started);
        } else {
            EXPECT_TRUE(host->calls.empty());
        }
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(boxes.shown().empty());
    }
}

TEST_F(ExamplesDialog, CloseIsRefusedAfterTheSaveOffer) {
    orv::Examples& d = Load();
    d.show();
    EXPECT_FALSE(d.Form_QueryUnload(tk::CloseReason::Program));
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(host->calls, (std::vector<std::string>{"settings"}));

    d.Mnu_Custom_Click();
    boxes.PushText("X");
    d.Mnu_Create_Click();
    d.Command_OK_Click();
    boxes.clear();
    boxes.PushButton(tk::vbNo);
    d.show();
    EXPECT_FALSE(d.close());
    EXPECT_TRUE(d.isVisible() == false);  // Cancel hid it; the dialog lives on
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].prompt.find("Do you want to save the updated set"), std::string::npos);
}

TEST_F(ExamplesDialog, LongSetNameMakesTheLabelSmaller) {
    WriteFile("long.dat", SetText(std::string(120, 'W'), {Rec(" L")}));
    WriteFile("short.dat", SetText("Short", {Rec(" S")}));
    orv::Examples& d = Load();
    boxes.PushText(Path("long.dat"));
    d.Mnu_Open_Click();
    EXPECT_EQ(d.Label_Examples->font().pointSize(), 8);
    EXPECT_EQ(d.Label_Examples->Caption(), std::string(120, 'W'));
    boxes.PushText(Path("short.dat"));
    d.Mnu_Open_Click();
    EXPECT_EQ(d.Label_Examples->font().pointSize(), 10);
}

// A file nobody may write is not replaced (also for the superuser): the
// save says so, the set stays changed and Save As is offered.
TEST_F(ExamplesDialog, ReadOnlySetIsNotReplaced) {
    const std::string old = SetText("Mine", {Rec(" M1")});
    WriteFile("mine.dat", old);
    QFile::setPermissions("mine.dat", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    orv::Examples& d = Load();
    boxes.PushText(Path("mine.dat"));
    d.Mnu_Open_Click();
    AddExample(d, "New");
    boxes.clear();
    boxes.PushButton(tk::vbYes);  // overwrite?
    boxes.PushText("");           // set name; Save As then cancels
    d.Mnu_Save_Click();
    EXPECT_EQ(ReadFile(Path("mine.dat")), old);
    ASSERT_EQ(boxes.shown().size(), 4u);
    EXPECT_EQ(boxes.shown()[2].prompt,
              "Permission denied (Error  70).  You can try to save examples in another file.");
    EXPECT_EQ(boxes.shown()[3].kind, Kind::Save);
    EXPECT_TRUE(d.SetChanged);
    EXPECT_EQ(QDir(QDir::currentPath()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

// An example holding a value the file cannot hold is not saved as another
// number: the save fails with the runtime's error and the file stays.
TEST_F(ExamplesDialog, AValueTheFileCannotHoldFailsTheSave) {
    orv::Examples& d = Load();
    d.Mnu_Custom_Click();
    host->present.Reals[3] = std::numeric_limits<double>::infinity();
    AddExample(d, "New");
    boxes.clear();
    boxes.PushText(Path("mine.dat"));  // Save As; the second one cancels
    boxes.PushText("");                // the set's name
    d.Mnu_SaveAs_Click();
    ASSERT_EQ(boxes.shown().size(), 4u);
    EXPECT_EQ(boxes.shown()[2].prompt,
              "Overflow (Error  6).  You can try to save examples in another file.");
    EXPECT_EQ(boxes.shown()[3].kind, Kind::Save);
    EXPECT_EQ(ReadFile(Path("mine.dat")), "<missing>");
    EXPECT_TRUE(d.SetChanged);
}

// A folder as the set's file is not offered for overwriting: Save and Save
// As say it is a folder and offer Save As again.
TEST_F(ExamplesDialog, FolderIsNotOfferedForOverwriting) {
    ASSERT_TRUE(QDir().mkdir("sub"));
    orv::Examples& d = Load();
    d.Mnu_Custom_Click();
    AddExample(d, "New");
    const std::string message =
        "Path is a folder, not a file (Error  75).  You can try to save examples in another file.";

    boxes.clear();
    boxes.PushText(Path("sub"));  // Save As; the second one cancels
    d.Mnu_SaveAs_Click();
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown()[0].kind, Kind::Save);
    EXPECT_EQ(boxes.shown()[1].prompt, message);
    EXPECT_EQ(boxes.shown()[2].kind, Kind::Save);

    ASSERT_EQ(d.SetPath, Path("sub"));
    boxes.clear();
    d.Mnu_Save_Click();
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].prompt, message);
    EXPECT_EQ(boxes.shown()[1].kind, Kind::Save);
    EXPECT_TRUE(d.SetChanged);
    EXPECT_TRUE(QDir("sub").isEmpty());
}

// A name, set name or comment beyond its limit makes the file a corrupted
// one: the design's message, another Open box, and the set shown stays.
TEST_F(ExamplesDialog, LongTextsMakeACorruptedFile) {
    auto withComment = [](const std::string& comment) {
        ExampleRecord r = Rec(" C");
        r.Comment = comment;
        return r;
    };
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"name", SetText("S", {Rec(" " + std::string(orv::MaxExampleNameBytes, 'n'))})},
        {"set name", SetText(std::string(orv::MaxSetNameBytes + 1, 's'), {Rec(" A")})},
        {"comment", SetText("S", {Rec(" A"), withComment(std::string(orv::MaxCommentBytes + 1, 'c'))})},
        {"10 MB name", SetText("S", {Rec(std::string(10'000'000, 'n'))})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("long.dat", c.text);
        orv::Examples& d = Load();
        boxes.clear();
        boxes.PushText(Path("long.dat"));
        d.Mnu_Open_Click();
        EXPECT_EQ(Lines(), (std::vector<std::string>{" One", " Two", " Three"}));
        EXPECT_EQ(d.SetName, "Basic");
        ExpectInStep();
        ASSERT_EQ(boxes.shown().size(), 3u);
        EXPECT_EQ(boxes.shown()[1].prompt,
                  "The file <" + Path("long.dat") + "> is either corrupted or irrelevant.  Choose another file.");
        EXPECT_EQ(boxes.shown()[1].title, "Open Examples");
        EXPECT_EQ(boxes.shown()[2].kind, Kind::Open);
    }

    // Texts at the limits are read.
    WriteFile("limits.dat",
              SetText(std::string(orv::MaxSetNameBytes, 's'),
                      {Rec(" " + std::string(orv::MaxExampleNameBytes - 1, 'n')),
                       withComment(std::string(orv::MaxCommentBytes, 'c'))}));
    orv::Examples& d = Load();
    boxes.clear();
    boxes.PushText(Path("limits.dat"));
    d.Mnu_Open_Click();
    EXPECT_EQ(d.List1->ListCount(), 2);
    EXPECT_EQ(d.SetName.size(), orv::MaxSetNameBytes);
    EXPECT_EQ(boxes.shown().size(), 1u);
}

// What the user types is kept within the limits (cut at a whole character),
// so a saved set always reads back.
TEST_F(ExamplesDialog, TypedTextsStayWithinTheLimits) {
    std::string accents;
    for (int i = 0; i < 200; ++i) accents += "\xC3\xA9";
    orv::Examples& d = Load();
    d.Mnu_Custom_Click();
    boxes.PushText(accents);
    d.Mnu_Create_Click();
    d.Text_Comment->setPlainText(QString(20000, QChar('c')));
    d.Command_OK_Click();
    const ExampleRecord& created = d.ExampleRecords.back();
    EXPECT_EQ(created.Name, " " + accents.substr(0, 254));
    EXPECT_EQ(created.Comment, std::string(orv::MaxCommentBytes, 'c'));

    d.List1->SetListIndex(0);
    boxes.PushText(std::string(300, 'e'));
    d.Mnu_Edit_Name_Click();
    d.Command_OK_Click();
    EXPECT_EQ(d.ExampleRecords[0].Name, " " + std::string(orv::MaxExampleNameBytes - 1, 'e'));
    EXPECT_EQ(d.List1->List(0), d.ExampleRecords[0].Name);

    boxes.PushText(Path("cut.dat"));               // Save As
    boxes.PushText(std::string(1000, 'S'));        // set name
    d.Mnu_SaveAs_Click();
    EXPECT_FALSE(d.SetChanged);
    EXPECT_EQ(d.SetName, std::string(orv::MaxSetNameBytes, 'S'));
    const auto back = orv::ParseExampleSet(ReadFile(Path("cut.dat")), "$22", twinsun::TwinsunCodec());
    EXPECT_FALSE(back.Corrupted);
    EXPECT_EQ(back.Set.SetName, d.SetName);
    EXPECT_EQ(back.Set.Records, d.ExampleRecords);
}

// A long name ends in "..." inside the list instead of widening it; the
// line keeps the whole name.
TEST_F(ExamplesDialog, LongNameIsElidedInTheList) {
    const std::string name = " " + std::string(orv::MaxExampleNameBytes - 1, 'W');
    WriteFile("long.dat", SetText("Long", {Rec(name), Rec(" Short")}));
    orv::Examples& d = Load();
    boxes.PushText(Path("long.dat"));
    d.Mnu_Open_Click();
    d.show();
    QApplication::processEvents();
    d.List1->doItemsLayout();
    EXPECT_EQ(d.List1->List(0), name);
    EXPECT_LE(d.List1->visualItemRect(d.List1->item(0)).right(), d.List1->viewport()->width());
    EXPECT_EQ(d.List1->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(d.List1->textElideMode(), Qt::ElideRight);
}

// The variants a later program's dialog takes from its profile; the
// defaults are twinsun's.
TEST_F(ExamplesDialog, ProfileVariants) {
    const orv::ExamplesProfile other{.askForMissingSetsOnActivate = false,
                                     .openChoosesCustomSet = false,
                                     .holdSetWhileEditing = true};
    for (const bool twinsun : {true, false}) {
        SCOPED_TRACE(twinsun ? "twinsun" : "other");
        const orv::ExamplesProfile profile = twinsun ? orv::ExamplesProfile{} : other;

        // Open Examples: twinsun shows the custom set first.
        boxes.clear();
        orv::Examples& d = Load("", profile);
        d.Mnu_Open_Click();  // the Open box cancels
        EXPECT_TRUE(d.CustomSetShown);
        EXPECT_EQ(d.Option_Custom->Value(), twinsun);
        EXPECT_EQ(d.Label_Examples->Caption(),
                  twinsun ? "Custom Set of Examples" : "Basic Set of Examples");
        EXPECT_EQ(d.Mnu_Edit->menuAction()->isEnabled(), twinsun);

        // Basic or Extended while the comment editor is open.
        d.Mnu_Custom_Click();
        boxes.PushText("New");
        d.Mnu_Create_Click();
        ASSERT_TRUE(d.EditorOpen());
        boxes.clear();
        boxes.PushButton(tk::vbNo);  // twinsun's save offer
        d.Option_Extended->click();
        EXPECT_EQ(d.EditorOpen(), !twinsun);
        EXPECT_EQ(d.Option_Custom->Value(), !twinsun);
        EXPECT_EQ(d.Option_Extended->Value(), twinsun);
        EXPECT_EQ(d.List1->ListCount(), twinsun ? 2 : 4);
        EXPECT_EQ(boxes.shown().size(), twinsun ? 1u : 0u);

        // The activation with no set file left.
        QFile::remove("twsun_1.dat");
        QFile::remove("twsun_2.dat");
        boxes.clear();
        boxes.PushButton(tk::vbNo);
        d.Form_Activate();
        EXPECT_EQ(boxes.shown().size(), twinsun ? 1u : 0u);
        WriteShippedSets();
    }
}

// A set that cannot be shown (deleted while the dialog is open, unreadable,
// a folder of that name) leaves the option, the title and the list on the
// set shown, with the file and the reason in the message.
TEST_F(ExamplesDialog, ARefusedSetLeavesOptionTitleAndListOnTheSetShown) {
    const orv::ExamplesProfile single{.askForMissingSetsOnActivate = false,
                                      .openChoosesCustomSet = false,
                                      .holdSetWhileEditing = true};
    const struct {
        const char* what;
        void (*spoil)(const char* file);
        std::string reason;
    } cases[] = {
        {"deleted", [](const char* f) { QFile::remove(f); }, ""},
        {"unreadable",
         [](const char* f) { QFile::setPermissions(f, QFile::WriteOwner); },
         "cannot be read: Permission denied (Error  70)"},
        {"folder",
         [](const char* f) {
             QFile::remove(f);
             QDir().mkdir(f);
         },
         "cannot be read: Path is a folder, not a file (Error  75)"},
        {"pipe",
         [](const char* f) {
             QFile::remove(f);
             ::mkfifo(f, 0644);
         },
         "cannot be read: Path/File access error (Error  75)"},
    };
    for (const bool twinsun : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(twinsun ? "twinsun " : "single-window ") + c.what);
            auto message = [&](const std::string& file) {
                return c.reason.empty() ? "File <" + file + "> (with examples data) not found."
                                        : "File <" + file + "> (with examples data) " + c.reason;
            };
            boxes.clear();
            orv::Examples& d = Load("", twinsun ? orv::ExamplesProfile{} : single);
            d.Mnu_Extended_Click();
            c.spoil("twsun_1.dat");
            d.Option_Basic->click();  // the option button
            d.Mnu_Basic_Click();      // and the menu item
            ASSERT_EQ(boxes.shown().size(), 2u);
            EXPECT_EQ(boxes.shown()[0].prompt, message("twsun_1.dat"));
            EXPECT_EQ(boxes.shown()[1].prompt, message("twsun_1.dat"));
            EXPECT_TRUE(d.Option_Extended->Value());
            EXPECT_FALSE(d.Option_Basic->Value());
            EXPECT_EQ(d.Label_Examples->Caption(), "Extended Set of Examples");
            EXPECT_EQ(Lines(), (std::vector<std::string>{" Ext A", " Ext B"}));
            EXPECT_EQ(d.SetPath, "twsun_2.dat");

            // The custom set's file likewise; a missing one starts no set
            // while examples are listed, so only a refused one is tried.
            if (!c.reason.empty()) {
                WriteFile("twsun_3.dat", SetText("Custom", {Rec(" C")}));
                c.spoil("twsun_3.dat");
                boxes.clear();
                d.Option_Custom->click();
                ASSERT_EQ(boxes.shown().size(), 1u);
                EXPECT_EQ(boxes.shown()[0].prompt, message("twsun_3.dat"));
                EXPECT_TRUE(d.Option_Extended->Value());
                EXPECT_FALSE(d.CustomSetShown);
                EXPECT_EQ(d.Label_Examples->Caption(), "Extended Set of Examples");
                EXPECT_EQ(Lines(), (std::vector<std::string>{" Ext A", " Ext B"}));
                QFile::setPermissions("twsun_3.dat", QFile::ReadOwner | QFile::WriteOwner);
                QDir().rmdir("twsun_3.dat");
                QFile::remove("twsun_3.dat");
            }

            // At the first use: the reason, not a question to find the file.
            if (!c.reason.empty()) {
                boxes.clear();
                orv::Examples& e = Load("", twinsun ? orv::ExamplesProfile{} : single);
                ASSERT_EQ(boxes.shown().size(), 1u);
                EXPECT_EQ(boxes.shown()[0].prompt, message("twsun_1.dat"));
                EXPECT_TRUE(e.Option_Basic->Value());
                EXPECT_EQ(e.List1->ListCount(), 0);
                QFile::remove("twsun_2.dat");
                boxes.clear();
                e.Form_Activate();
                EXPECT_TRUE(boxes.shown().empty()) << "a set file of that name is there";
            }
            QFile::setPermissions("twsun_1.dat", QFile::ReadOwner | QFile::WriteOwner);
            QDir().rmdir("twsun_1.dat");
            QFile::remove("twsun_1.dat");
            WriteShippedSets();
        }
    }
}

}  // namespace
