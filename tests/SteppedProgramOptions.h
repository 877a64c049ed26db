#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Platform/Engine/SteppedClock.h"
#include "Platform/Testing/SourceTree.h"
#include "app/GameProgram.h"

namespace Runtime::App::Testing {

// The program with the shipped content and a data folder of the test's, its frames
// stepped by hand on `clock`.
inline GameProgramOptions SteppedProgramOptions(std::vector<std::string> arguments,
                                                const std::filesystem::path& dataDirectory,
                                                Platform::Engine::SteppedClock& clock) {
    GameProgramOptions options;
    options.Arguments = std::move(arguments);
    options.ContentDirectory = Platform::Testing::SourceRoot() / "content";
    options.PersistentDataDirectory = dataDirectory;
    options.Clock = &clock;
    return options;
}

}  // namespace Runtime::App::Testing
