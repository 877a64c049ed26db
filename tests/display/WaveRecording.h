#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace App::Testing {

// What a run heard, as its audio output wrote it to a wave file (16-bit PCM, any number
// of channels), mixed down to one channel. The file may still be growing: only the
// frames its header already counts, and that the file holds whole, are read.
struct WaveRecording {
    int SampleRate = 0;
    std::vector<float> Mono;
    // Why there is no recording (empty when there is one).
    std::string Error;

    bool Ok() const { return Error.empty(); }
    double Seconds() const { return SampleRate > 0 ? static_cast<double>(Mono.size()) / SampleRate : 0.0; }

    static WaveRecording Read(const std::filesystem::path& file);

    // The amplitude of a sine of `frequency` Hz in each window of `windowSeconds` from
    // frame `from` on (a Hann-windowed single-frequency transform, so tones a few hundred
    // hertz away barely count): about the tone's peak where it sounds, near 0 elsewhere.
    std::vector<float> ToneLevels(float frequency, double windowSeconds, std::size_t from = 0) const;
};

}  // namespace App::Testing
