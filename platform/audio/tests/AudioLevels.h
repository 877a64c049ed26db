#pragma once

#include <memory>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Testing/AudioLevels.h"

namespace Platform::Audio::Testing {

using Platform::Testing::LevelDb;
using Platform::Testing::Tone;
using Platform::Testing::ToneLevelDb;

inline std::shared_ptr<const AudioClip> ToneClip(float amplitude, float seconds, int channels = 2) {
    return AudioClip::Create("Tone", Tone(amplitude, seconds, channels), channels, 48000);
}

}  // namespace Platform::Audio::Testing
