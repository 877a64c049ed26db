#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/Slider.h"
#include "game/startup/api/StartupEnums.h"

namespace Game::Audio {

// One volume slider with its restore button and its percentage label, found among the
// object's children when not set.
class VolumeController final : public Platform::Engine::Component {
public:
    Game::Startup::AudioType AudioChannelType = Game::Startup::AudioType::Global;
    Platform::Engine::ObjectHandle<Platform::Ui::Slider> slider;
    Platform::Engine::ObjectHandle<Platform::Ui::Button> restore;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> sliderText;

    std::function<void(Game::Startup::AudioType, float)> OnVolumeChanged;
    std::function<void(Game::Startup::AudioType)> OnRestore;

    float Volume() const;
    // Moves the slider without its change notification, then writes the label.
    void SetVolume(float volume);

    // Finds the controls not set among the children and listens to them; once. Run
    // when the controller wakes, and by its panel for controls set after that.
    void Bind();

    // "{0}%" of the level in percent, rounded half to even (0.125 shows 12%).
    static std::string FormatPercent(float volume);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void WriteLabel(float volume);

    std::uint64_t _sliderListener = 0;
    std::uint64_t _restoreListener = 0;
    bool _bound = false;
};

}  // namespace Game::Audio
