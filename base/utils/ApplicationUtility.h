#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Base::Utils {

// Process options and the kind of device. An option is an argument equal to its name
// (ordinal, case-sensitive); its value is the argument right after it, whatever it is.
class ApplicationUtility {
public:
    // The process arguments, the program first: those SetCommandLineArguments gave, else
    // the running engine's (read on every call, so a later program in the same process
    // sees its own); none while no engine runs.
    static std::vector<std::string> CommandLineArguments();
    // Replaces the arguments (tests, a host that builds them itself).
    static void SetCommandLineArguments(std::vector<std::string> arguments);
    // Forgets the given arguments so that the engine's are read again.
    static void ResetCommandLineArguments();

    static bool HasCommandLineArgument(std::string_view name);
    // The argument after the first one equal to `name`; false and none when the name is
    // absent or last.
    static bool TryGetCommandLineStringArgument(std::string_view name, std::optional<std::string>& argument);
    // As the string form, then the value parsed as a 32-bit integer (white space around,
    // optional sign, decimal digits); false and 0 on any failure.
    static bool TryGetCommandLineNumericArgument(std::string_view name, int& argument);

    // The iPhone or the Android player.
    static bool IsMobilePlatform();
    // This program is never the editor.
    static bool IsEditor() { return false; }
};

}  // namespace Base::Utils
