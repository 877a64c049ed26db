#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Audio {

class AudioClip;

// The outcome of decoding a sound file: the clip, or the reason there is none.
struct AudioClipLoadResult {
    std::shared_ptr<const AudioClip> Clip;
    std::string Error;
    explicit operator bool() const { return Clip != nullptr; }
};

// Decoded sound in memory: interleaved 32-bit float frames of one or two channels.
// Immutable once made, so one clip is shared by every source that plays it.
class AudioClip {
public:
    // WAV or Ogg Vorbis (anything libsndfile reads). A missing or unreadable file, or
    // one of more than two channels, is an error with the path in the text.
    static AudioClipLoadResult Load(const std::filesystem::path& path);
    // From samples already in memory (generated tones, tests). Channels 1 or 2 and a
    // rate above 0, else std::invalid_argument.
    static std::shared_ptr<const AudioClip> Create(std::string name, std::vector<float> samples, int channels,
                                                   int frequency);

    const std::string& GetName() const { return _name; }
    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }
    // Frames (one sample per channel each).
    std::int64_t Samples() const { return static_cast<std::int64_t>(_data.size()) / _channels; }
    // Seconds.
    float Length() const { return static_cast<float>(static_cast<double>(Samples()) / _frequency); }
    const std::vector<float>& Data() const { return _data; }

private:
    AudioClip(std::string name, std::vector<float> data, int channels, int frequency);

    std::string _name;
    std::vector<float> _data;
    int _channels;
    int _frequency;
};

}  // namespace Platform::Audio
