#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Audio {

// Streams interleaved float frames into a 16-bit PCM wave file; the header is
// completed on every write, so the file can be played even after a crash.
class WaveFileWriter {
public:
    // Null with the reason in `error` when the file cannot be made.
    static std::unique_ptr<WaveFileWriter> Open(const std::filesystem::path& path, int sampleRate, int channels,
                                                std::string& error);
    ~WaveFileWriter();
    WaveFileWriter(const WaveFileWriter&) = delete;
    WaveFileWriter& operator=(const WaveFileWriter&) = delete;

    void Write(const float* samples, std::size_t frames);

private:
    WaveFileWriter(void* file, int channels) : _file(file), _channels(channels) {}
    void* _file;
    int _channels;
};

}  // namespace Platform::Audio
