#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Fwd.h"

namespace Platform::Character {

// The named states one character knows (content: "Sprint", "Emote", ...) and which of
// them are on. Only the scene's StateManager switches them, so that every switch can be
// announced in one place.
class CharacterStates final : public Engine::Component {
public:
    // The names this character can have switched on; exact and case-sensitive.
    std::vector<std::string> knownStates;

    bool Knows(std::string_view name) const;
    bool IsActive(std::string_view name) const { return _active.find(name) != _active.end(); }
    const std::set<std::string, std::less<>>& ActiveStates() const { return _active; }

private:
    friend class StateManager;
    std::set<std::string, std::less<>> _active;
};

// Switches named states on and off on any character of the world. When its sending of
// state-change events is on, each effective switch raises the global "OnStateChange"
// (character, state name, active) after the character's set has changed.
class StateManager final : public Engine::Component {
public:
    static constexpr const char* StateChangeEventName = "OnStateChange";

    bool sendStateChangeEvents = false;

    // True when the state changed. False, changing nothing: a character without
    // CharacterStates, a name it does not know (logged), or a state already so.
    bool SetState(Engine::GameObject& character, std::string_view name, bool active);
    // Every known state of the character off, each switch announced as one.
    void ResetStates(Engine::GameObject& character);

    // The first active state manager among the scene's objects; none without one.
    static StateManager* FindIn(const Engine::Scene& scene);
};

}  // namespace Platform::Character
