#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace App {

// The places the shipped content may be, in the order they are tried.
struct ContentSearch {
    // KORVO_CONTENT_DIR: taken as it is, whatever it holds.
    std::optional<std::filesystem::path> Override;
    // The running program; the installed layout and the walk upwards start beside it.
    std::filesystem::path Executable;
    // The installed content, relative to the folder of the executable (bin/ beside
    // share/korvo/content after `cmake --install`); empty: no installed layout.
    std::filesystem::path InstalledRelativeToExecutable;
    // The content folder of the source tree the program was built from, so a build folder
    // anywhere finds it; empty: not known.
    std::filesystem::path BuildSourceContent;
};

// What this program was built with: the environment's override, the executable's path
// (argv0 when /proc cannot tell), and the two places the build recorded.
ContentSearch DefaultContentSearch(const std::string& argv0);

// The first of: the override; the installed layout beside the executable; the build's
// source content; the nearest "content" folder above the executable. A candidate counts
// when it holds a config/ folder. Throws std::runtime_error when none does.
std::filesystem::path FindContentDirectory(const ContentSearch& search);
std::filesystem::path FindContentDirectory(const std::string& argv0);

// The data folder of this machine's runs: KORVO_DATA_DIR when set, else
// $XDG_DATA_HOME/korvo or ~/.local/share/korvo. What a server and its players share (the
// game-services database) lives here.
std::filesystem::path FindSharedDataDirectory();
// Where preferences, logs and saved data go: the shared folder; "-batchmode" runs keep
// their own folder below it so a server never shares a player's preferences.
std::filesystem::path FindPersistentDataDirectory(bool batchMode);

// The seed data of a fresh embedded game-services database: KORVO_GAME_SERVICES_FIXTURE
// when set, else the stand-in's fixture in the source tree this program was built from
// when it is there; empty otherwise (a fresh database then cannot be made, and the start
// of the game services says so).
std::filesystem::path FindGameServicesFixture();

}  // namespace App
