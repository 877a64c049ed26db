/*
 * Places the object exactly where a warp asks, with no mesh lookup, and measures the remaining way
 * from the object's current position.
 */
#include "Platform/Ai/DirectNavigationAgent.h"

#include "Platform/Engine/Transform.h"

namespace Platform::Ai {

bool DirectNavigationAgent::Warp(Engine::Vector3 position) {
    GetTransform().SetPosition(position);
    return true;
}

float DirectNavigationAgent::RemainingDistance() const {
    return _destination ? Engine::Vector3::Distance(GetTransform().GetPosition(), *_destination) : 0.0f;
}

}  // namespace Platform::Ai
