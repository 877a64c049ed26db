#pragma once

#include "Platform/Tween/AnimationCurve.h"
#include "game/audio/AudioSourceSoundComponent.h"

namespace Game::Audio {

// An audio source whose volume follows a curve over `graphTimeMultiplier` seconds of
// game time from when it is enabled, once or in a loop; without the loop it holds the
// last volume it reached.
class AudioCurveSoundComponent final : public AudioSourceSoundComponent {
public:
    Platform::Tween::AnimationCurve audioCurve = Platform::Tween::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float graphTimeMultiplier = 1.0f;
    bool loop = false;

protected:
    void OnEnable() override;
    void Update() override;
    void UpdateVolume() override;

private:
    bool _canUpdate = false;
    float _startTime = 0.0f;
};

}  // namespace Game::Audio
