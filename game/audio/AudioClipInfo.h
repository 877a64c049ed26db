#pragma once

#include <algorithm>
#include <memory>

#include "game/audio/api/AudioClipConfig.h"

namespace Game::Audio {

// One clip of a timed sound sequence (a world event's music, alerts, announcements).
struct AudioClipInfo {
    std::shared_ptr<const AudioClipConfig> AudioClip;
    float CustomDuration = 0.0f;
    float FadeIn = 0.0f;
    float FadeOut = 0.0f;

    // A custom duration shortens the clip, never lengthens it; 0 without a clip.
    float Duration() const {
        const float length = AudioClip && AudioClip->Clip ? AudioClip->Clip->Length() : 0.0f;
        return CustomDuration > 0.0f ? std::min(CustomDuration, length) : length;
    }
};

}  // namespace Game::Audio
