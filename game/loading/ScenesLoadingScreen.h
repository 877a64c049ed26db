#pragma once

#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "game/startup/api/Startup/IProgressWithText.h"

namespace Game::Loading {

// The progress bar and text shown while the game's scenes load, before any service
// exists. It also logs each new text, so a server's log shows the start-up's progress.
class ScenesLoadingScreen : public Platform::Engine::Component, public Game::Startup::IProgressWithText<float> {
public:
    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> layoutRoot;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> label;
    Platform::Engine::ObjectHandle<Platform::Ui::Image> progressImage;

    void SetText(const std::string& text) override;
    // Values outside 0..1 are clamped and NaN reads 0: a bar never runs past its ends.
    void Report(float value) override;

    float Progress() const { return _progress; }
    const std::string& Text() const { return _text; }

private:
    float _progress = 0.0f;
    std::string _text;
};

}  // namespace Game::Loading
