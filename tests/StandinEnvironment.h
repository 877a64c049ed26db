#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Tools::Standin {
class StandinServer;
}

namespace App::Testing {

// Variables to set (a value) or to remove (none).
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

// What the run command exports to point the program at a running stand-in: its
// addresses, the fixture's user pool and API key and the data folder; the content is the
// single-player world's (SinglePlayerContentDirectory: a test of the shared world sets its
// own KORVO_CONTENT_DIR); the machine's error-report address and server password are
// taken away.
EnvironmentChanges StandinEnvironment(Tools::Standin::StandinServer& standin,
                                      const std::filesystem::path& dataDirectory);

// Applies the changes to this process's environment and puts back what was there when it
// goes, so that the other tests of the process see the machine's environment.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(const EnvironmentChanges& changes);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    EnvironmentChanges _previous;
};

}  // namespace App::Testing
