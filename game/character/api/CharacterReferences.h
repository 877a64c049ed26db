#pragma once

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Physics/Collider.h"

namespace Game::Character {

// What every character root says of itself: the point its cameras follow and turn, and the
// collider that counts as its body for triggers. Both read empty once their object is gone.
// When the character is injected, its abilities (and their starters) that take injection
// are injected with it.
class CharacterReferences final : public Platform::Engine::Component, public Platform::Di::IInjectable {
public:
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> FollowTarget;
    Platform::Engine::ObjectHandle<Platform::Physics::Collider> MainCollider;

    void Construct(Platform::Di::IObjectResolver& resolver) override;
};

}  // namespace Game::Character
