#include "game/minimap/MinimapPlayerIcon.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

namespace Game::Minimap {

using Platform::Engine::Quaternion;
using Platform::Engine::Vector3;

void MinimapPlayerIcon::Repaint(const MinimapEntity& entity) {
    GetGameObject().SetName(entity.Id);
    if (MinimapIconImage* picture = image.Get()) {
        picture->SetColor(entity.IsLocal ? localPlayerColor : defaultColor);
        picture->SetSortingOrder(entity.IsLocal ? localPlayerSortingOrder : defaultSortingOrder);
    }
    _dataContext = entity;
    FollowEntity(false);
}

Vector3 MinimapPlayerIcon::Glide(Vector3 from, Vector3 to, float t) {
    // Opposite positions have no one plane to turn in: the icon goes straight, as it does
    // from or to the origin.
    const float fromLength = from.Magnitude();
    const float toLength = to.Magnitude();
    if (fromLength > 0.0f && toLength > 0.0f && Vector3::Dot(from, to) / (fromLength * toLength) <= -0.99999f) {
        return Vector3::Lerp(from, to, t);
    }
    return Vector3::Slerp(from, to, t);
}

void MinimapPlayerIcon::FollowEntity(bool shouldLerp) {
    if (!_dataContext.IsValid()) return;
    Platform::Engine::Transform& self = GetTransform();
    const Vector3 position = self.GetPosition();
    const Vector3 euler = self.GetRotation().EulerAngles();
    const Vector3 targetPosition{_dataContext.Position.x, position.y, _dataContext.Position.y};
    const Quaternion targetRotation = Quaternion::Euler(euler.x, _dataContext.Rotation, euler.z);
    if (!shouldLerp) {
        self.SetPositionAndRotation(targetPosition, targetRotation);
        return;
    }
    const float delta = Platform::Engine::Time::DeltaTime();
    const float move = std::clamp(moveSpeed * delta, 0.0f, 1.0f);
    const float turn = std::clamp(rotationSpeed * delta, 0.0f, 1.0f);
    self.SetPositionAndRotation(Glide(position, targetPosition, move),
                                Quaternion::Slerp(self.GetRotation(), targetRotation, turn));
}

}  // namespace Game::Minimap
