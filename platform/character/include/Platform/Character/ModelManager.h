#pragma once

#include <functional>
#include <vector>

#include "Platform/Character/CharacterEvent.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"

namespace Platform::Character {

// The models a character can wear (variant objects under its root), one shown at a time.
// A model destroyed meanwhile drops out of the list.
class ModelManager final : public Engine::Component {
public:
    // The first model added is the active one until a switch.
    void AddModel(Engine::GameObject& model);
    std::vector<Engine::GameObject*> GetModels() const;
    Engine::GameObject* GetActiveModel() const { return _active.Get(); }

    // Shows the model (added when new) and hides the others; the listeners hear which and
    // whether the change came from the authority, and the character (the manager's object)
    // hears "OnCharacterSwitchModels" with the model. Switching to the active model changes
    // nothing and tells no one. A switch not from the network is told to the character's
    // INetworkCharacter, when it has one.
    void SwitchCharacterModel(Engine::GameObject& model, bool fromServer = false);

    // The models by their place in the list (the order they were added): the active one's
    // (-1 without models) and how many there are.
    int ActiveModelIndex() const;
    int ModelCount() const { return static_cast<int>(GetModels().size()); }
    // Switches to the model at that place; fromNetwork marks a change another peer made.
    // False (logged) for a place out of range; true otherwise, the active one's included.
    bool ChangeModels(int index, bool fromNetwork);

    [[nodiscard]] Engine::EventConnection OnSwitchModels(std::function<void(Engine::GameObject&, bool)> handler) {
        return _switched.Connect(std::move(handler));
    }

private:
    std::vector<Engine::ObjectHandle<Engine::GameObject>> _models;
    Engine::ObjectHandle<Engine::GameObject> _active;
    CharacterEvent<Engine::GameObject&, bool> _switched;
};

}  // namespace Platform::Character
