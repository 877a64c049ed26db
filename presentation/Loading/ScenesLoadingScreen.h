#pragma once

#include <string>

#include "Platform/Engine/Component.h"
#include "core/Startup/IProgressWithText.h"

namespace Runtime::Presentation {

// The scenes loading screen of the first scene. Headless: it keeps what it would show
// and logs each new text, so a server log shows the start-up's progress.
class ScenesLoadingScreen : public Platform::Engine::Component, public Runtime::Startup::IProgressWithText<float> {
public:
    void Report(float value) override { _progress = value; }
    void SetText(const std::string& text) override;

    float Progress() const { return _progress; }
    const std::string& Text() const { return _text; }

private:
    float _progress = 0.0f;
    std::string _text;
};

}  // namespace Runtime::Presentation
