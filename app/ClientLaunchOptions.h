#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Platform/Audio/AudioSystem.h"

namespace App {

// One option of the program's command line, as "--help" shows it.
struct CommandLineOption {
    const char* Name;
    const char* Value;  // the placeholder of the value it takes; empty for a switch
    const char* Description;
};

// The program's command line. A player's start options of its own: "--headless" runs a
// client without a window (a client in every respect, the server's tests and sign-in
// aside), and "--profile <name>" gives the process a sign-in profile of its own, its
// preferences and protected credentials in a folder of their own, so two clients on one
// machine never share them. A windowed player also takes screenshots from its command
// line: "--screenshot FILE --frames N" writes frame N, "--ready-screenshot FILE" the first
// frame that shows the game ready (its loading screen faded out); the run ends once each
// one asked for is written. "--frames N" alone runs N frames and quits. "--audio OUTPUT"
// picks where the sound goes: the sound device (the default, or a named one), nowhere, or
// the mix written to a wave file as it is heard ("wav:FILE"), for a person or a test to
// listen to afterwards.
//
// Every option the program reads is in Options(), the engine-style ones of a single dash
// (-batchmode, the account's) among them; the others read theirs where they use them, this
// only checks that each is known and has its value. An argument that is no option (the
// desktop's link of the game's scheme) is left to whoever reads it.
struct ClientLaunchOptions {
    static constexpr const char* HelpFlag = "--help";
    static constexpr const char* HeadlessFlag = "--headless";
    static constexpr const char* BatchModeFlag = "-batchmode";
    static constexpr const char* ProfileOption = "--profile";
    static constexpr const char* ScreenshotOption = "--screenshot";
    static constexpr const char* FramesOption = "--frames";
    static constexpr const char* ReadyScreenshotOption = "--ready-screenshot";
    static constexpr const char* AudioOption = "--audio";
    // Longer than any name a person types, short enough for any file system.
    static constexpr std::size_t MaxProfileNameLength = 64;

    // "--help": the run only shows HelpText().
    bool Help = false;
    bool Headless = false;
    std::optional<std::string> Profile;
    std::optional<std::filesystem::path> Screenshot;
    // The frame "--screenshot" writes: "--frames", else the first. 0 when neither is given.
    int Frames = 0;
    std::optional<std::filesystem::path> ReadyScreenshot;
    // "--audio": none leaves the engine's own choice (the device, silence in batch mode).
    std::optional<Platform::Audio::AudioOutputOptions> AudioOutput;
    // "--script FILE", which only a test build knows: the scripted player's file, read and
    // found sound before the program starts.
    std::optional<std::filesystem::path> Script;

    // Reads the arguments in order; "--help" ends the reading there, with Help set.
    // Throws std::invalid_argument, with a one-line reason that names the option, for an
    // argument that begins with "-" and is no option of the program; for an option without
    // its value; for "--profile" with a name of other characters than letters, digits, "-"
    // and "_" (it becomes a folder name); for "--headless" together with "-batchmode" (the
    // one is a player, the other the server); for "--frames" without a positive whole
    // number; for "--audio" with an output that is none of "device", "device:NAME", "none"
    // and "wav:FILE"; and for a screenshot or wave file that cannot be written: its folder
    // is missing or is no folder, or the system refuses to create (or open) the file; in a
    // test build, for "--script" with a file that cannot be read or holds a bad line. The
    // check makes no folder and leaves no file behind.
    static ClientLaunchOptions Parse(const std::vector<std::string>& arguments);

    // Every option the program reads, in the order "--help" lists them.
    static std::span<const CommandLineOption> Options();
    // The usage line and one line for each option.
    static std::string HelpText(const std::string& program);

    // The profile's folder under the data folder ("profiles/<name>"); the data folder
    // itself without a profile.
    std::filesystem::path DataDirectory(const std::filesystem::path& dataDirectory) const;
};

}  // namespace App
