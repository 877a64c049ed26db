/*
 * Keeps a world element listed in the shared registry while it is in use and answers whether a
 * position is close enough to interact. Injection supplies the registry and registers the element;
 * enabling and disabling then add and remove it.
 */
#include "game/world/api/Interactions/BasicInteractableWorldElement.h"

#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

namespace Game::World {

void BasicInteractableWorldElement::Construct(Platform::Di::IObjectResolver& resolver) {
    _factory = resolver.Resolve<IInteractableWorldElementsFactory>();
    _roamingPlayer = resolver.Resolve<Game::Character::IRoamingPlayer>();
    _factory->RegisterElement(*this);
}

bool BasicInteractableWorldElement::IsWithinInteractionDistance(Platform::Engine::Vector3 position) const {
    const Platform::Engine::Vector3 centre = GetTransform().GetPosition();
    // With an edge of 10, half is 5: an offset of 5 on every axis still counts, 5.1 on one does
    // not.
    const float half = maxInteractionDistance / 2.0f;
    return std::fabs(position.x - centre.x) <= half && std::fabs(position.y - centre.y) <= half &&
           std::fabs(position.z - centre.z) <= half;
}

void BasicInteractableWorldElement::OnEnable() {
    // The factory is null until injection, so an earlier enable does nothing and Construct does
    // the registering.
    if (_factory) _factory->RegisterElement(*this);
}

void BasicInteractableWorldElement::OnDisable() {
    if (_factory) _factory->UnregisterElement(*this);
}

}  // namespace Game::World
