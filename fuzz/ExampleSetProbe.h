// Hostile bytes read as one of twinsun's example sets: what the examples
// dialog's reader makes of them, and the rules every set it accepts keeps.
// Shared by the libFuzzer harness and the test that replays its corpus.
#pragma once

#include <string>

#include "shared/dialogs/ExampleSet.h"
#include "toolkit/basic.h"
#include "twinsun/TwinsunExamples.h"

namespace orvfuzz {

enum class SetOutcome {
    Read,       // a set the dialog shows
    NotOurs,    // "... is either corrupted or irrelevant." (another signature)
    Corrupted,  // the same message: a text beyond its limit
    Refused,    // a runtime error: "<description> (Error <number>)"
};

struct SetProbe {
    SetOutcome outcome = SetOutcome::Refused;
    std::string message;  // the error text when Refused
    size_t examples = 0;
    std::string broken;   // empty, or the rule a set that was read breaks
};

namespace detail {

inline std::string TextRules(const std::string& what, const std::string& text, size_t limit) {
    if (text.size() > limit) return what + " beyond its limit";
    if (text.find('"') != std::string::npos) return what + " holds a double quote";
    return {};
}

inline std::string SetRules(const orv::ExampleSetData& set) {
    std::string why = TextRules("set name", set.SetName, orv::MaxSetNameBytes);
    for (const orv::ExampleRecord& r : set.Records) {
        if (why.empty()) why = TextRules("name", r.Name, orv::MaxExampleNameBytes);
        if (why.empty()) why = TextRules("comment", r.Comment, orv::MaxCommentBytes);
        if (why.empty() && (r.Integers.size() != twinsun::ExIntegerCount ||
                            r.Reals.size() != twinsun::ExRealCount))
            why = "a record without twinsun's values";
        if (!why.empty()) return why;
        // The check OK runs on the record: a reason or none, never a fault.
        (void)twinsun::CheckExampleRecord(r);
    }
    return why;
}

}  // namespace detail

// Reads the bytes as the dialog reads a file (text decoded, then parsed);
// a set that is read must be saved and read again to the same set.
inline SetProbe ProbeExampleSet(const std::string& bytes) {
    const std::string signature = twinsun::ExampleSignature;
    const orv::RecordCodec& codec = twinsun::TwinsunCodec();
    SetProbe probe;
    orv::ParsedExampleSet parsed;
    try {
        parsed = orv::ParseExampleSet(tk::DecodeFileText(bytes), signature, codec);
    } catch (const orv::ExampleFileError& e) {
        probe.message = e.Text();
        return probe;
    }
    if (!parsed.SignatureMatches) {
        probe.outcome = SetOutcome::NotOurs;
        return probe;
    }
    if (parsed.Corrupted) {
        probe.outcome = SetOutcome::Corrupted;
        return probe;
    }
    probe.outcome = SetOutcome::Read;
    probe.examples = parsed.Set.Records.size();
    probe.broken = detail::SetRules(parsed.Set);
    if (!probe.broken.empty()) return probe;

    // Saved and read again: the same texts and Integers, and reals that
    // write the same; a second save writes the same bytes.
    const std::string saved = orv::WriteExampleSet(signature, parsed.Set, codec);
    orv::ParsedExampleSet again;
    try {
        again = orv::ParseExampleSet(saved, signature, codec);
    } catch (const orv::ExampleFileError& e) {
        probe.broken = "the saved set does not read: " + e.Text();
        return probe;
    }
    if (!again.SignatureMatches || again.Corrupted)
        probe.broken = "the saved set is refused";
    else if (again.Set.SetName != parsed.Set.SetName ||
             again.Set.Records.size() != parsed.Set.Records.size())
        probe.broken = "the saved set reads back with another name or size";
    for (size_t i = 0; probe.broken.empty() && i < again.Set.Records.size(); ++i) {
        const orv::ExampleRecord& a = parsed.Set.Records[i];
        const orv::ExampleRecord& b = again.Set.Records[i];
        if (a.Name != b.Name || a.Comment != b.Comment || a.Integers != b.Integers)
            probe.broken = "example " + std::to_string(i) + " reads back otherwise";
    }
    if (probe.broken.empty() && orv::WriteExampleSet(signature, again.Set, codec) != saved)
        probe.broken = "a second save writes other bytes";
    return probe;
}

}  // namespace orvfuzz
