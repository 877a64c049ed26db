#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/TempDirectory.h"

namespace App::Testing {

// A copy of the shipped content in a folder of its own, for a run that needs values the
// shipped files do not have (another social mode, a session name, fewer tower slots).
// The copy is made whole at construction; edits change only the copy.
class ProgramContent {
public:
    ProgramContent();

    const std::filesystem::path& Path() const { return _directory.Path(); }
    // Changes one JSON file of the copy, given by its path under the content folder.
    void Edit(const std::filesystem::path& file, const std::function<void(nlohmann::json&)>& edit);
    // The single-player world (the content's other social mode).
    void UseSinglePlayer();
    // Players join the session their -sessionName names on a hosting server, without the
    // matchmaker (a server takes its name from its own options).
    void UseNamedSessions();
    // The variable that points the program at this copy.
    std::pair<std::string, std::string> EnvironmentVariable() const { return {"KORVO_CONTENT_DIR", Path().string()}; }

private:
    TempDirectory _directory;
};

// The shipped content in the single-player world, copied once for the whole test process:
// the programs of the tests that expect that world (in-process or children) run alone,
// with no server to join. A test of the shared world points its programs elsewhere.
const std::filesystem::path& SinglePlayerContentDirectory();

}  // namespace App::Testing
