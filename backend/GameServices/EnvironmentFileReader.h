#pragma once

#include <filesystem>
#include <memory>

#include "backend/GameServices/GameServicesSettings.h"
#include "backend/GameServices/MultiplayerUntrackedConfiguration.h"

namespace Runtime::GameServices {

// Reads the environment file from disk with a bounded wait. Every way it can fail is a
// start-up error (std::runtime_error naming the file and the cause), never a run against
// an empty configuration: a missing file (after the error line "Configuration asset not
// found and cannot create in runtime!"), an unreadable or oversized one, a read that
// outlasts the wait, malformed JSON, and a blank environment.
class EnvironmentFileReader {
public:
    static MultiplayerUntrackedConfiguration Read(const std::filesystem::path& path, const GameServicesSettings& settings);
};

}  // namespace Runtime::GameServices
