/*
 * Answers option and device queries for the rest of the program. The option lookups all read
 * through CommandLineArguments, which prefers a replacement list and otherwise asks the engine;
 * the numeric lookup builds on the string one. The replacement is process-wide state behind a
 * mutex.
 */
#include "base/utils/ApplicationUtility.h"

#include <algorithm>
#include <cstdint>
#include <mutex>

#include "Platform/Engine/Application.h"
#include "base/utils/InvariantNumber.h"

namespace Base::Utils {

namespace {

// Arguments a test or a host gave in place of the engine's. Nothing of the engine's is
// kept here: a process may run one program after another (each with an engine of its
// own), and each must read its own command line, never the first one's.
struct CommandLine {
    std::mutex Mutex;
    // No value means the engine is asked. A given but empty list still counts as a replacement and
    // hides the engine's arguments.
    std::optional<std::vector<std::string>> Given;
};

CommandLine& Replacement() {
    // Built on the first call, which the language makes thread-safe, so it does not depend on the
    // order of static initialization.
    static CommandLine commandLine;
    return commandLine;
}

}  // namespace

std::vector<std::string> ApplicationUtility::CommandLineArguments() {
    CommandLine& replacement = Replacement();
    {
        // The list is copied out while the lock is held, and the lock is released before the
        // engine is called.
        const std::lock_guard lock(replacement.Mutex);
        if (replacement.Given) return *replacement.Given;
    }
    if (!Platform::Engine::Application::IsPlaying()) return {};
    return Platform::Engine::Application::CommandLineArgs();
}

void ApplicationUtility::SetCommandLineArguments(std::vector<std::string> arguments) {
    CommandLine& replacement = Replacement();
    const std::lock_guard lock(replacement.Mutex);
    replacement.Given = std::move(arguments);
}

void ApplicationUtility::ResetCommandLineArguments() {
    CommandLine& replacement = Replacement();
    const std::lock_guard lock(replacement.Mutex);
    replacement.Given.reset();
}

bool ApplicationUtility::HasCommandLineArgument(std::string_view name) {
    const std::vector<std::string> arguments = CommandLineArguments();
    return std::find(arguments.begin(), arguments.end(), name) != arguments.end();
}

bool ApplicationUtility::TryGetCommandLineStringArgument(std::string_view name, std::optional<std::string>& argument) {
    argument.reset();
    // A local copy keeps the iterators below valid even if another thread replaces the arguments
    // meanwhile.
    const std::vector<std::string> arguments = CommandLineArguments();
    const auto found = std::find(arguments.begin(), arguments.end(), name);
    // The order matters: found + 1 may be formed only once found is known not to be the end. With
    // {"app", "-port"} the name is last, so there is no value to read.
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

}  // namespace Base::Utils
