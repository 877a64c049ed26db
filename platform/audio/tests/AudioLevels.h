#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "Platform/Audio/AudioClip.h"

namespace Platform::Audio::Testing {

// A sine tone at `amplitude` (its peak), the same on every channel.
inline std::vector<float> Tone(float amplitude, float seconds, int channels = 2, int frequency = 48000,
                               float pitchHz = 440.0f) {
    const auto frames = static_cast<std::size_t>(seconds * static_cast<float>(frequency));
    std::vector<float> samples;
    samples.reserve(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        const double phase = 2.0 * M_PI * pitchHz * static_cast<double>(i) / frequency;
        for (int c = 0; c < channels; ++c) samples.push_back(amplitude * static_cast<float>(std::sin(phase)));
    }
    return samples;
}

inline std::shared_ptr<const AudioClip> ToneClip(float amplitude, float seconds, int channels = 2) {
    return AudioClip::Create("Tone", Tone(amplitude, seconds, channels), channels, 48000);
}

// The RMS level of the samples in dB relative to full scale; -200 for silence.
inline double LevelDb(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, samples.size());
    if (from >= to) return -200.0;
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    const double rms = std::sqrt(sum / static_cast<double>(to - from));
    return rms <= 1e-10 ? -200.0 : 20.0 * std::log10(rms);
}

// A sine of peak a has the RMS level 20 log10(a / sqrt 2).
inline double ToneLevelDb(double amplitude) { return 20.0 * std::log10(amplitude / std::sqrt(2.0)); }

}  // namespace Platform::Audio::Testing
