#pragma once

#include <unordered_set>

#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Vector3.h"

namespace Game::World {

// A 3-D object in the world that reacts to the pointer (a question trigger, a shopkeeper,
// a pet, a quest giver).
class IInteractableWorldElement {
public:
    virtual ~IInteractableWorldElement() = default;

    // The element's scene object; null once it is gone.
    virtual Platform::Engine::GameObject* SceneObject() const = 0;
    // A click on the element keeps click-started character abilities from firing.
    virtual bool PreventClickAbilitiesWhenClicked() const = 0;
    virtual bool IsWithinInteractionDistance(Platform::Engine::Vector3 position) const = 0;
};

// The live set of registered elements. Registering twice keeps one entry.
class IInteractableWorldElementsFactory {
public:
    virtual ~IInteractableWorldElementsFactory() = default;

    virtual void RegisterElement(IInteractableWorldElement& element) = 0;
    virtual void UnregisterElement(IInteractableWorldElement& element) = 0;
    virtual const std::unordered_set<IInteractableWorldElement*>& GetInteractableWorldElements() const = 0;
};

}  // namespace Game::World
