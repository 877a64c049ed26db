/*
 * Switches named states on a character and announces each change through the global events. The
 * states live in the character's CharacterStates component, whose list of known names limits what
 * can be set. ResetStates goes through SetState, so its changes are announced too.
 */
#include "Platform/Character/StateManager.h"

#include <algorithm>

#include "Platform/Character/CharacterEvents.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Log/Debug.h"

namespace Platform::Character {

bool CharacterStates::Knows(std::string_view name) const {
    return std::find(knownStates.begin(), knownStates.end(), name) != knownStates.end();
}

bool StateManager::SetState(Engine::GameObject& character, std::string_view name, bool active) {
    auto* states = character.GetComponent<CharacterStates>();
    if (!states) return false;
    if (!states->Knows(name)) {
        Log::Debug::LogWarning("StateManager: " + character.GetName() + " has no state \"" + std::string(name) + "\"");
        return false;
    }
    // A request that changes nothing returns false and sends no event, so true means the state
    // really switched.
    if (states->IsActive(name) == active) return false;
    if (active) {
        states->_active.emplace(name);
    } else {
        // Erased through an iterator because the set holds strings and the name is a view. The
        // check above lets only an active name get here.
        states->_active.erase(states->_active.find(name));
    }
    // Sent after the set has changed, so listeners that query the character see the new state.
    if (sendStateChangeEvents) {
        CharacterEvents::Global().Execute<Engine::GameObject*, std::string, bool>(StateChangeEventName, &character,
                                                                                  std::string(name), active);
    }
    return true;
}

void StateManager::ResetStates(Engine::GameObject& character) {
    auto* states = character.GetComponent<CharacterStates>();
    if (!states) return;
    // A copy: each switch changes the set.
    const std::set<std::string, std::less<>> active = states->_active;
    for (const std::string& name : active) SetState(character, name, false);
}

// Searches the roots in the scene's order; the first manager found wins, and null means there is
// none.
StateManager* StateManager::FindIn(const Engine::Scene& scene) {
    for (Engine::GameObject* root : scene.GetRootGameObjects()) {
        if (auto* manager = root->GetComponentInChildren<StateManager>()) return manager;
    }
    return nullptr;
}

}  // namespace Platform::Character
