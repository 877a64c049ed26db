/*
 * Sets the source's volume each update to the curve's value at the elapsed share of
 * graphTimeMultiplier, times the starting volume and the player's setting.
 */
#include "game/audio/AudioCurveSoundComponent.h"

#include "Platform/Engine/Time.h"

namespace Game::Audio {

void AudioCurveSoundComponent::OnEnable() {
    AudioSourceSoundComponent::OnEnable();
    _startTime = Platform::Engine::Time::GameTime();
    _canUpdate = true;
}

void AudioCurveSoundComponent::Update() {
    if (!_canUpdate) return;
    UpdateVolume();
    // Checked after the volume update, so the frame that reaches the end still applies its value
    // before updates stop or the time restarts.
    if (Platform::Engine::Time::GameTime() - _startTime >= graphTimeMultiplier) {
        if (loop) {
            _startTime = Platform::Engine::Time::GameTime();
        } else {
            _canUpdate = false;
        }
    }
}

void AudioCurveSoundComponent::UpdateVolume() {
    auto* source = AudioSource();
    if (!_canUpdate || !source || !GameSettings() || graphTimeMultiplier <= 0.0f) return;
    const float position = (Platform::Engine::Time::GameTime() - _startTime) / graphTimeMultiplier;
    // The setting runs from 0 to 100: curve 0.5, starting volume 0.8 and setting 50 give 0.2.
    source->Settings().Volume =
        audioCurve.Evaluate(position) * startingVolume * GameSettings()->GetVolume(audioType) / 100.0f;
}

}  // namespace Game::Audio
