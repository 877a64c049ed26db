#pragma once

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Physics/Fwd.h"

namespace Game::Character {

// What every character root says of itself: the point its cameras follow and the collider
// that counts as its body for triggers. When the character is injected, its abilities
// (and their starters) that take injection are injected with it.
class CharacterReferences final : public Platform::Engine::Component, public Platform::Di::IInjectable {
public:
    Platform::Engine::Transform* FollowTarget = nullptr;
    Platform::Physics::Collider* MainCollider = nullptr;

    void Construct(Platform::Di::IObjectResolver& resolver) override;
};

}  // namespace Game::Character
