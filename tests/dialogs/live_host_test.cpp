// A program that gives the single-window print host only its restart and
// its values line (as the next programs will): velcurve's row prints the
// legend under the frame, captions Cancel "&Close", and its Print menu
// leaves a shown dialog in place while it ends an open data file.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <regex>
#include <sys/resource.h>

#include "shared/dialogs/DataFileChannel.h"
#include "shared/dialogs/SingleWindowPrint.h"
#include "tests/dialogs/print_support.h"
#include "tests/support/files.h"

namespace {

struct SmallModule : orv::LivePrintFields {
    bool DecimalComma = false;
};

struct SmallHost : orv::ModuleLiveHost<SmallModule> {
    explicit SmallHost(SmallModule& m)
        : ModuleLiveHost(orv::SingleWindowProgram::Velcurve, m, nullptr) {}
    void RestartFigure() override { ++restarts; }
    std::string ValuesText() const override {
        return "(transverse initial velocity equals 1.2 units of the circular velocity)";
    }
    int restarts = 0;
};

using LiveHost = printtest::PrintFixture;

TEST_F(LiveHost, TheRowDoesTheRest) {
    SmallModule m;
    auto made = std::make_unique<SmallHost>(m);
    SmallHost& h = *made;
    dlg = orv::MakeLivePrintDialog(std::move(made), &printer);
    orv::PrintSet& d = *dlg;
    orv::ShowLivePrintDialog(d);
    EXPECT_EQ(d.Caption(), " Print Job (Velcurve) ");
    EXPECT_EQ(d.Command_Cancel->text().toStdString(), "&Close");
    EXPECT_EQ(d.Mnu_File, nullptr);
    d.Check_Legend->SetValue(1);
    d.Check_Values->SetValue(1);

    d.Command_Print_Click();
    EXPECT_EQ(h.restarts, 1);
    EXPECT_TRUE(m.PrintingActive);
    EXPECT_EQ(m.FigureTopPx * 2, 1140 + 1000) << "no legend above the figure";
    EXPECT_EQ(m.FigureWidthPx, 3408);
    EXPECT_EQ(m.LineThickness, 2);
    const long bottom = (m.FigureTopPx + m.FigureHeightPx) * 2;

    // The Print menu with the dialog shown: the figure ends, the dialog stays.
    h.ShowFromPrintMenu(d);
    EXPECT_FALSE(m.PrintingActive);
    EXPECT_TRUE(d.isVisible());
    // Legend 350 twips below the figure and 250 more, the caption 500 below
    // that, the values line 350 below the caption's line, then 1000.
    EXPECT_EQ(d.SheetTopTwips, bottom + 350 + 250 + 500 + 350 + 1000);
    d.Command_Eject_Click();
    const std::string text =
        std::regex_replace(printtest::PdfText(Pdf()), std::regex(" +"), " ");
    for (const char* piece :
         {"Velcurve Vector",
          "Orbit in space and velocity vectors (left), hodograph of the velocity vector (right)",
          "Fig. 1 Keplerian orbit and hodograph of the velocity vector",
          "(transverse initial velocity equals 1.2 units of the circular velocity)"})
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;

    // The data file: the row's header; the Print menu closes it.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    d.Check_Write->SetValue(1);
    ui.dialogs.PushText("orbit.dat");
    d.Command_Print_Click();
    ASSERT_NE(m.DataFile, nullptr);
    *m.DataFile << "line\r\n";
    h.ShowFromPrintMenu(d);
    EXPECT_EQ(m.DataFile, nullptr);
    EXPECT_FALSE(m.WriteDataFile);
    QDir::setCurrent(previous);
    EXPECT_EQ(testsupport::ReadBytes(dir.filePath("orbit.dat").toStdString()),
              "X             Y             Vx            Vy\r\nline\r\n");
}

// The data file a live job writes, in a folder of its own.
struct LiveFile : printtest::PrintFixture {
    void SetUp() override {
        PrintFixture::SetUp();
        ASSERT_TRUE(QDir(dir.path()).mkpath("data"));
        auto made = std::make_unique<SmallHost>(m);
        h = made.get();
        dlg = std::make_unique<orv::PrintSet>(std::move(made), h->Profile(), &printer);
        h->ShowFromPrintMenu(*dlg);
    }
    std::string Data() const { return dir.filePath("data").toStdString(); }
    std::string File() const { return Data() + "/orbit.dat"; }
    // Begin in data-file mode on orbit.dat, replacing it when it exists.
    bool Begin() {
        dlg->Check_Write->SetValue(1);
        ui.dialogs.PushText(File());
        std::error_code ec;
        if (std::filesystem::exists(File(), ec)) ui.dialogs.PushButton(tk::vbYes);
        dlg->Command_Print_Click();
        return m.DataFile != nullptr;
    }
    static constexpr const char* kHeader = "X             Y             Vx            Vy\r\n";

    SmallModule m;
    SmallHost* h = nullptr;
};

// A new file is there under its name from Begin on; an older file of that
// name stays as it was until the file is closed. Every close keeps every
// line written, whichever ends the file: End Picture, Eject (enabled while
// the file is written), Cancel, the Close menu, the window's close control
// or the Print menu through Picture_Link, also once "Write data" was
// unticked under the open file. No temporary file outlives the job.
TEST_F(LiveFile, EveryCloseKeepsTheLinesWritten) {
    using testsupport::DirEntries;
    using testsupport::ReadBytes;
    const std::vector<std::pair<const char*, std::function<void()>>> closes{
        {"End Picture", [&] { dlg->Command_End_Click(); }},
        {"Eject", [&] { dlg->Command_Eject->click(); }},
        {"Cancel", [&] { dlg->Command_Cancel->click(); }},
        {"Close menu", [&] { dlg->Mnu_Close->trigger(); }},
        {"close box", [&] { dlg->close(); }},
        {"Print menu", [&] { h->ShowFromPrintMenu(*dlg); }},
    };
    for (const auto& [close, run] : closes) {
        for (const auto [older, unticked] :
             {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
            SCOPED_TRACE(std::string(close) + (older ? ", older file" : ", new file") +
                         (unticked ? ", Write data unticked" : ""));
            std::filesystem::remove(File());
            if (older) std::ofstream(File()) << "old";
            h->ShowFromPrintMenu(*dlg);
            EXPECT_FALSE(dlg->Command_Eject->isEnabled());
            ASSERT_TRUE(Begin());
            EXPECT_TRUE(dlg->Command_Eject->isEnabled());
            *m.DataFile << "line\r\n";
            // The header is on disk at once; the lines follow as the run goes on.
            EXPECT_EQ(ReadBytes(File()).substr(0, older ? 3 : std::string(kHeader).size()),
                      older ? "old" : kHeader);
            if (unticked) dlg->Check_Write->SetValue(0);
            run();
            EXPECT_EQ(m.DataFile, nullptr);
            EXPECT_FALSE(m.WriteDataFile);
            EXPECT_EQ(dlg->Check_Write->Value(), 0);
            EXPECT_EQ(ReadBytes(File()), std::string(kHeader) + "line\r\n");
            EXPECT_EQ(DirEntries(Data()), std::vector<std::string>{"orbit.dat"});
            // The dialog, shown again, is ready for the next Begin.
            h->ShowFromPrintMenu(*dlg);
            EXPECT_TRUE(dlg->isVisible());
            EXPECT_TRUE(dlg->Command_Print->isEnabled());
            EXPECT_FALSE(dlg->Command_Eject->isEnabled());
        }
    }
}

// A channel opened again while open closes its file first with every line
// written, as a close does, an older file of the name replaced.
TEST(DataFileChannel, OpenedAgainItKeepsTheLinesWritten) {
    QTemporaryDir dir;
    const std::string first = dir.filePath("first.dat").toStdString();
    const std::string second = dir.filePath("second.dat").toStdString();
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "older file" : "new file");
        std::filesystem::remove(first);
        std::filesystem::remove(second);
        if (older) std::ofstream(first) << "old";
        orv::DataFileChannel channel;
        ASSERT_EQ(channel.Open(first), "");
        channel.Stream() << "line\r\n";
        ASSERT_EQ(channel.Open(second), "");
        EXPECT_EQ(channel.Path(), second);
        EXPECT_EQ(testsupport::ReadBytes(first), "line\r\n");
        EXPECT_EQ(testsupport::DirEntries(dir.path().toStdString()),
                  (std::vector<std::string>{"first.dat", "second.dat"}));
        EXPECT_EQ(channel.Commit(), "");
    }
}

// End Picture leaves Begin ready for the next figure or file, in both modes.
TEST_F(LiveFile, EndPictureEnablesBegin) {
    for (const bool writing : {false, true}) {
        SCOPED_TRACE(writing ? "data file" : "printing");
        if (writing)
            ASSERT_TRUE(Begin());
        else
            dlg->Command_Print_Click();
        EXPECT_FALSE(dlg->Command_Print->isEnabled());
        dlg->Command_End_Click();
        EXPECT_TRUE(dlg->Command_Print->isEnabled());
        EXPECT_FALSE(dlg->Command_End->isEnabled());
        EXPECT_FALSE(m.PrintingActive);
        EXPECT_FALSE(m.WriteDataFile);
    }
    // The next Begin opens another file.
    ASSERT_TRUE(Begin());
    dlg->Command_End_Click();
    EXPECT_EQ(testsupport::ReadBytes(File()), kHeader);
}

// Beyond a file-size limit the program is not ended by SIGXFSZ: End Picture
// or Cancel shows the write error, what was written is removed (an older
// file stays), and the next file is written whole.
TEST_F(LiveFile, FileSizeLimitIsAnErrorNotTheEnd) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto attempt = [&] {
        using testsupport::DirEntries;
        using testsupport::ReadBytes;
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        bool ok = true;
        std::string error;
        for (const bool cancel : {false, true}) {
            for (const bool older : {false, true}) {
                std::filesystem::remove(File());
                if (older) std::ofstream(File()) << "old";
                rlimit small = saved;
                small.rlim_cur = 8000;
                setrlimit(RLIMIT_FSIZE, &small);
                h->ShowFromPrintMenu(*dlg);
                ok = ok && Begin();
                for (int i = 0; ok && i < 2000; ++i) *m.DataFile << "0.5           0.25\r\n";
                const size_t before = ui.dialogs.shown().size();
                if (cancel)
                    dlg->Command_Cancel_Click();
                else
                    dlg->Command_End_Click();
                setrlimit(RLIMIT_FSIZE, &saved);
                ok = ok && ui.dialogs.shown().size() == before + 1;
                if (!ok) break;
                if (cancel) h->ShowFromPrintMenu(*dlg);
                const auto& box = ui.dialogs.shown().back();
                error = box.prompt;
                ok = box.title == "Print Job" && box.buttons == tk::vbExclamation &&
                     dlg->Command_Print->isEnabled() && !m.WriteDataFile &&
                     ReadBytes(File()) == (older ? "old" : "") &&
                     DirEntries(Data()) == (older ? std::vector<std::string>{"orbit.dat"}
                                                  : std::vector<std::string>{});
            }
        }
        // The run goes on: the next file is complete.
        ok = ok && Begin();
        if (ok) dlg->Command_End_Click();
        ok = ok && testsupport::ReadBytes(File()) == kHeader;
        std::fprintf(stderr, "%s\n", error.c_str());
        dir.remove();  // the child's own folder
        std::_Exit(ok ? 0 : 1);
    };
    EXPECT_EXIT(attempt(), ::testing::ExitedWithCode(0), "File too large");
}

// thrustlab's two frames to print: check boxes of its row that mirror two
// module flags, set at the load and stored at Click and at Begin.
struct FrameChoiceModule : orv::LivePrintFields {
    bool DecimalComma = false;
    bool PrintInertial = true, PrintRelative = false;
};

struct FrameChoiceHost : orv::ModuleLiveHost<FrameChoiceModule> {
    explicit FrameChoiceHost(FrameChoiceModule& m)
        : ModuleLiveHost(orv::SingleWindowProgram::Thrustlab, m, nullptr) {}
    void RestartFigure() override {}
    bool* ExtraCheckFlag(int i) override {
        return i == 0 ? &M.PrintInertial : i == 1 ? &M.PrintRelative : nullptr;
    }
};

TEST_F(LiveHost, ExtraCheckBoxesMirrorTheModulesFlags) {
    FrameChoiceModule m;
    dlg = orv::MakeLivePrintDialog(std::make_unique<FrameChoiceHost>(m), &printer);
    orv::PrintSet& d = *dlg;
    orv::ShowLivePrintDialog(d);
    ASSERT_EQ(d.ExtraChecks.size(), 2u);
    EXPECT_EQ(d.ExtraChecks[0]->objectName().toStdString(), "Check_Inertial");
    EXPECT_EQ(d.ExtraChecks[0]->text().toStdString(), "&Inertial  (Geocentric)");
    EXPECT_EQ(d.ExtraChecks[1]->text().toStdString(), "Assosiated with &Station");
    EXPECT_EQ(d.ExtraChecks[0]->Value(), 1);
    EXPECT_EQ(d.ExtraChecks[1]->Value(), 0);
    EXPECT_FALSE(d.Check_Write->isVisible());

    d.ExtraChecks[1]->SetValue(1);
    EXPECT_TRUE(m.PrintRelative);
    // Begin stores both, whatever ran their Click.
    d.ExtraChecks[0]->SetValue(0);
    m.PrintInertial = true;
    d.Command_Print_Click();
    EXPECT_FALSE(m.PrintInertial);
    EXPECT_TRUE(m.PrintRelative);
    EXPECT_TRUE(m.PrintingActive);

    // The other programs have none.
    SmallModule other;
    auto plain = orv::MakeLivePrintDialog(std::make_unique<SmallHost>(other), &printer);
    EXPECT_TRUE(plain->ExtraChecks.empty());
}

}  // namespace
