#pragma once

#include <unordered_set>

#include "game/world/api/Interactions/IInteractableWorldElement.h"

namespace Game::World {

// The live set of interactable elements, one entry per element however often it
// registers. Main thread only.
class InteractableWorldElementsFactory final : public IInteractableWorldElementsFactory {
public:
    void RegisterElement(IInteractableWorldElement& element) override { _elements.insert(&element); }
    void UnregisterElement(IInteractableWorldElement& element) override { _elements.erase(&element); }
    const std::unordered_set<IInteractableWorldElement*>& GetInteractableWorldElements() const override {
        return _elements;
    }

private:
    std::unordered_set<IInteractableWorldElement*> _elements;
};

}  // namespace Game::World
