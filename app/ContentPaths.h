#pragma once

#include <filesystem>
#include <string>

namespace Runtime::App {

// Where the shipped content lives: KORVO_CONTENT_DIR when set, else the nearest
// "content" folder above the executable (build/bin/korvo finds the repository's).
std::filesystem::path FindContentDirectory(const std::string& argv0);

// Where preferences, logs and saved data go: KORVO_DATA_DIR when set, else
// $XDG_DATA_HOME/korvo or ~/.local/share/korvo; "-batchmode" runs keep their own
// folder so a server never shares a player's preferences.
std::filesystem::path FindPersistentDataDirectory(bool batchMode);

}  // namespace Runtime::App
