/*
 * Wraps a libsndfile handle that Open creates, Write appends to and the destructor closes.
 */
#include "WaveFileWriter.h"

#include <sndfile.h>

namespace Platform::Audio {

std::unique_ptr<WaveFileWriter> WaveFileWriter::Open(const std::filesystem::path& path, int sampleRate, int channels,
                                                     std::string& error) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.string().c_str(), SFM_WRITE, &info);
    if (!file) {
        // With no handle to ask, sf_strerror(nullptr) gives the reason for the failed open.
        error = "the wave file " + path.string() + " could not be written: " + sf_strerror(nullptr);
        return nullptr;
    }
    // Floats outside [-1, 1] are clipped rather than wrapped.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    sf_command(file, SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_TRUE);
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<WaveFileWriter>(new WaveFileWriter(file, channels));
}

WaveFileWriter::~WaveFileWriter() { sf_close(static_cast<SNDFILE*>(_file)); }

void WaveFileWriter::Write(const float* samples, std::size_t frames) {
    if (frames == 0) return;
    // The count is in frames, not floats: 960 stereo frames read 1920 floats from `samples`.
    sf_writef_float(static_cast<SNDFILE*>(_file), samples, static_cast<sf_count_t>(frames));
}

}  // namespace Platform::Audio
