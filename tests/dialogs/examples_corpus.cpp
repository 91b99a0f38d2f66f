// The fuzz harness's corpus of hostile set files, replayed: each file is
// read or refused as its row says, and every set that is read keeps the
// reader's rules (limits, no double quotes, saved and read again unchanged).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "fuzz/ExampleSetProbe.h"
#include "tests/support/files.h"

namespace {

namespace fs = std::filesystem;
using orvfuzz::SetOutcome;

struct Expected {
    SetOutcome outcome;
    std::string message;  // Refused: the error text
    size_t examples = 0;  // Read: the number of examples
};

const std::map<std::string, Expected>& Rows() {
    static const std::map<std::string, Expected> rows = {
        {"good_two.dat", {SetOutcome::Read, "", 2}},
        {"empty_set.dat", {SetOutcome::Read, "", 0}},
        {"at_the_limits.dat", {SetOutcome::Read, "", 1}},
        {"lf_only.dat", {SetOutcome::Read, "", 1}},
        {"utf8_bom.dat", {SetOutcome::Read, "", 1}},
        {"windows_1252.dat", {SetOutcome::Read, "", 1}},
        {"nul_bytes.dat", {SetOutcome::Read, "", 1}},
        {"out_of_range.dat", {SetOutcome::Read, "", 1}},  // OK's check refuses it
        {"quote_in_unquoted_name.dat", {SetOutcome::Read, "", 1}},
        {"cr_before_crlf.dat", {SetOutcome::Read, "", 1}},
        {"other_program.dat", {SetOutcome::NotOurs, ""}},
        {"binary.dat", {SetOutcome::NotOurs, ""}},
        {"long_name.dat", {SetOutcome::Corrupted, ""}},
        {"long_set_name.dat", {SetOutcome::Corrupted, ""}},
        {"long_comment.dat", {SetOutcome::Corrupted, ""}},
        {"empty.dat", {SetOutcome::Refused, "Input past end of file (Error  62)"}},
        {"unterminated_quote.dat", {SetOutcome::Refused, "Input past end of file (Error  62)"}},
        {"huge_last_index.dat", {SetOutcome::Refused, "Input past end of file (Error  62)"}},
        {"negative_last_index.dat", {SetOutcome::Refused, "Bad record number (Error  63)"}},
        {"integer_overflow.dat", {SetOutcome::Refused, "Overflow (Error  6)"}},
        {"real_overflow.dat", {SetOutcome::Refused, "Overflow (Error  6)"}},
        // Its 15-digit written form would read back as infinite.
        {"real_near_max.dat", {SetOutcome::Refused, "Overflow (Error  6)"}},
        {"word_for_number.dat", {SetOutcome::Refused, "Type mismatch (Error  13)"}},
    };
    return rows;
}

TEST(ExampleCorpus, EveryFileIsReadOrRefusedAsItsRowSays) {
    const fs::path dir = ORV_EXAMPLE_CORPUS;
    size_t found = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const orvfuzz::SetProbe probe =
            orvfuzz::ProbeExampleSet(testsupport::ReadBytes(entry.path().string()));
        EXPECT_EQ(probe.broken, "");
        const auto row = Rows().find(name);
        if (row == Rows().end()) continue;  // a file the fuzzer added: the rules only
        ++found;
        EXPECT_EQ(probe.outcome, row->second.outcome);
        EXPECT_EQ(probe.message, row->second.message);
        EXPECT_EQ(probe.examples, row->second.examples);
    }
    EXPECT_EQ(found, Rows().size()) << "a corpus file is missing";
}

// What the texts of the sets that are read become.
TEST(ExampleCorpus, TextsAsTheDialogShowsThem) {
    const fs::path dir = ORV_EXAMPLE_CORPUS;
    auto read = [&](const char* file) {
        return orv::ParseExampleSet(
            tk::DecodeFileText(testsupport::ReadBytes((dir / file).string())),
            twinsun::ExampleSignature, twinsun::TwinsunCodec());
    };
    EXPECT_EQ(read("quote_in_unquoted_name.dat").Set.Records.at(0).Name, "One 'quoted' name");
    EXPECT_EQ(read("cr_before_crlf.dat").Set.Records.at(0).Comment, "line\r\nnext");
    const auto cp = read("windows_1252.dat");
    EXPECT_EQ(cp.Set.SetName, "Caf\u00e9");
    EXPECT_EQ(cp.Set.Records.at(0).Name, " Ren\u00e9e \u2013 1");
    EXPECT_EQ(read("good_two.dat").Set.Records.at(0).Comment, "A comment\non two lines");
}

}  // namespace
