/*
 * Casts a pointer's screen position through a camera into the current physics world and appends at
 * most one result for the UI events. The camera comes from a cached lookup, which also keeps the
 * event camera wrapper in step. A pointer that hits no collider can still land on the empty-world
 * target, if that is set and active.
 */
#include "Platform/Physics/PhysicsRaycaster.h"

#include <algorithm>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Ui/EventData.h"

namespace Platform::Physics {

namespace {

// Below this the ray runs almost across the camera's view: the far plane is taken as
// this far off, not infinitely.
constexpr float MinimumForwardShare = 0.0001f;

}  // namespace

Engine::Camera* PhysicsRaycaster::GetCamera() const {
    Engine::Camera* camera = _camera.Get();
    if (!camera) {
        // While no camera is found, each call looks again. The wrapper is replaced together with
        // the cached camera, so the two never refer to different cameras.
        camera = GetComponent<Engine::Camera>();
        _camera = camera;
        _eventCamera = camera ? std::make_unique<Ui::EngineCanvasCamera>(*camera) : nullptr;
    }
    return camera;
}

Ui::ICanvasCamera* PhysicsRaycaster::GetEventCamera() const { return GetCamera() ? _eventCamera.get() : nullptr; }

void PhysicsRaycaster::Raycast(const Ui::PointerEventData& eventData, std::vector<Ui::RaycastResult>& results) {
    Engine::Camera* camera = GetCamera();
    PhysicsWorld* world = PhysicsWorld::TryCurrent();
    if (!camera || !camera->IsActiveAndEnabled() || !world) return;
    const Engine::Vector2 point = eventData.position;
    const Engine::Rect pixels = camera->GetPixelRect();
    if (point.x < pixels.x || point.y < pixels.y || point.x > pixels.x + pixels.width ||
        point.y > pixels.y + pixels.height)
        return;
    const Engine::Ray ray = camera->ScreenPointToRay({point.x, point.y, 0.0f});
    const float depth = camera->GetFarClipPlane() - camera->GetNearClipPlane();
    // The far plane is measured along the camera's forward axis, so a slanted ray must be longer
    // to reach it. With a depth of 100 and a ray 60 degrees off forward, the dot product is 0.5
    // and the length 200.
    const float forward =
        camera->IsOrthographic()
            ? 1.0f
            : std::max(Engine::Vector3::Dot(ray.direction, camera->GetTransform().GetForward()), MinimumForwardShare);
    const float length = depth / forward;
    // A layer must be in both masks: 0110 and 0011 leave 0010.
    const int mask = camera->GetCullingMask() & _eventMask;

    Ui::RaycastResult result;
    result.module = this;
    result.screenPosition = point;
    // Counts the results already in the list, so the first one added gets 0.
    result.index = static_cast<float>(results.size());
    const auto hit = world->Raycast(ray.origin, ray.direction, length, mask, QueryTriggerInteraction::Ignore);
    if (hit) {
        result.gameObject = &hit->collider->GetGameObject();
        result.distance = hit->distance;
        result.worldPosition = hit->point;
        result.worldNormal = hit->normal;
    } else if (Engine::GameObject* empty = _emptyWorldTarget.Get(); empty && empty->IsActiveInHierarchy()) {
        // No surface was hit, so the point is put at the ray's end and the normal faces back along
        // the ray.
        result.gameObject = empty;
        result.distance = length;
        result.worldPosition = ray.origin + ray.direction * length;
        result.worldNormal = -ray.direction;
    } else {
        return;
    }
    results.push_back(result);
}

}  // namespace Platform::Physics
