#pragma once

namespace Game::Logs {

// What the run is, as the composition root knows it: running inside the authoring
// editor, and whether this is a dedicated-server build (the program runs in batch mode).
struct LoggerFactoryOptions {
    bool IsEditor = false;
    bool IsServerBuild = false;
};

}  // namespace Game::Logs
