// multiorb's example record: its exact layout, a set read back, the check
// that refuses a corrupted record leaving the model as it was, and the
// refusal of systems a record cannot hold.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "multiorb/InputRules.h"
#include "multiorb/MultiorbExamples.h"
#include "tests/multiorb/default_system.h"
#include "toolkit/basic.h"

namespace multiorb {
namespace {

using testing::DefaultSystem;

// The record most tests here start from. RecordFromModule supplies the numbers, and the name and
// comment are added by hand. The name's leading space is part of it and turns up again in the
// written file and in the refusal text "The example < Default system>".
orv::ExampleRecord DefaultRecord() {
    orv::ExampleRecord r = RecordFromModule(DefaultSystem());
    r.Name = " Default system";
    r.Comment = "Three planets.";
    return r;
}

// Lays items out in print zones 14 columns wide: blanks fill the line up to the next multiple of
// 14 before an item is added. " 1 " takes 3 columns, so 11 blanks follow and "-1 " starts at
// column 14. The last item gets no padding after it.
std::string Zones(std::initializer_list<const char*> items) {
    std::string line;
    for (const char* item : items) {
        while (!line.empty() && line.size() % 14 != 0) line += ' ';
        line += item;
    }
    return line;
}

TEST(MultiorbRecord, DefaultSystemBytes) {
    const std::string text =
        orv::WriteExampleSet(ExampleSignature, {"Mine", {DefaultRecord()}}, MultiorbCodec());
    const std::string line = Zones({" 1 ", "-1 ", " 6 ", "-1 ", " 9 ", " 2 "});
    // Checks the helper itself against a literal line, so that a slip in Zones cannot pass as a
    // difference in the file's layout.
    EXPECT_EQ(line, " 1            -1             6            -1             9             2 ");
    // The integers share one line and keep a blank behind them, while the reals stand one to a
    // line without that blank and without a zero before the point. Planet 1's radius, 0.35 * 0.03,
    // is thus written as " .0105".
    const std::string expected = "\"$1$\"\r\n\"Mine\"\r\n 0 \r\n"
                                 " 3 \r\n\" Default system\"\r\n\"Three planets.\"\r\n" +
                                 line + "\r\n .03\r\n"
                                 " .006\r\n 2\r\n 0\r\n 1.15\r\n-90\r\n .0105\r\n"
                                 " .005\r\n 1.85\r\n 0\r\n .8\r\n-90\r\n .0015\r\n"
                                 " .0022\r\n 1.85\r\n 60\r\n .75\r\n-90\r\n .003\r\n";
    EXPECT_EQ(text, expected);
}

TEST(MultiorbRecord, SetOfTwoReadsBackInOrder) {
    orv::ExampleRecord a = DefaultRecord();
    orv::ExampleRecord b = a;
    b.Name = " Other";
    b.Integers[ExFrameCode] = 8;
    b.Reals[ExFirstPlanet + 6 + 1] = 3.5;  // planet 2's distance
    const std::string text = orv::WriteExampleSet(ExampleSignature, {"Two", {a, b}}, MultiorbCodec());
    // A record of three planets: its count line, then 22 lines.
    const size_t first = text.find(" 3 \r\n"), second = text.find(" 3 \r\n", first + 1);
    // The loop below runs up to second, so a missing match has to end the test here or the index
    // would run past the text. The integer line ends in " 2 " and reals have no blank behind them,
    // so the pattern meets only the count lines.
    ASSERT_NE(second, std::string::npos);
    size_t lines = 0;
    for (size_t i = first; i < second; ++i) lines += text[i] == '\n';
    // Count, name, comment, integers and star radius make 5 lines, and three planets of six values
    // make 18 more.
    EXPECT_EQ(lines, 23u);
    tk::SetDecimalSign(',');  // the file keeps its point under any locale
    const orv::ParsedExampleSet parsed = orv::ParseExampleSet(text, ExampleSignature, MultiorbCodec());
    // The decimal sign is shared state. It is put back before the ASSERT below, which would leave
    // the test at once on failure and carry the comma into later tests.
    tk::SetDecimalSign('.');
    ASSERT_EQ(parsed.Set.Records.size(), 2u);
    // The module's radius is the product 0.35 * 0.03, which need not be the same double as the
    // 0.0105 read from the text. The exact comparison below needs the latter.
    a.Reals[ExFirstPlanet + 5] = 0.0105;  // as the file gives it back
    EXPECT_EQ(parsed.Set.Records[0], a);
    EXPECT_EQ(parsed.Set.Records[1].Name, " Other");
    EXPECT_EQ(parsed.Set.Records[1].Reals[ExFirstPlanet + 7], 3.5);
}

TEST(MultiorbRecord, AppliedRecordGivesTheSameSystem) {
    MULTIORB M = DefaultSystem();
    orv::ExampleRecord r = DefaultRecord();
    r.Integers[ExMarks] = 12;
    r.Integers[ExFrameCode] = 6;
    // Emptied first, so the planets checked below can only come from the record.
    ClearPlanets(M);
    ApplyExampleToModule(r, M);
    EXPECT_EQ(M.PlanetCount, 3);
    EXPECT_EQ(M.FrameCode, 6);
    EXPECT_EQ(M.MonthsPerYear, 12);
    EXPECT_EQ(M.ZoomLevel, 2);
    EXPECT_EQ(M.HelpTopic, 9);
    EXPECT_EQ(M.PlanetPosition[3], 60);
    EXPECT_DOUBLE_EQ(M.BodyRadius[1], 0.35 * 0.03);
    // The fields hold the last planet, its radius as a ratio.
    EXPECT_EQ(M.InputMass, 0.0022);
    // Planet 3's radius 0.003 over the star's 0.03. A quotient may be off in the last bits, hence
    // the tolerant comparison.
    EXPECT_DOUBLE_EQ(M.InputRadiusRatio, 0.1);
    EXPECT_EQ(M.BodyRadius[0], 0.03);
    EXPECT_GT(M.TicksPerMonth, 0);
    // Capturing it again gives the record back.
    orv::ExampleRecord back = RecordFromModule(M);
    // With name and comment made equal, the comparison rests on the numbers alone.
    back.Name = r.Name, back.Comment = r.Comment;
    EXPECT_EQ(back, r);
}

TEST(MultiorbRecord, CorruptedRecordsAreRefusedAndLeaveTheModel) {
    const orv::ExampleRecord good = DefaultRecord();
    // Planet 2's values from ExFirstPlanet + 6 on: mass, distance, position,
    // velocity, direction, radius.
    const struct {
        const char* what;
        // The lambdas capture nothing and so convert to a plain function pointer. "no planet" also
        // cuts Reals to the star's radius, so that count and values agree. NaN has its own case
        // because it compares false with both ends of a range.
        void (*spoil)(orv::ExampleRecord&);
    } cases[] = {
        {"no planet", [](orv::ExampleRecord& r) { r.Integers[ExPlanetCount] = 0; r.Reals.resize(1); }},
        {"20 planets", [](orv::ExampleRecord& r) {
             r.Integers[ExPlanetCount] = 20;
             while (r.Reals.size() < 1 + 20 * 6) r.Reals.push_back(r.Reals[ExFirstPlanet + r.Reals.size() % 6]);
         }},
        {"count and planets disagree", [](orv::ExampleRecord& r) { r.Integers[ExPlanetCount] = 2; }},
        {"frame code 7", [](orv::ExampleRecord& r) { r.Integers[ExFrameCode] = 7; }},
        {"frame code 9", [](orv::ExampleRecord& r) { r.Integers[ExFrameCode] = 9; }},
        {"marks 5", [](orv::ExampleRecord& r) { r.Integers[ExMarks] = 5; }},
        {"flag 3", [](orv::ExampleRecord& r) { r.Integers[ExTraces] = 3; }},
        {"help topic 0", [](orv::ExampleRecord& r) { r.Integers[ExHelpTopic] = 0; }},
        {"zoom 99", [](orv::ExampleRecord& r) { r.Integers[ExZoomLevel] = 99; }},
        {"star radius 0", [](orv::ExampleRecord& r) { r.Reals[ExStarRadius] = 0; }},
        {"mass 2", [](orv::ExampleRecord& r) { r.Reals[ExFirstPlanet + 6] = 2; }},
        {"distance 0", [](orv::ExampleRecord& r) { r.Reals[ExFirstPlanet + 7] = 0; }},
        {"distance -1", [](orv::ExampleRecord& r) { r.Reals[ExFirstPlanet + 7] = -1; }},
        {"velocity NaN", [](orv::ExampleRecord& r) { r.Reals[ExFirstPlanet + 9] = NAN; }},
        {"position 400", [](orv::ExampleRecord& r) { r.Reals[ExFirstPlanet + 8] = 400; }},
        {"direction infinite", [](orv::ExampleRecord& r) { r.Reals[ExFirstPlanet + 10] = INFINITY; }},
        {"radius 0", [](orv::ExampleRecord& r) { r.Reals[ExFirstPlanet + 11] = 0; }},
        {"radius above the star's", [](orv::ExampleRecord& r) { r.Reals[ExFirstPlanet + 11] = 0.04; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so the damage does not add up.
        orv::ExampleRecord r = good;
        c.spoil(r);
        const std::string why = CheckExampleRecord(r);
        EXPECT_NE(why, "");
        // rfind from position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(why.rfind("The example < Default system>", 0), 0u) << why;
        MULTIORB M = DefaultSystem();
        // Neither 4 nor 1.2 is a value the record holds, so a refused record that was partly
        // applied would show in the checks below.
        M.FrameCode = 4;
        M.PlanetDistance[2] = 1.2;
        EXPECT_THROW(ApplyExampleToModule(r, M), orv::ExampleRejected);
        EXPECT_EQ(M.PlanetCount, 3);
        EXPECT_EQ(M.FrameCode, 4);
        EXPECT_EQ(M.PlanetDistance[2], 1.2);
        EXPECT_EQ(M.StarRadius, 0.03);
    }
    // The undamaged record passes, which ties the refusals above to what each case changed.
    EXPECT_EQ(CheckExampleRecord(good), "");
}

TEST(MultiorbRecord, ReaderTakesEveryPlanetTheCountNames) {
    // A count beyond a record's 19 is read whole, so the next record still
    // reads; the check then refuses it.
    orv::ExampleRecord big = DefaultRecord();
    // The values are filled up to 1 + 21 * 6 = 127 to match this count. A reader stopping at 19
    // planets would leave 12 lines over and take the first of them for the next record's count.
    big.Integers[ExPlanetCount] = 21;
    while (big.Reals.size() < size_t(1 + 21 * 6)) big.Reals.push_back(0.5);
    orv::ExampleRecord next = DefaultRecord();
    next.Name = " Next";
    const std::string text =
        orv::WriteExampleSet(ExampleSignature, {"Big", {big, next}}, MultiorbCodec());
    const orv::ParsedExampleSet parsed = orv::ParseExampleSet(text, ExampleSignature, MultiorbCodec());
    ASSERT_EQ(parsed.Set.Records.size(), 2u);
    EXPECT_EQ(parsed.Set.Records[1].Name, " Next");
    EXPECT_NE(CheckExampleRecord(parsed.Set.Records[0]), "");
    EXPECT_EQ(CheckExampleRecord(parsed.Set.Records[1]), "");
}

TEST(MultiorbRecord, SystemsARecordCannotHold) {
    MULTIORB M = DefaultSystem();
    // An empty string means the system can be captured.
    EXPECT_EQ(CaptureRefusal(M), "");
    for (int i = 0; i < 19; ++i) {
        // Distances from 3 to 4.8, a different one for each added planet; with the default three
        // this makes 22.
        M.InputDistance = 3 + 0.1 * i;
        AppendPlanet(M);
    }
    EXPECT_EQ(M.PlanetCount, 22);
    EXPECT_NE(CaptureRefusal(M).find("at most 19 planets"), std::string::npos);
    EXPECT_EQ(M.PlanetCount, 22);  // nothing cut
    ClearPlanets(M);
    // A system without planets is refused too, the other end of the range.
    EXPECT_NE(CaptureRefusal(M), "");
}

}  // namespace
}  // namespace multiorb
