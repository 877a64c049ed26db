#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Audio/AudioSystem.h"

namespace Platform::Audio {

// The output named in one line of text, as a command line or an environment variable
// gives it: "device", "device:<name>", "none", or "wav:<path>" (the loopback mix written
// to a wave file, for a person to listen to a run afterwards). Anything else is
// nothing, with the reason in `error`.
std::optional<AudioOutputOptions> ParseAudioOutput(std::string_view text, std::string& error);

}  // namespace Platform::Audio
