// The example-set file: exact layout, locale independence, and the errors
// of a file that ends early or holds the wrong items.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shared/dialogs/ExampleSet.h"
#include "twinsun/TwinsunExamples.h"

namespace {

using orv::ExampleFileError;
using orv::ExampleRecord;
using twinsun::ExampleSignature;
using twinsun::TwinsunCodec;

std::string Zone(const std::string& item) { return item + std::string(14 - item.size(), ' '); }

ExampleRecord SampleRecord() {
    ExampleRecord r;
    r.Name = " Sample";
    r.Comment = "First line\nsecond line";
    r.Integers = {1, -1, 0, -1, 12, 5, 3, 0};
    r.Reals = {0.5, 1, 0.24, -30, 1.25, 90, 0.015, 1e-5};
    return r;
}

orv::ExampleSetData SampleSet() {
    orv::ExampleSetData set;
    set.SetName = "Test Set";
    set.Records = {SampleRecord()};
    return set;
}

TEST(ExampleFile, WritesTheExactLayout) {
    const std::string expected =
        "\"$22\"\r\n"
        "\"Test Set\"\r\n"
        " 0 \r\n"
        "\" Sample\"\r\n"
        "\"First line\r\nsecond line\"\r\n"
        " 1 \r\n" +
        Zone("-1 ") + Zone(" 0 ") + "-1 \r\n" +
        Zone(" 12 ") + Zone(" 5 ") + Zone(" 3 ") + " 0 \r\n" +
        " .5\r\n"
        " 1\r\n"
        " .24\r\n"
        "-30\r\n"
        " 1.25\r\n"
        " 90\r\n"
        " .015\r\n"
        " 1E-05\r\n";
    EXPECT_EQ(orv::WriteExampleSet(ExampleSignature, SampleSet(), TwinsunCodec()), expected);
}

// A codec that states only its layout: the Integers on lines of the given
// lengths, values the record lacks written as 0, and read back in order.
TEST(ExampleFile, ANamedRecordCodecWritesItsLayout) {
    const orv::NamedRecordCodec codec({2, 1}, 2);
    ExampleRecord r;
    r.Name = " Short";
    r.Integers = {7};
    r.Reals = {0.5};
    orv::RecordWriter out;
    codec.Write(out, r);
    EXPECT_EQ(out.Content(), "\" Short\"\r\n\"\"\r\n" + Zone(" 7 ") + " 0 \r\n 0 \r\n .5\r\n 0\r\n");

    std::istringstream in(out.Content());
    orv::RecordReader reader(in);
    const ExampleRecord back = codec.Read(reader);
    EXPECT_EQ(back.Integers, (std::vector<tk::Integer>{7, 0, 0}));
    EXPECT_EQ(back.Reals, (std::vector<double>{0.5, 0}));
}

TEST(ExampleFile, EmptySetIsTheThreeHeaderLines) {
    orv::ExampleSetData set;
    set.SetName = "Nothing";
    const std::string text = orv::WriteExampleSet(ExampleSignature, set, TwinsunCodec());
    EXPECT_EQ(text, "\"$22\"\r\n\"Nothing\"\r\n-1 \r\n");
    const auto back = orv::ParseExampleSet(text, ExampleSignature, TwinsunCodec());
    EXPECT_TRUE(back.SignatureMatches);
    EXPECT_TRUE(back.Set.Records.empty());
}

// Under a decimal-comma locale the file still holds points and reads back
// to the same values; so does a file written under a point locale.
TEST(ExampleFile, RoundTripUnderACommaLocale) {
    const char before = tk::DecimalSign();
    tk::SetDecimalSign(',');
    ExampleRecord r = SampleRecord();
    r.Reals = {0.125, 1.08, 2.5, -179.75, 3.333333333333, 45.5, 0.0075, 0.1};
    orv::ExampleSetData set;
    set.SetName = "Comma";
    set.Records = {r, SampleRecord()};
    const std::string text = orv::WriteExampleSet(ExampleSignature, set, TwinsunCodec());
    EXPECT_EQ(text.find(','), std::string::npos);
    EXPECT_NE(text.find("\r\n 1.08\r\n"), std::string::npos);
    const auto back = orv::ParseExampleSet(text, ExampleSignature, TwinsunCodec());
    tk::SetDecimalSign(before);
    ASSERT_EQ(back.Set.Records.size(), 2u);
    EXPECT_EQ(back.Set.Records[0], r);
    EXPECT_EQ(back.Set.Records[1], SampleRecord());
    EXPECT_EQ(back.Set.Records[1].Comment, "First line\nsecond line");
}

TEST(ExampleFile, ReadsLineFeedEndsAndOtherGroupings) {
    // Items are delimited: one per line with LF ends, or several on a line.
    const std::string text =
        "\"$22\"\n\"Loose\"\n0\n\" A\",\"c\"\n1, -1, 0, -1\n12,5,3,0\n.5,1,.24,-30,1.25,90,.015,1E-05\n";
    const auto back = orv::ParseExampleSet(text, ExampleSignature, TwinsunCodec());
    ASSERT_EQ(back.Set.Records.size(), 1u);
    EXPECT_EQ(back.Set.Records[0].Integers, SampleRecord().Integers);
    EXPECT_EQ(back.Set.Records[0].Reals, SampleRecord().Reals);
}

TEST(ExampleFile, AnotherProgramsSignatureIsNotRead) {
    for (const std::string& text : {std::string("\"$2\"\r\n\"Moonpair\"\r\n 0 \r\n"),
                                   std::string("\x7f" "ELF\x02\x01\x01\0\0\xff\xfe", 12)}) {
        const auto parsed = orv::ParseExampleSet(text, ExampleSignature, TwinsunCodec());
        EXPECT_FALSE(parsed.SignatureMatches);
        EXPECT_TRUE(parsed.Set.Records.empty());
    }
}

TEST(ExampleFile, BrokenFilesGiveTheRuntimeErrors) {
    const std::string good = orv::WriteExampleSet(ExampleSignature, SampleSet(), TwinsunCodec());
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        const size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return s.replace(at, from.size(), to);
    };
    const struct {
        const char* what;
        std::string text;
        int number;
        const char* message;
    } cases[] = {
        {"empty file", "", 62, "Input past end of file (Error  62)"},
        {"truncated", good.substr(0, good.size() - 20), 62, "Input past end of file (Error  62)"},
        {"more examples than the file holds", replaced("\r\n 0 \r\n", "\r\n 3 \r\n"), 62,
         "Input past end of file (Error  62)"},
        {"word for a number", replaced(" .24\r\n", "far\r\n"), 13, "Type mismatch (Error  13)"},
        {"Integer beyond 16 bits", replaced(" 1 \r\n", " 99999 \r\n"), 6, "Overflow (Error  6)"},
        {"real beyond a Double", replaced(" 90\r\n", " 1E+999\r\n"), 6, "Overflow (Error  6)"},
        {"negative last index", replaced("\r\n 0 \r\n", "\r\n-5 \r\n"), 63,
         "Bad record number (Error  63)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            orv::ParseExampleSet(c.text, ExampleSignature, TwinsunCodec());
            ADD_FAILURE() << "read without an error";
        } catch (const ExampleFileError& e) {
            EXPECT_EQ(e.Number, c.number);
            EXPECT_EQ(e.Text(), c.message);
        }
    }
}

// A real is read as the set holds it (its 15 digits), so the set reads back
// as it was also from a file written with more digits: a value just beyond
// a range's end is not judged otherwise once saved.
TEST(ExampleFile, ARealReadsAsTheSetWritesIt) {
    std::string text = orv::WriteExampleSet(ExampleSignature, SampleSet(), TwinsunCodec());
    text.replace(text.find(" .5\r\n"), 5, " 1.0000000000000002\r\n");
    const auto first = orv::ParseExampleSet(text, ExampleSignature, TwinsunCodec());
    ASSERT_EQ(first.Set.Records.size(), 1u);
    EXPECT_EQ(first.Set.Records[0].Reals[0], 1.0);
    const auto again = orv::ParseExampleSet(
        orv::WriteExampleSet(ExampleSignature, first.Set, TwinsunCodec()), ExampleSignature,
        TwinsunCodec());
    EXPECT_EQ(again.Set.Records, first.Set.Records);
}

// A value the file cannot hold is refused on writing, not written as another.
TEST(ExampleFile, AValueTheFileCannotHoldIsNotWritten) {
    for (const double v : {std::numeric_limits<double>::infinity(), std::nan(""),
                           std::numeric_limits<double>::max()}) {
        SCOPED_TRACE(v);
        orv::ExampleSetData set = SampleSet();
        set.Records[0].Reals[3] = v;
        try {
            orv::WriteExampleSet(ExampleSignature, set, TwinsunCodec());
            ADD_FAILURE() << "written";
        } catch (const ExampleFileError& e) {
            EXPECT_EQ(e.Text(), "Overflow (Error  6)");
        }
    }
}

TEST(ExampleFile, ReplaceDoubleQuotesKeepsTheLength) {
    std::string s = "He said \"go\"";
    orv::ReplaceDoubleQuotes(s);
    EXPECT_EQ(s, "He said 'go'");
}

}  // namespace
