/*
 * Turns an output choice written as text into AudioOutputOptions, or returns nothing and fills the
 * error text when no form matches.
 */
#include "Platform/Audio/AudioOutputText.h"

namespace Platform::Audio {

std::optional<AudioOutputOptions> ParseAudioOutput(std::string_view text, std::string& error) {
    AudioOutputOptions options;
    const std::size_t colon = text.find(':');
    const std::string_view kind = text.substr(0, colon);
    // Only the first colon splits, so "wav:C:/run.wav" keeps "C:/run.wav" whole as its argument.
    const std::string_view argument = colon == std::string_view::npos ? std::string_view{} : text.substr(colon + 1);
    // Both "device" and "device:" leave the name empty, which means the default device.
    if (kind == "device") {
        options.Output = AudioOutputKind::Device;
        options.DeviceName = std::string(argument);
        return options;
    }
    // Takes no argument: even "none:" is refused.
    if (kind == "none" && colon == std::string_view::npos) {
        options.Output = AudioOutputKind::None;
        return options;
    }
    if (kind == "wav" && !argument.empty()) {
        options.Output = AudioOutputKind::Loopback;
        options.WaveFile = std::string(argument);
        // Nobody reads the frames back in a run: only the file keeps them.
        options.KeepRendered = false;
        return options;
    }
    error = "Audio output \"" + std::string(text) + "\" is none of device, device:<name>, none or wav:<path>";
    return std::nullopt;
}

}  // namespace Platform::Audio
