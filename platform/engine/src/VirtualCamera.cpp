/*
 * Computes where a virtual camera stands and faces from its own transform and optional follow and
 * look-at targets. Active cameras are kept in a registry attached to the current engine, in the
 * order they were enabled. Nothing is cached: the state is worked out afresh on each request.
 */
#include "Platform/Engine/VirtualCamera.h"

#include <algorithm>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Transform.h"

namespace Platform::Engine {

namespace {
// The active virtual cameras of one engine, in activation order.
struct VirtualCameraRegistry {
    std::vector<VirtualCamera*> cameras;
    long long lastActivation = 0;
};
}  // namespace

VirtualCamera::~VirtualCamera() { Unlist(); }

void VirtualCamera::SetFollow(Transform* target) { _follow = target; }

void VirtualCamera::SetLookAt(Transform* target) { _lookAt = target; }

// The position is settled first: the pivot, moved back along the base rotation by the camera
// distance. Looking at a target afterwards turns the camera but does not move it, so the final
// view need not pass through the pivot. A target that is gone counts as unset.
CameraState VirtualCamera::GetState() const {
    const Transform& own = GetTransform();
    Quaternion rotation = own.GetRotation();
    Vector3 pivot = own.GetPosition();
    if (const Transform* follow = _follow.Get()) {
        const Quaternion targetRotation = follow->GetRotation();
        const Vector3 offset =
            _followOffsetSpace == FollowOffsetSpace::Target ? targetRotation * _followOffset : _followOffset;
        pivot = follow->GetPosition() + offset;
        if (_aim == VirtualCameraAim::FollowTargetRotation) rotation = targetRotation;
    }
    const Vector3 position = pivot - (rotation * Vector3::Forward()) * _cameraDistance;
    if (const Transform* lookAt = _lookAt.Get()) {
        const Vector3 toTarget = lookAt->GetPosition() - position;
        // On the look-at point itself there is no direction to face: the base rotation stays.
        if (toTarget.SqrMagnitude() > 0.0f) rotation = Quaternion::LookRotation(toTarget);
    }
    return CameraState{position, rotation, _lens};
}

std::vector<VirtualCamera*> VirtualCamera::AllActive() {
    const auto* registry = Engine::Current().TryExtension<VirtualCameraRegistry>();
    return registry ? registry->cameras : std::vector<VirtualCamera*>{};
}

void VirtualCamera::OnEnable() {
    auto& registry = Engine::Current().Extension<VirtualCameraRegistry>();
    registry.cameras.push_back(this);
    // Numbers start at 1 and keep rising, so a camera enabled again ranks as the latest.
    _activationOrder = ++registry.lastActivation;
    _listed = true;
}

void VirtualCamera::OnDisable() { Unlist(); }

void VirtualCamera::Unlist() {
    // Makes the destructor harmless after OnDisable.
    if (!_listed) return;
    _listed = false;
    // The engine or its registry may already be gone when a camera is destroyed.
    Engine* engine = Engine::TryCurrent();
    auto* registry = engine ? engine->TryExtension<VirtualCameraRegistry>() : nullptr;
    if (!registry) return;
    auto& cameras = registry->cameras;
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

}  // namespace Platform::Engine
