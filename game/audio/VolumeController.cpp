/*
 * Ties a slider, a restore button and a percentage label to one audio channel. User input goes out
 * through OnVolumeChanged and OnRestore, while SetVolume brings a level in without raising either.
 */
#include "game/audio/VolumeController.h"

#include <cmath>

#include "Platform/Engine/GameObject.h"

namespace Game::Audio {

std::string VolumeController::FormatPercent(float volume) {
    // Rounds before the cast, which would truncate: 0.456 becomes 46%. Exact halves go to the even
    // number in the default rounding mode, so 0.125 shows 12%.
    const float percent = std::nearbyint(volume * 100.0f);
    return std::to_string(static_cast<int>(percent)) + "%";
}

void VolumeController::Awake() { Bind(); }

void VolumeController::Bind() {
    if (!slider) slider = GetComponentInChildren<Platform::Ui::Slider>(true);
    if (!restore) restore = GetComponentInChildren<Platform::Ui::Button>(true);
    if (!sliderText) sliderText = GetComponentInChildren<Platform::Ui::Label>(true);
    // Repeated calls add no second set of listeners. When neither control is found, _bound stays
    // false and a later call can try again.
    if (_bound || (!slider && !restore)) return;
    _bound = true;
    if (auto* control = slider.Get()) {
        _sliderListener = control->GetOnValueChanged().AddListener([this](float value) {
            WriteLabel(value);
            if (OnVolumeChanged) OnVolumeChanged(AudioChannelType, value);
        });
    }
    if (auto* button = restore.Get()) {
        _restoreListener = button->GetOnClick().AddListener([this] {
            if (OnRestore) OnRestore(AudioChannelType);
        });
    }
}

void VolumeController::OnDestroy() {
    if (!_bound) return;
    if (auto* control = slider.Get()) control->GetOnValueChanged().RemoveListener(_sliderListener);
    if (auto* button = restore.Get()) button->GetOnClick().RemoveListener(_restoreListener);
}

float VolumeController::Volume() const {
    const auto* control = slider.Get();
    return control ? control->GetValue() : 0.0f;
}

void VolumeController::SetVolume(float volume) {
    // No notification means the slider's listener doesn't run, so the label has to be written
    // separately.
    if (auto* control = slider.Get()) control->SetValueWithoutNotify(volume);
    WriteLabel(volume);
}

void VolumeController::WriteLabel(float volume) {
    if (auto* label = sliderText.Get()) label->SetText(FormatPercent(volume));
}

}  // namespace Game::Audio
