#include "Platform/Character/MovementType.h"

namespace Platform::Character {

Engine::Vector3 ThirdPersonMovementType::GetMovement(Engine::Vector2 input, Engine::Vector3 lookDirection) {
    Engine::Vector3 forward{lookDirection.x, 0.0f, lookDirection.z};
    // Looking straight down or up says nothing about where ahead is: the world's forward
    // stands in.
    if (forward.Magnitude() < Engine::Vector3::kEpsilon) forward = Engine::Vector3::Forward();
    forward = forward.Normalized();
    const Engine::Vector3 right = Engine::Vector3::Cross(Engine::Vector3::Up(), forward);
    return Engine::Vector3::ClampMagnitude(right * input.x + forward * input.y, 1.0f);
}

}  // namespace Platform::Character
