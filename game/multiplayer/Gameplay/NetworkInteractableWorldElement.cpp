/*
 * Answers whether a point is close enough to interact, using the replicated position held by the
 * follow component that Awake looks up on the same object.
 */
#include "game/multiplayer/Gameplay/NetworkInteractableWorldElement.h"

#include <cmath>

#include "Platform/Engine/GameObject.h"

namespace Game::Multiplayer {

void NetworkInteractableWorldElement::Awake() { _followable = GetComponent<NetworkFollowable3DEntityBy2D>(); }

bool NetworkInteractableWorldElement::IsWithinInteractionDistance(Platform::Engine::Vector3 otherPosition) const {
    const NetworkFollowable3DEntityBy2D* followable = _followable.Get();
    if (followable == nullptr || !followable->IsSpawned()) return false;
    const Platform::Engine::Vector3 centre = followable->ServerPosition();
    // The distance is the cube's full edge: with 3, a point 1.5 away on every axis still counts,
    // though it is about 2.6 away in a straight line.
    const float half = maxInteractionDistance / 2.0f;
    return std::fabs(otherPosition.x - centre.x) <= half && std::fabs(otherPosition.y - centre.y) <= half &&
           std::fabs(otherPosition.z - centre.z) <= half;
}

}  // namespace Game::Multiplayer
