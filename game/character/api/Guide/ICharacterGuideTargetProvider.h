#pragma once

#include "Platform/Engine/Fwd.h"

namespace Game::Character {

// A source of targets for a guide arrow over the local player's head (the next quest
// target, the entity a world event wants found). It must unregister from the guide
// service before it goes: the service and its arrow hold it by its address.
class ICharacterGuideTargetProvider {
public:
    virtual ~ICharacterGuideTargetProvider() = default;

    // Aim at the target's followable position (a point of its bounds) when it has one.
    virtual bool PrioritizeIFollowablePosition() const = 0;
    // False, with no target, while there is nothing to point at.
    virtual bool TryGetCharacterGuideTarget(Platform::Engine::Transform*& target) = 0;
};

}  // namespace Game::Character
