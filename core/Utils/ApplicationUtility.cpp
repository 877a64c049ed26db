/*
 * Answers questions about the process's command line and platform. Each lookup starts from one
 * mutex-guarded cache of the argument list, which is read from the engine on first use and can be
 * replaced or dropped through the setter and the reset. The lookups build on each other: the
 * numeric one parses what the string one found, and that one searches a copy of the list. The
 * platform check stands apart and uses no shared state.
 */
#include "core/Utils/ApplicationUtility.h"

#include <algorithm>
#include <cstdint>
#include <mutex>

#include "Platform/Engine/Application.h"
#include "core/Utils/InvariantNumber.h"

namespace Runtime::Utils {

namespace {

// The cached command line: filled once, read afterwards (tests may replace it).
struct CommandLine {
    // Guards Arguments; held only while the list is filled, copied or replaced, not while it is
    // searched.
    std::mutex Mutex;
    // No value means "not read yet", which differs from a list that was read and is empty.
    std::optional<std::vector<std::string>> Arguments;
};

CommandLine& Cached() {
    static CommandLine commandLine;
    return commandLine;
}

}  // namespace

std::vector<std::string> ApplicationUtility::CommandLineArguments() {
    CommandLine& cached = Cached();
    const std::lock_guard lock(cached.Mutex);
    // After ResetCommandLineArguments the optional is empty again, so the next call asks the
    // engine anew.
    if (!cached.Arguments) cached.Arguments = Platform::Engine::Application::CommandLineArgs();
    // A copy, so callers can search it after the lock is gone while another thread replaces the
    // list.
    return *cached.Arguments;
}

void ApplicationUtility::SetCommandLineArguments(std::vector<std::string> arguments) {
    CommandLine& cached = Cached();
    const std::lock_guard lock(cached.Mutex);
    cached.Arguments = std::move(arguments);
}

void ApplicationUtility::ResetCommandLineArguments() {
    CommandLine& cached = Cached();
    const std::lock_guard lock(cached.Mutex);
    cached.Arguments.reset();
}

bool ApplicationUtility::HasCommandLineArgument(std::string_view name) {
    const std::vector<std::string> arguments = CommandLineArguments();
    // Whole arguments are compared, case included, and a match may equally be another argument's
    // value.
    return std::find(arguments.begin(), arguments.end(), name) != arguments.end();
}

bool ApplicationUtility::TryGetCommandLineStringArgument(std::string_view name, std::optional<std::string>& argument) {
    argument.reset();
    const std::vector<std::string> arguments = CommandLineArguments();
    const auto found = std::find(arguments.begin(), arguments.end(), name);
    // A name in last place has no value after it. With {"app", "-level", "3"}, "-level" gives "3",
    // while "3" itself gives false.
    if (found == arguments.end() || found + 1 == arguments.end()) return false;
    argument = *(found + 1);
    return true;
}

bool ApplicationUtility::TryGetCommandLineNumericArgument(std::string_view name, int& argument) {
    argument = 0;
    std::optional<std::string> text;
    if (!TryGetCommandLineStringArgument(name, text)) return false;
    std::int32_t value = 0;
    const bool parsed = InvariantNumber::TryParseInt32(*text, value);
    argument = value;
    return parsed;
}

bool ApplicationUtility::IsMobilePlatform() {
    const Platform::Engine::RuntimePlatform platform = Platform::Engine::Application::GetPlatform();
    return platform == Platform::Engine::RuntimePlatform::IPhonePlayer ||
           platform == Platform::Engine::RuntimePlatform::Android;
}

}  // namespace Runtime::Utils
