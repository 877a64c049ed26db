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
    // whether the change came from the authority. Switching to the active model changes
    // nothing and tells no one.
    void SwitchCharacterModel(Engine::GameObject& model, bool fromServer = false);

    [[nodiscard]] Engine::EventConnection OnSwitchModels(std::function<void(Engine::GameObject&, bool)> handler) {
        return _switched.Connect(std::move(handler));
    }

private:
    std::vector<Engine::ObjectHandle<Engine::GameObject>> _models;
    Engine::ObjectHandle<Engine::GameObject> _active;
    CharacterEvent<Engine::GameObject&, bool> _switched;
};

}  // namespace Platform::Character
