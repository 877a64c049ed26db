#pragma once

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Vector3.h"
#include "game/minimap/MinimapIconImage.h"
#include "game/minimap/api/MinimapEntity.h"

namespace Game::Minimap {

// One player's icon: painted once as it is handed out, then gliding every frame towards
// the place its entity last reported.
class MinimapPlayerIcon final : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectHandle<MinimapIconImage> image;
    Platform::Engine::Color defaultColor{0.95f, 0.95f, 0.95f, 1.0f};
    Platform::Engine::Color localPlayerColor{1.0f, 0.78f, 0.1f, 1.0f};
    float moveSpeed = 2.5f;
    float rotationSpeed = 10.0f;
    int defaultSortingOrder = 0;
    int localPlayerSortingOrder = 1;

    const MinimapEntity& DataContext() const { return _dataContext; }

    // Names the object after the id, colours and orders it as local or not, and places it
    // at once.
    void Repaint(const MinimapEntity& entity);
    void RefreshItem(const MinimapEntity& entity) { _dataContext = entity; }
    // Nothing for an empty entity. Without lerp the pose is set; with it the icon turns
    // its position towards the target (straight when either is at the origin or they are
    // opposite) by moveSpeed x the frame's time, and its rotation by rotationSpeed x it.
    void FollowEntity(bool shouldLerp);

    // The step of FollowEntity's position, for a factor already clamped to 0..1.
    static Platform::Engine::Vector3 Glide(Platform::Engine::Vector3 from, Platform::Engine::Vector3 to, float t);

protected:
    void LateUpdate() override { FollowEntity(true); }
    void OnDisable() override { _dataContext = {}; }

private:
    MinimapEntity _dataContext;
};

}  // namespace Game::Minimap
