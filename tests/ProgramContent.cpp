/*
 * Copies the source tree's content into a temporary folder and rewrites chosen JSON settings
 * there, leaving the originals alone. The presets go through Edit, which reads, changes and writes
 * back one file; one single-player copy is shared process-wide.
 */
#include "tests/ProgramContent.h"

#include <fstream>
#include <stdexcept>

#include "Platform/Testing/SourceTree.h"

namespace App::Testing {

ProgramContent::ProgramContent() {
    // The folder's contents are copied, not the folder itself: content/config/X.json lands at
    // Path()/config/X.json.
    std::filesystem::copy(Platform::Testing::SourceRoot() / "content", Path(),
                          std::filesystem::copy_options::recursive);
}

void ProgramContent::Edit(const std::filesystem::path& file, const std::function<void(nlohmann::json&)>& edit) {
    const std::filesystem::path path = Path() / file;
    nlohmann::json document;
    {
        // This scope closes the reader before the same path is truncated below.
        std::ifstream in(path);
        if (!in) throw std::runtime_error("No content file " + path.string());
        in >> document;
    }
    // Runs before the file is opened for writing, so a throwing callback leaves it unchanged.
    edit(document);
    std::ofstream out(path, std::ios::trunc);
    out << document.dump(2) << '\n';
    if (!out) throw std::runtime_error("Could not write " + path.string());
}

void ProgramContent::UseSinglePlayer() {
    Edit("config/GameScenesConfig.json", [](nlohmann::json& config) { config["GameSocialMode"] = "SinglePlayer"; });
}

void ProgramContent::UseNamedSessions() {
    Edit("config/MultiplayerConfigurations.json", [](nlohmann::json& config) {
        // Indexing adds a missing section or key.
        for (const char* name : {"buildConfig", "editorConfig"}) {
            config[name]["UseServerHosting"] = true;
            config[name]["UseMatchMaking"] = false;
        }
    });
}

const std::filesystem::path& SinglePlayerContentDirectory() {
    static ProgramContent content;
    // A static initialiser runs the edit once, on the first call, even with concurrent callers.
    static const bool singlePlayer = [] {
        content.UseSinglePlayer();
        // Shipped content is no secret: a test that runs the program as another user reads it.
        std::filesystem::permissions(content.Path(),
                                     std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                         std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
                                     std::filesystem::perm_options::add);
        return true;
    }();
    (void)singlePlayer;
    return content.Path();
}

}  // namespace App::Testing
