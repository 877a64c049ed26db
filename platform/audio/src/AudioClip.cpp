/*
 * Builds audio clips, either from samples handed over in memory or from a sound file decoded with
 * libsndfile. Both ways end in Create, which holds the rules on channels and frequency, so a
 * loaded clip obeys them too. Create throws on bad arguments, while Load returns a null clip with
 * a message when the file cannot be opened or decoded or has too many channels.
 */
#include "Platform/Audio/AudioClip.h"

#include <sndfile.h>

#include <stdexcept>

namespace Platform::Audio {

AudioClip::AudioClip(std::string name, std::vector<float> data, int channels, int frequency)
    : _name(std::move(name)), _data(std::move(data)), _channels(channels), _frequency(frequency) {}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                                   int frequency) {
    if (channels < 1 || channels > 2) throw std::invalid_argument("An audio clip has one or two channels");
    if (frequency <= 0) throw std::invalid_argument("An audio clip's frequency must be above 0");
    // Two channels with an odd count leave half a frame at the end; it is dropped, so 7 samples
    // become 6, three whole frames.
    if (samples.size() % static_cast<std::size_t>(channels) != 0) samples.resize(samples.size() - 1);
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(samples), channels, frequency));
}

AudioClipLoadResult AudioClip::Load(const std::filesystem::path& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.string().c_str(), SFM_READ, &info);
    if (!file) return {nullptr, "Audio clip " + path.string() + " could not be read: " + sf_strerror(nullptr)};
    // Closes the file on each way out below; the error text is built before this runs, while the
    // handle is still open.
    struct Closer {
        SNDFILE* file;
        ~Closer() { sf_close(file); }
    } closer{file};
    if (info.channels < 1 || info.channels > 2) {
        return {nullptr, "Audio clip " + path.string() + " has " + std::to_string(info.channels) +
                             " channels; one or two are supported"};
    }
    std::vector<float> samples(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    const sf_count_t read = sf_readf_float(file, samples.data(), info.frames);
    if (read < 0) return {nullptr, "Audio clip " + path.string() + " could not be decoded: " + sf_strerror(file)};
    // The decoder may deliver fewer frames than the header promised: 900 of 1000 stereo frames cut
    // 2000 samples to 1800, leaving no false silence at the end.
    samples.resize(static_cast<std::size_t>(read) * static_cast<std::size_t>(info.channels));
    return {Create(path.stem().string(), std::move(samples), info.channels, info.samplerate), {}};
}

}  // namespace Platform::Audio
