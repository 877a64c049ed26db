#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Runtime::App {

// A player's start options of its own: "--headless" runs a client without a window (a
// client in every respect, the server's tests and sign-in aside), and "--profile <name>"
// gives the process a sign-in profile of its own, its preferences and protected
// credentials in a folder of their own, so two clients on one machine never share them.
struct ClientLaunchOptions {
    static constexpr const char* HeadlessFlag = "--headless";
    static constexpr const char* ProfileOption = "--profile";
    // Longer than any name a person types, short enough for any file system.
    static constexpr std::size_t MaxProfileNameLength = 64;

    bool Headless = false;
    std::optional<std::string> Profile;

    // Throws std::invalid_argument for "--profile" without a name or with a name of other
    // characters than letters, digits, "-" and "_" (it becomes a folder name), and for
    // "--headless" together with "-batchmode" (the one is a player, the other the server).
    static ClientLaunchOptions Parse(const std::vector<std::string>& arguments);

    // The profile's folder under the data folder ("profiles/<name>"); the data folder
    // itself without a profile.
    std::filesystem::path DataDirectory(const std::filesystem::path& dataDirectory) const;
};

}  // namespace Runtime::App
