/*
 * Turns a 16-bit PCM wave file into mono float samples and measures how strongly one frequency
 * sounds in them, window by window. Read walks the file's chunks, remembers the format when it
 * passes it and returns at the first "data" chunk, so the format has to come first. Failures are
 * told in Error, not thrown. ToneLevels works on the samples and rate that Read left in the
 * recording.
 */
#include "tests/display/WaveRecording.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>

namespace App::Testing {

namespace {

// Read as unsigned, or a byte of 0x80 and up would sign-extend over the others: 44 AC 00 00 gives
// 44100.
std::uint32_t Little32(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

std::uint16_t Little16(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

}  // namespace

WaveRecording WaveRecording::Read(const std::filesystem::path& file) {
    WaveRecording recording;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        recording.Error = "cannot read " + file.string();
        return recording;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        recording.Error = file.string() + " is no wave file";
        return recording;
    }
    int channels = 0;
    int bits = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = Little32(&bytes[at + 4]);
        const std::size_t body = at + 8;
        if (id == "fmt " && body + 16 <= bytes.size()) {
            channels = Little16(&bytes[body + 2]);
            recording.SampleRate = static_cast<int>(Little32(&bytes[body + 4]));
            bits = Little16(&bytes[body + 14]);
        } else if (id == "data") {
            // Both are still 0 when no format chunk came before the data, so that case ends here
            // too.
            if (channels <= 0 || bits != 16) {
                recording.Error = file.string() + " is not 16-bit PCM";
                return recording;
            }
            // The loop's condition keeps body within the file, so the subtraction cannot wrap. A
            // frame cut short is dropped by the division below: 10 bytes of stereo make 2 frames.
            const std::size_t held = std::min(size, bytes.size() - body);
            const std::size_t frameBytes = static_cast<std::size_t>(channels) * 2;
            const std::size_t frames = held / frameBytes;
            recording.Mono.resize(frames);
            for (std::size_t f = 0; f < frames; ++f) {
                float sum = 0.0f;
                for (int c = 0; c < channels; ++c) {
                    const auto sample = static_cast<std::int16_t>(
                        Little16(&bytes[body + f * frameBytes + static_cast<std::size_t>(c) * 2]));
                    sum += static_cast<float>(sample) / 32768.0f;
                }
                // The channels' average: a stereo frame of 16384 and 0 gives 0.25.
                recording.Mono[f] = sum / static_cast<float>(channels);
            }
            return recording;
        }
        // Chunks are padded to an even length: a body of 5 bytes at 20 puts the next header at 26.
        at = body + size + (size & 1u);
    }
    recording.Error = file.string() + " has no sound in it yet";
    return recording;
}

std::vector<float> WaveRecording::ToneLevels(float frequency, double windowSeconds, std::size_t from) const {
    std::vector<float> levels;
    const auto window = static_cast<std::size_t>(windowSeconds * SampleRate);
    // A window of one frame would divide by zero in the Hann formula.
    if (window < 2 || SampleRate <= 0) return levels;
    const double step = 2.0 * std::numbers::pi * frequency / SampleRate;
    for (std::size_t start = from; start + window <= Mono.size(); start += window) {
        double real = 0.0;
        double imaginary = 0.0;
        double weights = 0.0;
        for (std::size_t i = 0; i < window; ++i) {
            const double hann =
                0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(window - 1));
            const double sample = Mono[start + i] * hann;
            real += sample * std::cos(step * static_cast<double>(i));
            imaginary -= sample * std::sin(step * static_cast<double>(i));
            weights += hann;
        }
        // A sine of amplitude A sums to about A / 2 times the weights, hence the 2.
        levels.push_back(static_cast<float>(2.0 * std::hypot(real, imaginary) / weights));
    }
    return levels;
}

}  // namespace App::Testing
