/*
 * Plays a parsed script on one character. Start binds the character and starts the clock; each
 * Advance then adds the elapsed seconds, ends the holds that have run out and passes every action
 * that has fallen due to Run. Run carries out one action through the character's own components
 * and returns an empty string, or the reason it failed, which Advance logs before going on with
 * the script. Holds outlive their action in _held, and the pet found by a pet or beside action
 * stays in _pet for the tame and feed actions after it.
 */
#include "app/Testing/ScriptRunner.h"
#include "app/Testing/ScriptedPetActions.h"

#include <fmt/format.h>

#include <algorithm>

#include "Platform/Character/Ability.h"
#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/Inventory.h"
#include "Platform/Character/ModelManager.h"
#include "Platform/Character/MoveTowards.h"
#include "Platform/Character/SpeedChange.h"
#include "Platform/Character/StateManager.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkObject.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/character/api/ICharacterAttributes.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"

namespace App::Testing {

namespace {

using Platform::Character::Ability;
using Platform::Character::CharacterLocomotion;
using Platform::Engine::GameObject;
using Platform::Log::Debug;

// Looks through the character's own abilities first and then those of its items, so an own ability
// wins when both have the type name. The result still belongs to the locomotion; null when nothing
// matches.
Ability* FindAbility(const CharacterLocomotion& locomotion, std::string_view typeName) {
    for (const auto* list : {&locomotion.Abilities(), &locomotion.ItemAbilities()}) {
        for (const auto& ability : *list) {
            if (ability->GetTypeName() == typeName) return ability.get();
        }
    }
    return nullptr;
}

// The walk and the sprint need only the controller's own abilities: a character built
// without them gets them here, last, so that no other ability's index moves.
template <class T>
T& AbilityOf(CharacterLocomotion& locomotion) {
    // The reference stays owned by the locomotion, and a second call finds the ability the first
    // one added.
    if (T* found = locomotion.GetAbility<T>()) return *found;
    Debug::Log(fmt::format("ScriptedPlayer: the character had no {} ability; one is added", T::TypeName));
    return locomotion.AddAbility<T>();
}

// Empty on success, else the reason. An ability that is already active counts as started and is
// not started again.
std::string StartByName(CharacterLocomotion& locomotion, std::string_view typeName) {
    Ability* ability = FindAbility(locomotion, typeName);
    if (!ability) return fmt::format("the character has no ability \"{}\"", typeName);
    if (ability->IsActive()) return {};
    if (!locomotion.TryStartAbility(*ability)) return fmt::format("the ability \"{}\" did not start", typeName);
    return {};
}

// -1 outside a running session.
int SessionTick(const GameObject& character) {
    const auto* binding = character.GetComponent<Game::Multiplayer::NetworkObjectComponent>();
    const Platform::Net::NetworkObject* object = binding ? binding->Object() : nullptr;
    return object && object->IsSpawned() ? object->Runner().Tick() : -1;
}

}  // namespace

// Only the first call has an effect. Advance ignores time until then, so the first action's delay
// is measured from this call.
void ScriptRunner::Start(GameObject& character) {
    if (_started) return;
    _started = true;
    _character = &character;
    Debug::Log(fmt::format("ScriptedPlayer: {} action(s) for {}", _actions.size(), character.GetName()));
}

// The order matters: running holds are aged and released before new actions run. A hold of 0.5 s
// begun in this call therefore keeps its full 0.5 s and first loses time in the next call.
void ScriptRunner::Advance(double seconds) {
    if (!_started) return;
    if (!_character.Get()) {
        // The character went (a despawn): nothing is left to steer, and nothing is due.
        if (_next < _actions.size()) Debug::LogError("ScriptedPlayer: the character is gone; the script stops");
        _next = _actions.size();
        _held.clear();
        return;
    }
    for (Held& held : _held) held.Left -= seconds;
    // Moves the holds that ran out to the back with both groups in their order: 0.2, -0.1, 1.0
    // becomes 0.2, 1.0 and then -0.1. The last one is released, and only then erased.
    const auto released = std::stable_partition(_held.begin(), _held.end(), [](const Held& h) { return h.Left > 0; });
    for (auto it = released; it != _held.end(); ++it) Release(*it);
    _held.erase(released, _held.end());

    _sinceLast += seconds;
    // Several actions may fall due in one frame; each keeps its own time after the one
    // before it, so a late frame delays none of the later ones.
    while (_next < _actions.size() && _sinceLast >= _actions[_next].After) {
        // The index moves on before the action runs, so an action that fails is reported once and
        // not tried again.
        const ScriptAction& action = _actions[_next++];
        // Takes off only this action's delay and keeps the rest. With delays of 1.0 and 0.5 and
        // 1.7 s gathered, the first action leaves 0.7, the second also runs and leaves 0.2 for the
        // one after.
        _sinceLast -= action.After;
        const std::string problem = Run(action);
        if (!problem.empty()) {
            Debug::LogError(fmt::format("ScriptedPlayer: line {}: cannot {}: {}", action.Line,
                                        PlayerScript::NameOf(action.Kind), problem));
        }
        // Run needs a living character, and the action may have removed it. The next Advance then
        // reports this and ends the script.
        if (!_character.Get()) return;
    }
}

// Needs a living character, which Advance checks before each call. The result is empty when the
// action was carried out, else the reason, worded to follow "cannot walk: " or the like in the
// log.
std::string ScriptRunner::Run(const ScriptAction& action) {
    GameObject& character = *_character.Get();
    // May be null: only the cases that move the character or use its abilities ask for it, and
    // each checks it first.
    auto* locomotion = character.GetComponent<CharacterLocomotion>();
    // With the session's tick, against which the others' replays of it are measured.
    const auto done = [&action, &character](const std::string& what) {
        Debug::Log(fmt::format("ScriptedPlayer: line {} {} (tick {})", action.Line, what, SessionTick(character)));
        return std::string();
    };
    switch (action.Kind) {
        case ScriptActionKind::Walk: {
            if (!locomotion) return "the character has no locomotion";
            // Success means that the walk has begun, not that the character has arrived; the
            // script must allow time for the way before an action that depends on the place.
            if (!AbilityOf<Platform::Character::MoveTowards>(*locomotion).MoveTowardsLocation(action.Point)) {
                return "the walk did not start";
            }
            return done(fmt::format("walks to ({}, {}, {})", action.Point.x, action.Point.y, action.Point.z));
        }
        case ScriptActionKind::Sprint: {
            if (!locomotion) return "the character has no locomotion";
            auto& sprint = AbilityOf<Platform::Character::SpeedChange>(*locomotion);
            // Asking for the state the sprint is already in changes nothing and still counts as
            // done.
            if (action.On && !sprint.IsActive() && !locomotion->TryStartAbility(sprint))
                return "the sprint did not start";
            if (!action.On && sprint.IsActive()) locomotion->TryStopAbility(sprint, true);
            return done(action.On ? "sprints" : "stops sprinting");
        }
        case ScriptActionKind::Jump: {
            if (!locomotion) return "the character has no locomotion";
            // Unlike the walk and the sprint, a missing jump is not added but reported.
            const std::string problem = StartByName(*locomotion, "Jump");
            return problem.empty() ? done("jumps") : problem;
        }
        case ScriptActionKind::Hold: {
            if (!locomotion) return "the character has no locomotion";
            const std::string problem = StartByName(*locomotion, action.Name);
            if (!problem.empty()) return problem;
            // Noted only after the ability has started, so a failed start leaves nothing to
            // release. The entry keeps the name and not a pointer: the ability may be gone by the
            // time Release looks for it.
            _held.push_back({action.Name, action.Seconds, action.Line});
            return done(fmt::format("holds {} for {} s", action.Name, action.Seconds));
        }
        case ScriptActionKind::Equip: {
            auto* inventory = character.GetComponent<Platform::Character::Inventory>();
            if (!inventory) return "the character has no inventory";
            for (Platform::Character::CharacterItem* item : inventory->GetAllCharacterItems()) {
                // The first item with this id decides the outcome; if the inventory refuses it, no
                // other is tried.
                if (item->GetId() != action.Name) continue;
                if (!inventory->EquipItem(*item->GetDefinition(), action.Index, true)) {
                    return fmt::format("the inventory refused {} in slot {}", action.Name, action.Index);
                }
                return done(fmt::format("equips {} in slot {}", action.Name, action.Index));
            }
            return fmt::format("the character holds no item \"{}\"", action.Name);
        }
        case ScriptActionKind::Model: {
            auto* models = character.GetComponent<Platform::Character::ModelManager>();
            if (!models) return "the character has no model manager";
            const std::vector<GameObject*> all = models->GetModels();
            // The parser has refused negative indices, so the cast keeps the value. With 3 models,
            // 0 to 2 are valid and 3 is reported.
            if (static_cast<std::size_t>(action.Index) >= all.size()) {
                return fmt::format("the character has {} model(s), no index {}", all.size(), action.Index);
            }
            models->SwitchCharacterModel(*all[static_cast<std::size_t>(action.Index)]);
            return done(fmt::format("switches to model {}", action.Index));
        }
        case ScriptActionKind::Fall: {
            // As the game's own logic lowers an attribute: the owner's change, which the
            // session forwards to the server.
            const auto* attributes = character.GetComponent<Game::Character::ICharacterAttributes>();
            if (!attributes) return "the character has no attributes";
            const Game::Character::CharacterAttribute* attribute = nullptr;
            // Looked up before the change, so that an unknown name and a refused change give
            // different messages.
            if (!attributes->TryGetAttribute(action.Name, attribute) || !attribute)
                return fmt::format("the character has no attribute \"{}\"", action.Name);
            // The parser lets only amounts above 0 through, so the minus sign makes this a fall:
            // "fall Health 20" asks for a change of -20.
            if (!attributes->TryChangeAttributeValue(action.Name, -action.Amount,
                                                     Game::Character::CharacterAttributeModifyFlags::IsClientAuthored))
                return fmt::format("{} did not fall by {}", action.Name, action.Amount);
            return done(fmt::format("lowers {} to {}", action.Name, attribute->Value()));
        }
        case ScriptActionKind::State: {
            // Through the world's manager, as the game switches states, so that the switch is
            // the character's own and reaches the others as every switch does.
            auto* states = Platform::Character::StateManager::FindIn(*character.GetScene());
            if (!states) return "the world has no state manager";
            if (!states->SetState(character, action.Name, action.On))
                return fmt::format("the character cannot set the state {} {}", action.Name, action.On ? "on" : "off");
            return done(fmt::format("sets the state {} {}", action.Name, action.On ? "on" : "off"));
        }
        case ScriptActionKind::Pet: {
            if (!locomotion) return "the character has no locomotion";
            GameObject* pet = ScriptedPetActions::NearestPet(character, action.Name);
            if (!pet) return fmt::format("no pet of the kind {} is in the world", action.Name);
            // Remembered before the walk is tried, so a later tame or feed has its pet even if the
            // walk does not start.
            _pet = pet;
            const auto at = pet->GetTransform().GetPosition();
            // The goal is where the pet stands now; the walk is not aimed again if the pet moves
            // on.
            if (!AbilityOf<Platform::Character::MoveTowards>(*locomotion).MoveTowardsLocation(at)) {
                return "the walk did not start";
            }
            return done(fmt::format("walks to the {} at ({:.2f}, {:.2f}, {:.2f})", action.Name, at.x, at.y, at.z));
        }
        case ScriptActionKind::Beside: {
            // The shared world spawns its pets anywhere on the map, minutes of walking away:
            // the character is put beside the pet instead, as a teleport.
            if (!locomotion) return "the character has no locomotion";
            GameObject* pet = ScriptedPetActions::NearestPet(character, action.Name);
            if (!pet) return fmt::format("no pet of the kind {} is in the world", action.Name);
            _pet = pet;
            const Platform::Engine::Vector3 at = pet->GetTransform().GetPosition();
            // The direction from the pet to the character, flattened so that the new place is at
            // the pet's height and on the side the character came from. A pet at (10, 0, 5) and a
            // character at (13, 2, 9) give (3, 0, 4), which normalises to (0.6, 0, 0.8).
            Platform::Engine::Vector3 away = character.GetTransform().GetPosition() - at;
            away.y = 0.0f;
            // Right above, below or inside the pet there is no direction to normalise; the x axis
            // is taken instead when the two are no more than about 0.001 apart.
            away = away.SqrMagnitude() > 1e-6f ? away.Normalized() : Platform::Engine::Vector3{1.0f, 0.0f, 0.0f};
            const Platform::Engine::Vector3 beside = at + away * ScriptedPetActions::BesideDistance;
            locomotion->SetPosition(beside);
            return done(fmt::format("stands beside the {} at ({:.2f}, {:.2f}, {:.2f}), now at ({:.2f}, {:.2f}, {:.2f})",
                                    action.Name, at.x, at.y, at.z, beside.x, beside.y, beside.z));
        }
        case ScriptActionKind::Tame:
        case ScriptActionKind::Feed: {
            // These lines name no kind: they are about the pet that the latest successful search
            // of a pet or beside line found.
            const std::string problem =
                ScriptedPetActions::Ask(_pet.Get(), action.Kind == ScriptActionKind::Tame, action.Line);
            return problem.empty() ? done(action.Kind == ScriptActionKind::Tame ? "tames" : "feeds") : problem;
        }
        case ScriptActionKind::Quit:
            // Holds still running are ended while the character is there to end them, and the list
            // is cleared so that a later Advance does not release them again.
            for (const Held& held : _held) Release(held);
            _held.clear();
            {
                // Where it ends: the whole-program tests compare it with what the others saw.
                const auto at = character.GetTransform().GetPosition();
                done(fmt::format("quits at ({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z));
            }
            // As a stop request does: an exit code set before stands.
            Platform::Engine::Application::Quit(Platform::Engine::Application::ExitCode());
            return {};
        case ScriptActionKind::Customise: {
            const std::string problem = Customise(action);
            if (!problem.empty()) return problem;
            std::string fields;
            // Each field brings its own leading space, so the line reads "customises the look
            // hair=null and saves", or "customises the look and saves" without fields.
            for (const auto& [field, value] : action.Fields) fields += " " + field + "=" + value;
            return done(fmt::format("customises the look{} and {}", fields, action.On ? "saves" : "cancels"));
        }
    }
    // Each case above returns, so only a kind without a case gets here.
    return "unknown action";
}

// As the customisation window does: a start (none while one already runs, as a first-time
// student's own does), the fields written on the customisation's copy and put on the
// character, then the save or the cancel.
std::string ScriptRunner::Customise(const ScriptAction& action) {
    if (!_customization) return "the program has no avatar customisation";
    _customization->StartCustomization();
    const std::shared_ptr<Game::Avatar::WorldAvatar> avatar = _customization->GetLocalPlayer();
    if (!avatar || !avatar->AvatarCustomizationData) return "the local character has no look to customise";
    for (const auto& [field, value] : action.Fields) {
        // The parser tried these values on a fresh record, but how a value is read depends on what
        // the record holds now, so it can still be refused here.
        const std::string problem = PlayerScript::SetLookField(*avatar->AvatarCustomizationData, field, value);
        if (!problem.empty()) {
            // Cancels the whole customisation, so the fields written before the bad one are not
            // saved either.
            _customization->StopCustomization(false);
            return problem;
        }
    }
    _customization->UpdateAvatarModel(avatar);
    _customization->StopCustomization(action.On);
    return {};
}

// Only stops the ability; taking the entry out of _held is left to the callers, which go through
// that list while they call this.
void ScriptRunner::Release(const Held& held) {
    GameObject* character = _character.Get();
    auto* locomotion = character ? character->GetComponent<CharacterLocomotion>() : nullptr;
    Ability* ability = locomotion ? FindAbility(*locomotion, held.Ability) : nullptr;
    // An ability that is gone, has ended by itself or was stopped through another hold needs no
    // release, and none is logged.
    if (!ability || !ability->IsActive()) return;
    locomotion->TryStopAbility(*ability, true);
    Debug::Log(fmt::format("ScriptedPlayer: line {} releases {}", held.Line, held.Ability));
}

}  // namespace App::Testing
