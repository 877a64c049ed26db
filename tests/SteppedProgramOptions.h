#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Clock.h"
#include "Platform/Testing/SourceTree.h"
#include "app/GameContent.h"
#include "app/GameProgram.h"
#include "game/platformdata/api/CloudConfig.h"
#include "tests/ProgramContent.h"

namespace App::Testing {

// The program with the shipped content in the single-player world and a data folder of
// the test's, its frames stepped by hand on `clock`.
inline GameProgramOptions SteppedProgramOptions(std::vector<std::string> arguments,
                                                const std::filesystem::path& dataDirectory,
                                                Platform::Engine::SteppedClock& clock) {
    GameProgramOptions options;
    options.Arguments = std::move(arguments);
    options.ContentDirectory = SinglePlayerContentDirectory();
    options.PersistentDataDirectory = dataDirectory;
    options.Clock = &clock;
    return options;
}

// A dedicated server whose sign-in never gets an answer: it is given an account, and its
// user pool is a port of the loopback where nothing listens (KORVO_USER_POOL_ENDPOINT,
// set with UnansweredUserPool before the program is made). A sign-in without an answer is
// tried again after a pause, so the server keeps running signed out, as the tests that
// set the game's states themselves need; a server without an account would end.
inline std::vector<std::string> UnansweredServerArguments() {
    return {"korvo", "-batchmode", "-userName", "server@example.org", "-password", "Not-Checked-1"};
}
inline std::map<std::string, std::optional<std::string>> UnansweredUserPool() {
    return {{"KORVO_USER_POOL_ENDPOINT", "http://127.0.0.1:1/"}};
}
// Without the user-pool client's own pauses between its attempts, so that the server's
// first sign-in ends within a few frames; before the first frame, which reads them.
inline void WithoutUserPoolPauses(GameProgram& program) {
    program.Content().CloudConfig->Authentication->UserPoolRetryInitialDelay = 0;
}

}  // namespace App::Testing
