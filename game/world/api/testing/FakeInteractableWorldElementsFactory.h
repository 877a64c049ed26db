#pragma once

#include <unordered_set>

#include "game/world/api/Interactions/IInteractableWorldElement.h"

namespace Game::World::Testing {

// The registry of interactable elements as a plain set the test reads.
class FakeInteractableWorldElementsFactory final : public IInteractableWorldElementsFactory {
public:
    void RegisterElement(IInteractableWorldElement& element) override { Elements.insert(&element); }
    void UnregisterElement(IInteractableWorldElement& element) override { Elements.erase(&element); }
    const std::unordered_set<IInteractableWorldElement*>& GetInteractableWorldElements() const override {
        return Elements;
    }

    std::unordered_set<IInteractableWorldElement*> Elements;
};

}  // namespace Game::World::Testing
