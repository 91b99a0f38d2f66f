// The examples host of a single-window program whose main window restarts
// itself after an applied example: the program's files and record, its
// module's apply and capture, and the form's follow-up (started at once
// after a double click).
#pragma once

#include "shared/dialogs/Examples.h"

namespace orv {

// What a program's examples are: its signature, its three set files, its
// record and the mapping between a record and its module.
template <class Module>
struct ExampleFiles {
    const char* signature;
    const char* basic;
    const char* extended;
    const char* custom;
    const RecordCodec& (*codec)();
    void (*apply)(const ExampleRecord&, Module&);
    ExampleRecord (*capture)(Module&);
};

// Form gives M (its module), AfterExampleApplied(bool start) and the help
// topic through HelpTopic().
template <class Form, class Module>
class FormExamplesHost : public ExamplesHost {
public:
    FormExamplesHost(Form& form, const ExampleFiles<Module>& files) : form_(form), files_(files) {}

    std::string Signature() const override { return files_.signature; }
    std::string BasicFile() const override { return files_.basic; }
    std::string ExtendedFile() const override { return files_.extended; }
    std::string CustomFile() const override { return files_.custom; }
    const RecordCodec& Codec() const override { return files_.codec(); }

    void ApplyExample(const ExampleRecord& record) override {
        try {
            files_.apply(record, form_.M);
        } catch (...) {
            start_ = false;  // a refused example arms nothing for the next OK
            throw;
        }
    }
    ExampleRecord CaptureExample() override { return files_.capture(form_.M); }
    // After OK: the form re-initialised; after a double click also started.
    void ShowSettings(bool applied) override {
        if (!applied) return;
        const bool start = start_;
        start_ = false;
        form_.AfterExampleApplied(start);
    }
    void PrepareImmediateStart() override { start_ = true; }
    int HelpContext() const override { return form_.M.HelpTopic; }

protected:
    Form& form_;

private:
    ExampleFiles<Module> files_;
    bool start_ = false;
};

}  // namespace orv
