#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "game/world/api/Fwd.h"

namespace Platform::Engine {
class Animator;
}

namespace Game::Shop::World {

// Plays a character's small reactions to the pointer: hovered, no longer hovered and
// clicked, each a trigger of the animator beside it. A blank trigger name plays nothing.
class NpcAnimator : public Game::World::CompositeSubscriberComponent {
public:
    std::string hoveredTriggerName = "Hovered";
    std::string unhoveredTriggerName = "UnHovered";
    std::string clickedTriggerName = "Clicked";
    // The object's own animator when none is set.
    Platform::Engine::ObjectHandle<Platform::Engine::Animator> animator;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    void OnInteraction(const Game::World::WorldElementInputInteractionEventArgs& args);
};

}  // namespace Game::Shop::World
