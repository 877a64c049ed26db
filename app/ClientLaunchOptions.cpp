#include "app/ClientLaunchOptions.h"

#include <algorithm>
#include <stdexcept>

namespace Runtime::App {

namespace {

bool IsProfileName(const std::string& name) {
    if (name.empty() || name.size() > ClientLaunchOptions::MaxProfileNameLength) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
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
        }
    }
    if (options.Headless && batchMode) {
        throw std::invalid_argument("--headless runs a player without a window; -batchmode runs the server: not both");
    }
    return options;
}

std::filesystem::path ClientLaunchOptions::DataDirectory(const std::filesystem::path& dataDirectory) const {
    return Profile ? dataDirectory / "profiles" / *Profile : dataDirectory;
}

}  // namespace Runtime::App
