#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Physics/Collider.h"

namespace Game::Character {

// On a character's root: the points other parts need of it, set by the character's
// template.
class CharacterReferences : public Platform::Engine::Component {
public:
    // The transform the roaming camera follows and turns.
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> FollowTarget;
    // The collider that counts as the character's body for triggers.
    Platform::Engine::ObjectHandle<Platform::Physics::Collider> MainCollider;
};

}  // namespace Game::Character
