#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/ObjectHandle.h"
#include "app/Testing/PlayerScript.h"
#include "game/avatar/api/IAvatarCustomizationService.h"

namespace App::Testing {

// Plays a script on one character through the character's own parts, as its player's
// input would: a walk starts its walk-to-point ability, a sprint its speed change, a jump
// and a hold the ability of that type name ("Jump", "Stun"), an equip puts a held item
// into a slot of its inventory, a model switch goes through its model manager, a fall
// lowers an attribute of its attribute manager, a named state is raised as the
// controller's global "OnStateChange", a customise runs a customisation of the local
// look (its fields set on the customisation's copy, then saved or cancelled), a pet line
// walks to the nearest pet of a kind, which tame and feed then ask of, as the pet's menu
// does, and quit asks the program to end.
// inputs: the script, the character, the seconds of each frame;
// state:  the next action, the seconds since the previous one ran, the abilities held;
// output: each action done on the character, a log line per action and per refusal.
//
// An action the character cannot do (no such ability, item, model or attribute) is a log
// error naming its line, and the script goes on, so that a later quit still ends the run.
class ScriptRunner {
public:
    explicit ScriptRunner(std::vector<ScriptAction> actions,
                          std::shared_ptr<Game::Avatar::IAvatarCustomizationService> customization = nullptr)
        : _actions(std::move(actions)), _customization(std::move(customization)) {}

    // From now on the times count for this character; a second start is ignored.
    void Start(Platform::Engine::GameObject& character);
    bool Started() const { return _started; }
    // Runs what is due after `seconds` more; ends held abilities whose time is up.
    void Advance(double seconds);
    // Every action ran and no ability is held any more.
    bool Finished() const { return _next == _actions.size() && _held.empty(); }
    std::size_t NextAction() const { return _next; }

private:
    struct Held {
        std::string Ability;
        double Left = 0.0;
        int Line = 0;
    };

    // Empty when done, else why not.
    std::string Run(const ScriptAction& action);
    void Release(const Held& held);

    std::string Customise(const ScriptAction& action);

    std::vector<ScriptAction> _actions;
    // None in a program without the avatar module: a customise is then a logged refusal.
    std::shared_ptr<Game::Avatar::IAvatarCustomizationService> _customization;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _character;
    // The pet the last "pet" line walked to, which "tame" and "feed" act on.
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _pet;
    std::vector<Held> _held;
    std::size_t _next = 0;
    double _sinceLast = 0.0;
    bool _started = false;
};

}  // namespace App::Testing
