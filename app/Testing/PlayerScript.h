#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Engine/Vector3.h"
#include "game/profile/api/AvatarCustomizationData.h"

namespace App::Testing {

// What one line of a player's script does (docs/scripted-player.md).
enum class ScriptActionKind {
    Walk,
    Sprint,
    Jump,
    Hold,
    Equip,
    Model,
    Fall,
    State,
    Quit,
    // The pets: walk to the nearest of a kind (or stand beside it at once), tame it, feed it.
    Pet,
    Beside,
    Tame,
    Feed,
    // The local look: its fields set, then saved or cancelled.
    Customise,
};

// One timed action: it runs After seconds after the previous action ran (the first one
// after the player's character spawned). Only the members of its kind are set.
struct ScriptAction {
    int Line = 0;
    double After = 0.0;
    ScriptActionKind Kind = ScriptActionKind::Quit;
    Platform::Engine::Vector3 Point;  // walk
    std::string Name;                 // hold: the ability; equip: the item; fall: the attribute; state;
                                      // pet: the kind
    double Seconds = 0.0;             // hold: how long it is held
    float Amount = 0.0f;              // fall: how far the attribute falls
    int Index = 0;                    // equip: the slot; model: the model's index
    bool On = false;                  // sprint, state; customise: save (else cancel)
    // customise: the record's fields by their JSON names with the values given, in order.
    std::vector<std::pair<std::string, std::string>> Fields;
};

// A parsed script, or the reason it is none: "line N: ..." of its first bad line.
struct PlayerScriptResult {
    std::vector<ScriptAction> Actions;
    std::string Error;

    bool Succeeded() const { return Error.empty(); }
};

// The scripted headless player's file: one action a line, "#" to the end of a line is a
// comment, blank lines are skipped. Numbers are read in the invariant form ("1.5") and must
// be finite; times are never negative.
class PlayerScript {
public:
    // The command-line option that names the file.
    static constexpr const char* ScriptOption = "--script";

    static PlayerScriptResult Parse(std::string_view text);
    // A file that cannot be read is an error that names it, as is one without any action.
    static PlayerScriptResult Load(const std::filesystem::path& file);
    // The file "--script" names among the arguments; empty when none does.
    static std::filesystem::path FileOf(const std::vector<std::string>& arguments);

    static std::string_view NameOf(ScriptActionKind kind);
    // Writes one field of a look's record, named by its JSON member ("hair", "kidify"):
    // "null" clears a name, a number must be finite, a switch is true or false. Empty when
    // done, else why not (the record is left as it was).
    static std::string SetLookField(Game::Profile::AvatarCustomizationData& record, const std::string& field,
                                    const std::string& value);
};

}  // namespace App::Testing
