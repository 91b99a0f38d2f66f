// twinsun as the examples dialog's host; a program built on twinsun's
// windows derives from it for its own files and record.
#pragma once

#include "shared/dialogs/Examples.h"
#include "twinsun/TwinsunApp.h"

namespace twinsun {

class TwinsunExamplesHost : public orv::ExamplesHost {
public:
    explicit TwinsunExamplesHost(TwinsunApp& app);

    std::string Signature() const override;
    std::string BasicFile() const override;
    std::string ExtendedFile() const override;
    std::string CustomFile() const override;
    const orv::RecordCodec& Codec() const override;
    void ApplyExample(const orv::ExampleRecord& record) override;
    orv::ExampleRecord CaptureExample() override;
    void ShowSettings(bool focusPicture) override;
    void PrepareImmediateStart() override;
    bool SoundsOn() const override;

protected:
    TwinsunApp& app_;
};

}  // namespace twinsun
