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
// A windowed player also takes screenshots from its command line: "--screenshot FILE
// --frames N" writes frame N, "--ready-screenshot FILE" the first frame that shows the
// game ready (its loading screen faded out); the run ends once each one asked for is
// written. "--frames N" alone runs N frames and quits.
struct ClientLaunchOptions {
    static constexpr const char* HeadlessFlag = "--headless";
    static constexpr const char* ProfileOption = "--profile";
    static constexpr const char* ScreenshotOption = "--screenshot";
    static constexpr const char* FramesOption = "--frames";
    static constexpr const char* ReadyScreenshotOption = "--ready-screenshot";
    // Longer than any name a person types, short enough for any file system.
    static constexpr std::size_t MaxProfileNameLength = 64;

    bool Headless = false;
    std::optional<std::string> Profile;
    std::optional<std::filesystem::path> Screenshot;
    // The frame "--screenshot" writes: "--frames", else the first. 0 when neither is given.
    int Frames = 0;
    std::optional<std::filesystem::path> ReadyScreenshot;

    // Throws std::invalid_argument for "--profile" without a name or with a name of other
    // characters than letters, digits, "-" and "_" (it becomes a folder name), for
    // "--headless" together with "-batchmode" (the one is a player, the other the server),
    // for a screenshot option without its file, and for "--frames" without a positive
    // whole number.
    static ClientLaunchOptions Parse(const std::vector<std::string>& arguments);

    // The profile's folder under the data folder ("profiles/<name>"); the data folder
    // itself without a profile.
    std::filesystem::path DataDirectory(const std::filesystem::path& dataDirectory) const;
};

}  // namespace Runtime::App
