#include "app/ClientLaunchOptions.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace Runtime::App {

namespace {

bool IsProfileName(const std::string& name) {
    if (name.empty() || name.size() > ClientLaunchOptions::MaxProfileNameLength) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

// The value after the option at `i` (which then points at it); an option that is last, or
// followed by another option, has none.
std::string ValueAfter(const std::vector<std::string>& arguments, std::size_t& i, const std::string& missing) {
    if (i + 1 >= arguments.size() || arguments[i + 1].empty() || arguments[i + 1].starts_with("--")) {
        throw std::invalid_argument(missing);
    }
    return arguments[++i];
}

int FrameCount(const std::string& text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count <= 0) {
        throw std::invalid_argument("--frames needs a positive whole number, not " + text);
    }
    return count;
}

}  // namespace

ClientLaunchOptions ClientLaunchOptions::Parse(const std::vector<std::string>& arguments) {
    ClientLaunchOptions options;
    bool batchMode = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == HeadlessFlag) {
            options.Headless = true;
        } else if (argument == "-batchmode") {
            batchMode = true;
        } else if (argument == ProfileOption) {
            if (i + 1 >= arguments.size()) throw std::invalid_argument("--profile needs a profile name");
            const std::string& name = arguments[++i];
            if (!IsProfileName(name)) {
                throw std::invalid_argument("The profile name \"" + name +
                                            "\" may hold only letters, digits, '-' and '_' (at most 64)");
            }
            options.Profile = name;
        } else if (argument == ScreenshotOption) {
            options.Screenshot = ValueAfter(arguments, i, "--screenshot needs the file to write");
        } else if (argument == ReadyScreenshotOption) {
            options.ReadyScreenshot = ValueAfter(arguments, i, "--ready-screenshot needs the file to write");
        } else if (argument == FramesOption) {
            if (i + 1 >= arguments.size()) throw std::invalid_argument("--frames needs a positive whole number");
            options.Frames = FrameCount(arguments[++i]);
        }
    }
    if (options.Screenshot && options.Frames == 0) options.Frames = 1;
    if (options.Headless && batchMode) {
        throw std::invalid_argument("--headless runs a player without a window; -batchmode runs the server: not both");
    }
    return options;
}

std::filesystem::path ClientLaunchOptions::DataDirectory(const std::filesystem::path& dataDirectory) const {
    return Profile ? dataDirectory / "profiles" / *Profile : dataDirectory;
}

}  // namespace Runtime::App
