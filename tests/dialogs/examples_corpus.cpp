// The fuzz harnesses' corpora of hostile set files, one a program,
// replayed: each file is read or refused as its row says, and every set
// that is read keeps the reader's rules (limits, no double quotes, OK's
// check and apply without a fault, saved and read again unchanged).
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
    size_t admitted = 0;  // Read: the examples OK's check admits
};

using Rows = std::map<std::string, Expected>;

const char* const kOverflow = "Overflow (Error  6)";
const char* const kPastEnd = "Input past end of file (Error  62)";

// Per program, the corpus files a row describes.
const std::map<std::string, Rows>& ProgramRows() {
    static const std::map<std::string, Rows> rows = {
        {"twinsun",
         {
             {"good_two.dat", {SetOutcome::Read, "", 2, 2}},
             {"empty_set.dat", {SetOutcome::Read, "", 0, 0}},
             {"at_the_limits.dat", {SetOutcome::Read, "", 1, 1}},
             {"lf_only.dat", {SetOutcome::Read, "", 1, 1}},
             {"utf8_bom.dat", {SetOutcome::Read, "", 1, 1}},
             {"windows_1252.dat", {SetOutcome::Read, "", 1, 1}},
             {"nul_bytes.dat", {SetOutcome::Read, "", 1, 1}},
             {"out_of_range.dat", {SetOutcome::Read, "", 1, 0}},
             {"quote_in_unquoted_name.dat", {SetOutcome::Read, "", 1, 1}},
             {"cr_before_crlf.dat", {SetOutcome::Read, "", 1, 1}},
             {"other_program.dat", {SetOutcome::NotOurs, ""}},
             {"binary.dat", {SetOutcome::NotOurs, ""}},
             {"long_name.dat", {SetOutcome::Corrupted, ""}},
             {"long_set_name.dat", {SetOutcome::Corrupted, ""}},
             {"long_comment.dat", {SetOutcome::Corrupted, ""}},
             {"empty.dat", {SetOutcome::Refused, kPastEnd}},
             {"unterminated_quote.dat", {SetOutcome::Refused, kPastEnd}},
             {"huge_last_index.dat", {SetOutcome::Refused, kPastEnd}},
             {"negative_last_index.dat", {SetOutcome::Refused, "Bad record number (Error  63)"}},
             {"integer_overflow.dat", {SetOutcome::Refused, kOverflow}},
             {"real_overflow.dat", {SetOutcome::Refused, kOverflow}},
             // Its 15-digit written form would read back as infinite.
             {"real_near_max.dat", {SetOutcome::Refused, kOverflow}},
             {"word_for_number.dat", {SetOutcome::Refused, "Type mismatch (Error  13)"}},
         }},
        {"moonpair",
         {
             {"shipped_basic.dat", {SetOutcome::Read, "", 7, 7}},
             {"good_one.dat", {SetOutcome::Read, "", 1, 1}},
             {"ratio_overflow.dat", {SetOutcome::Read, "", 1, 0}},
             {"velocity_zero.dat", {SetOutcome::Read, "", 1, 0}},
         }},
        {"multiorb",
         {
             {"shipped_basic.dat", {SetOutcome::Read, "", 6, 6}},
             {"good_one.dat", {SetOutcome::Read, "", 1, 1}},
             {"negative_count.dat", {SetOutcome::Read, "", 1, 0}},
             {"zero_star.dat", {SetOutcome::Read, "", 1, 0}},
             {"direction_overflow.dat", {SetOutcome::Read, "", 1, 0}},
         }},
        {"ballistic",
         {
             {"shipped_basic.dat", {SetOutcome::Read, "", 7, 7}},
             {"good_one.dat", {SetOutcome::Read, "", 1, 1}},
             {"speed_overflow.dat", {SetOutcome::Read, "", 1, 0}},
             {"count_zero.dat", {SetOutcome::Refused, "Subscript out of range (Error  9)"}},
             {"real_overflow.dat", {SetOutcome::Refused, kOverflow}},
         }},
        {"thrustlab",
         {
             {"shipped_basic.dat", {SetOutcome::Read, "", 6, 6}},
             {"good_one.dat", {SetOutcome::Read, "", 1, 1}},
             // A direction beyond an Integer: refused by the check, not
             // converted first (the second as the fuzzer found it).
             {"direction_overflow.dat", {SetOutcome::Read, "", 1, 0}},
             {"direction_found.dat", {SetOutcome::Read, "", 1, 0}},
             // Beyond a Single: a damaged record, not one saved as 0.
             {"bound_beyond_single.dat", {SetOutcome::Refused, kOverflow}},
             {"relative_bound_beyond_single.dat", {SetOutcome::Refused, kOverflow}},
             // Read as the Single it becomes: 5, inside the range.
             {"height_in_eight_digits.dat", {SetOutcome::Read, "", 1, 1}},
             {"height_beyond_single_digits.dat", {SetOutcome::Read, "", 1, 0}},
             {"count_beyond_record.dat", {SetOutcome::Refused, "Subscript out of range (Error  9)"}},
             {"other_program.dat", {SetOutcome::NotOurs, ""}},
             // Found by the fuzzer: a name that reads like a reason (a height
             // of 9, refused) is still an example with thrustlab's values.
             {"name_like_a_reason.dat", {SetOutcome::Read, "", 1, 0}},
         }},
    };
    return rows;
}

TEST(ExampleCorpus, EveryFileIsReadOrRefusedAsItsRowSays) {
    for (const orvfuzz::ExampleProgram& program : orvfuzz::ExamplePrograms()) {
        SCOPED_TRACE(program.name);
        const fs::path dir = fs::path(ORV_EXAMPLE_CORPUS) / program.name;
        ASSERT_TRUE(fs::is_directory(dir));
        const Rows& rows = ProgramRows().at(program.name);
        size_t found = 0;
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            SCOPED_TRACE(name);
            const orvfuzz::SetProbe probe = orvfuzz::ProbeExampleSet(
                program, testsupport::ReadBytes(entry.path().string()));
            EXPECT_EQ(probe.broken, "");
            const auto row = rows.find(name);
            if (row == rows.end()) continue;  // a file the fuzzer added: the rules only
            ++found;
            EXPECT_EQ(probe.outcome, row->second.outcome);
            EXPECT_EQ(probe.message, row->second.message);
            EXPECT_EQ(probe.examples, row->second.examples);
            EXPECT_EQ(probe.admitted, row->second.admitted);
        }
        EXPECT_EQ(found, rows.size()) << "a corpus file is missing";
    }
}

// What the texts of the sets that are read become.
TEST(ExampleCorpus, TextsAsTheDialogShowsThem) {
    const fs::path dir = fs::path(ORV_EXAMPLE_CORPUS) / "twinsun";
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
