// Hostile bytes read as one of a program's example sets: what the examples
// dialog's reader makes of them, and the rules every set it accepts keeps.
// Shared by the libFuzzer harnesses and the test that replays their corpora.
#pragma once

#include <span>
#include <string>

#include "ballistic/BallisticExamples.h"
#include "moonpair/MoonpairExamples.h"
#include "multiorb/MultiorbExamples.h"
#include "shared/dialogs/ExampleSet.h"
#include "shared/dialogs/RecordChecks.h"
#include "thrustlab/ThrustlabExamples.h"
#include "toolkit/basic.h"
#include "twinsun/TwinsunExamples.h"

namespace orvfuzz {

// A program's example record as the dialog meets it: the set's signature,
// the codec, the check OK runs and OK's apply on a fresh module.
struct ExampleProgram {
    const char* name;  // also the folder of its corpus
    const char* signature;
    const orv::RecordCodec& (*codec)();
    std::string (*check)(const orv::ExampleRecord&);
    // Throws orv::ExampleRejected for a record the program cannot run.
    void (*apply)(const orv::ExampleRecord&);
};

template <class Module>
void ApplyOnFreshModule(const orv::ExampleRecord& r,
                        void (*apply)(const orv::ExampleRecord&, Module&)) {
    Module M;
    apply(r, M);
}

inline std::span<const ExampleProgram> ExamplePrograms() {
    static const ExampleProgram programs[] = {
        {.name = "twinsun",
         .signature = twinsun::ExampleSignature,
         .codec = twinsun::TwinsunCodec,
         .check = twinsun::CheckExampleRecord,
         .apply = [](const orv::ExampleRecord& r) {
             ApplyOnFreshModule<twinsun::TWINSUN1>(r, twinsun::ApplyExampleToModule);
         }},
        {.name = "moonpair",
         .signature = moonpair::ExampleSignature,
         .codec = moonpair::MoonpairCodec,
         .check = moonpair::CheckExampleRecord,
         .apply = [](const orv::ExampleRecord& r) {
             ApplyOnFreshModule<moonpair::MOONPAIRL>(r, moonpair::ApplyExampleToModule);
         }},
        {.name = "multiorb",
         .signature = multiorb::ExampleSignature,
         .codec = multiorb::MultiorbCodec,
         .check = multiorb::CheckExampleRecord,
         .apply = [](const orv::ExampleRecord& r) {
             ApplyOnFreshModule<multiorb::MULTIORB>(r, multiorb::ApplyExampleToModule);
         }},
        {.name = "ballistic",
         .signature = ballistic::ExampleSignature,
         .codec = ballistic::BallisticCodec,
         .check = ballistic::CheckExampleRecord,
         .apply = [](const orv::ExampleRecord& r) {
             ApplyOnFreshModule<ballistic::BALLISTIC_AIR1>(r, ballistic::ApplyExampleToModule);
         }},
        {.name = "thrustlab",
         .signature = thrustlab::ExampleSignature,
         .codec = thrustlab::ThrustlabCodec,
         .check = thrustlab::CheckExampleRecord,
         .apply = [](const orv::ExampleRecord& r) {
             ApplyOnFreshModule<thrustlab::THRUSTLAB2>(r, thrustlab::ApplyExampleToModule);
         }},
    };
    return programs;
}

inline const ExampleProgram& ExampleProgramNamed(const std::string& name) {
    for (const ExampleProgram& p : ExamplePrograms())
        if (name == p.name) return p;
    throw std::invalid_argument("no example program " + name);
}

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
    size_t admitted = 0;  // examples OK's check admits
    std::string broken;   // empty, or the rule a set that was read breaks
};

namespace detail {

inline std::string TextRules(const std::string& what, const std::string& text, size_t limit) {
    if (text.size() > limit) return what + " beyond its limit";
    if (text.find('"') != std::string::npos) return what + " holds a double quote";
    return {};
}

// Limits, quotes, and OK on every example: the check judges the values the
// codec read (a reason or none, never a fault), and a record it admits is
// applied or refused with a reason.
inline std::string SetRules(const ExampleProgram& program, const orv::ExampleSetData& set,
                            size_t& admitted) {
    std::string why = TextRules("set name", set.SetName, orv::MaxSetNameBytes);
    for (const orv::ExampleRecord& r : set.Records) {
        if (why.empty()) why = TextRules("name", r.Name, orv::MaxExampleNameBytes);
        if (why.empty()) why = TextRules("comment", r.Comment, orv::MaxCommentBytes);
        if (!why.empty()) return why;
        const std::string reason = program.check(r);
        if (reason.starts_with(orv::ExampleLabel(r) + " does not hold the values"))
            return "a record the codec read without the program's values";
        if (!reason.empty()) continue;
        ++admitted;
        try {
            program.apply(r);
        } catch (const orv::ExampleRejected&) {
        }
    }
    return why;
}

}  // namespace detail

// Reads the bytes as the dialog reads a file (text decoded, then parsed);
// a set that is read must be saved and read again to the same set.
inline SetProbe ProbeExampleSet(const ExampleProgram& program, const std::string& bytes) {
    const std::string signature = program.signature;
    const orv::RecordCodec& codec = program.codec();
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
    probe.broken = detail::SetRules(program, parsed.Set, probe.admitted);
    if (!probe.broken.empty()) return probe;

    // Saved and read again: every example as it was (so OK judges it as
    // before); a second save writes the same bytes.
    std::string saved;
    try {
        saved = orv::WriteExampleSet(signature, parsed.Set, codec);
    } catch (const orv::ExampleFileError& e) {
        probe.broken = "a set that was read does not save: " + e.Text();
        return probe;
    }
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
    for (size_t i = 0; probe.broken.empty() && i < again.Set.Records.size(); ++i)
        if (!(again.Set.Records[i] == parsed.Set.Records[i]))
            probe.broken = "example " + std::to_string(i) + " reads back otherwise";
    if (probe.broken.empty() && orv::WriteExampleSet(signature, again.Set, codec) != saved)
        probe.broken = "a second save writes other bytes";
    return probe;
}

}  // namespace orvfuzz
