#include "Platform/Net/NetworkTransform.h"

#include <algorithm>

#include "Platform/Async/IFrameClock.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkRunner.h"

namespace Platform::Net {

namespace {

double Now() { return Async::PlayerLoop::Require().Clock().UnscaledTime(); }

bool SamePose(const NetworkPose& pose, Engine::Vector3 position, Engine::Quaternion rotation) {
    // Exact: any move of the authority's transform is a change that travels.
    const Engine::Vector3& p = pose.Position;
    const Engine::Quaternion& q = pose.Rotation;
    return p.x == position.x && p.y == position.y && p.z == position.z && q.x == rotation.x && q.y == rotation.y &&
           q.z == rotation.z && q.w == rotation.w;
}

}  // namespace

void NetworkTransform::Declare(NetworkObjectTypeInfo& type, std::string property) {
    type.Properties.push_back({std::move(property), 0});
}

void NetworkTransform::SetSpawnPose(NetworkObject& object, Engine::Vector3 position, Engine::Quaternion rotation,
                                    std::string_view property) {
    NetworkProperty<NetworkPose> pose(object, property);
    NetworkPose written = pose.Get();
    pose.Set({static_cast<std::uint32_t>(object.Runner().Tick()), written.Teleports + 1, position, rotation});
}

NetworkTransform::NetworkTransform(NetworkObject& object, Engine::Transform& target, std::string_view property)
    : _object(&object), _property(object, property), _target(&target) {}

bool NetworkTransform::Teleport(Engine::Vector3 position, Engine::Quaternion rotation) {
    NetworkObject* object = _object;
    if (!object->IsSpawned()) {
        Log::Debug::LogWarning("Object " + std::to_string(object->Id()) +
                               " is teleported before it spawned; its spawn pose is written in its before-spawn hook");
        return false;
    }
    if (!object->HasStateAuthority()) {
        if (!_loggedNoAuthority) {
            _loggedNoAuthority = true;
            Log::Debug::LogWarning("Object " + std::to_string(object->Id()) +
                                   " is teleported without state authority; it stays");
        }
        return false;
    }
    if (Engine::Transform* target = _target.Get()) target->SetPositionAndRotation(position, rotation);
    _latest = {static_cast<std::uint32_t>(object->Runner().Tick()), _latest.Teleports + 1, position, rotation};
    _property.Set(_latest);
    _previous = _latest;
    return true;
}

void NetworkTransform::Spawned(NetworkObject& object) {
    NetworkPose pose = _property.Get();
    if (object.HasStateAuthority()) {
        // A pose the spawn hook wrote places the transform; without one, the transform's
        // own pose is the first, placed at once everywhere.
        if (pose.IsWritten()) {
            _latest = pose;
            _previous = pose;
            Place(pose);
            object.SetPosition(pose.Position);
        } else {
            Write(object, true);
        }
        return;
    }
    if (!pose.IsWritten()) return;
    _latest = pose;
    _previous = pose;
    _arrivedAt = Now();
    Place(pose);
}

void NetworkTransform::Write(NetworkObject& object, bool teleport) {
    Engine::Transform* target = _target.Get();
    if (target == nullptr) return;
    Engine::Vector3 position = target->GetPosition();
    Engine::Quaternion rotation = target->GetRotation();
    // Interest is decided by the object's position, which is the state authority's pose.
    object.SetPosition(position);
    if (!teleport && _latest.IsWritten() && SamePose(_latest, position, rotation)) return;
    _latest = {static_cast<std::uint32_t>(object.Runner().Tick()), _latest.Teleports + (teleport ? 1u : 0u), position,
               rotation};
    _property.Set(_latest);
    _previous = _latest;
}

// Inputs: the networked pose each tick; state: the last two poses received and when the
// latest came; output: a new pair when the pose changed (a teleport makes both the new one).
void NetworkTransform::FixedUpdateNetwork(NetworkObject& object) {
    if (!_enabled) return;
    if (object.HasStateAuthority()) {
        Write(object, false);
        return;
    }
    if (!_receiving) return;
    NetworkPose pose = _property.Get();
    if (!pose.IsWritten() || (pose.Tick == _latest.Tick && pose.Teleports == _latest.Teleports)) return;
    const bool teleported = pose.Teleports != _latest.Teleports;
    _previous = teleported ? pose : _latest;
    _latest = pose;
    _arrivedAt = Now();
    const double tickSeconds = object.Runner().DeltaTime();
    const double between = pose.Tick > _previous.Tick ? (pose.Tick - _previous.Tick) * tickSeconds : tickSeconds;
    // A long pause between two updates is a rest, not a slow move: the glide is bounded.
    _smoothingSeconds =
        std::clamp(between, tickSeconds, std::max(tickSeconds, object.Runner().Settings().MaxSmoothingSeconds));
}

// Each frame on a receiver: the transform stands between the last two poses, as far along
// as the time since the latest arrived says.
void NetworkTransform::Render(NetworkObject& object) {
    if (!_enabled || !_receiving || object.HasStateAuthority() || !_latest.IsWritten()) return;
    const double elapsed = Now() - _arrivedAt;
    const float t = _smoothingSeconds > 0 ? static_cast<float>(std::clamp(elapsed / _smoothingSeconds, 0.0, 1.0)) : 1.f;
    Place({_latest.Tick, _latest.Teleports, Engine::Vector3::Lerp(_previous.Position, _latest.Position, t),
           Engine::Quaternion::Slerp(_previous.Rotation, _latest.Rotation, t)});
}

void NetworkTransform::Place(const NetworkPose& pose) {
    if (Engine::Transform* target = _target.Get()) target->SetPositionAndRotation(pose.Position, pose.Rotation);
}

bool NetworkRigidbody::SetPosition(Engine::Vector3 position) {
    Engine::Transform* body = Target();
    Engine::Quaternion rotation = body != nullptr ? body->GetRotation() : Pose().Rotation;
    return Teleport(position, rotation);
}

}  // namespace Platform::Net
