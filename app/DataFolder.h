#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace App {

// The data folder (preferences, saved data, the game services' database, error reports)
// must be there and take files before anything starts: without it the program could
// never save, and its services would fail and try again for ever.
class DataFolder {
public:
    // Makes the folder (and its parents) when missing and writes and removes a probe file
    // in it. None when it works; else the line saying why, naming the folder:
    // "The data folder <path> cannot be created (<reason>)" or "... cannot be written (<reason>)".
    static std::optional<std::string> Problem(const std::filesystem::path& folder);
    // Throws std::runtime_error with Problem's line when there is one.
    static void Require(const std::filesystem::path& folder);
};

}  // namespace App
