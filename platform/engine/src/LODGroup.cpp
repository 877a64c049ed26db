#include "Platform/Engine/LODGroup.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "CameraView.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"

namespace Platform::Engine {

// The running engine's listed groups, measured once a frame.
struct LODGroupRegistry {
    struct Shared {
        std::vector<LODGroup*> groups;
        // The view of each camera at the last frame's measurement, by instance id.
        std::unordered_map<int, CameraView> views;
    };
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    bool scheduled = false;

    static LODGroupRegistry* TryCurrent() {
        Engine* engine = Engine::TryCurrent();
        return engine ? &engine->Extension<LODGroupRegistry>() : nullptr;
    }

    void Schedule() {
        if (scheduled) return;
        Async::PlayerLoop* loop = Async::PlayerLoop::Current();
        if (!loop) return;
        scheduled = true;
        std::weak_ptr<Shared> weak = shared;
        loop->AddAction(Async::PlayerLoopTiming::PostLateUpdate, [weak] {
            const std::shared_ptr<Shared> state = weak.lock();
            if (!state) return false;
            Run(*state);
            return true;
        });
    }

    // inputs: the listed groups and the cameras they measure from;
    // state:  each camera's view at the last frame, each group's last measurement;
    // output: the groups whose object or camera moved measured again.
    static void Run(Shared& state) {
        std::unordered_map<int, bool> moved;
        const auto cameraMoved = [&](const Camera* camera) {
            if (!camera) return false;
            const int id = camera->GetInstanceID();
            const auto known = moved.find(id);
            if (known != moved.end()) return known->second;
            const CameraView view = CameraView::Of(camera);
            auto& last = state.views[id];
            const bool changed = !(view == last);
            last = view;
            moved.emplace(id, changed);
            return changed;
        };
        Camera* main = Camera::Main();
        // A copy: a level-changed call-back may enable or disable groups.
        const std::vector<LODGroup*> groups = state.groups;
        std::vector<ObjectHandle<LODGroup>> handles(groups.begin(), groups.end());
        for (const auto& handle : handles) {
            LODGroup* group = handle.Get();
            if (!group || group->_slot < 0) continue;
            Camera* camera = group->_camera && Object::IsAlive(group->_cameraId, group->_camera) ? group->_camera : main;
            group->Refresh(camera, cameraMoved(camera));
        }
    }
};

LODGroup::~LODGroup() { Unlist(); }

void LODGroup::SetLODs(std::vector<LOD> lods) {
    _lods = std::move(lods);
    _changed = true;
}

void LODGroup::SetMeasure(Measure measure) {
    _measure = measure;
    _changed = true;
}

void LODGroup::SetSize(float size) {
    _size = size;
    _changed = true;
}

void LODGroup::SetLocalReferencePoint(Vector3 point) {
    _localReferencePoint = point;
    _changed = true;
}

void LODGroup::SetCamera(Camera* camera) {
    _camera = camera;
    _cameraId = camera ? camera->GetInstanceID() : 0;
    _changed = true;
}

void LODGroup::OnEnable() {
    LODGroupRegistry* registry = LODGroupRegistry::TryCurrent();
    if (!registry || _slot >= 0) return;
    auto& groups = registry->shared->groups;
    _slot = static_cast<int>(groups.size());
    groups.push_back(this);
    _changed = true;
    registry->Schedule();
}

void LODGroup::OnDisable() { Unlist(); }

void LODGroup::Unlist() {
    if (_slot < 0) return;
    if (LODGroupRegistry* registry = LODGroupRegistry::TryCurrent()) {
        auto& groups = registry->shared->groups;
        const auto slot = static_cast<std::size_t>(_slot);
        if (slot < groups.size() && groups[slot] == this) {
            groups[slot] = groups.back();
            groups[slot]->_slot = _slot;
            groups.pop_back();
        }
    }
    _slot = -1;
}

int LODGroup::LevelFor(const Camera* camera) const {
    const int count = GetLODCount();
    if (!camera || !camera->IsActiveAndEnabled() || count == 0) return count;
    const Transform& transform = GetTransform();
    const Vector3 centre = transform.TransformPoint(_localReferencePoint);
    const Vector3 scale = transform.GetLossyScale();
    const float size =
        _size * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    const Transform& eye = camera->GetTransform();
    if (_measure == Measure::Distance) {
        const float distance = Vector3::Distance(eye.GetPosition(), centre);
        for (int level = 0; level < count; ++level) {
            if (distance <= _lods[static_cast<std::size_t>(level)].distance) return level;
        }
        return count;
    }
    // The share of the screen's height the object's size spans at its distance along
    // the camera's view (an orthographic camera: whatever the distance).
    float height;
    if (camera->IsOrthographic()) {
        height = size / (2.0f * camera->GetOrthographicSize());
    } else {
        const float depth = Vector3::Dot(centre - eye.GetPosition(), eye.GetForward());
        if (depth <= 0.0f) return count;
        const float halfAngle = std::tan(camera->GetFieldOfView() * 0.5f * Mathf::Deg2Rad);
        height = size / (2.0f * depth * halfAngle);
    }
    for (int level = 0; level < count; ++level) {
        if (height >= _lods[static_cast<std::size_t>(level)].screenRelativeTransitionHeight) return level;
    }
    return count;
}

void LODGroup::Refresh(const Camera* camera, bool cameraMoved) {
    const Transform& transform = GetTransform();
    const Vector3 centre = transform.TransformPoint(_localReferencePoint);
    const Vector3 scale = transform.GetLossyScale();
    const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    const bool objectMoved = !(centre == _lastCentre) || largest != _lastScale;
    // Another camera (the main one changed, or there is none any more) sees it anew.
    const int cameraId = camera ? camera->GetInstanceID() : 0;
    if (_measured && !_changed && !cameraMoved && !objectMoved && cameraId == _measuredCameraId) return;
    _measuredCameraId = cameraId;
    _lastCentre = centre;
    _lastScale = largest;
    _changed = false;
    const int level = LevelFor(camera);
    const bool first = !_measured;
    _measured = true;
    if (level == _current && !first) return;
    _current = level;
    if (!_onLevelChanged) return;
    // Logged with the group; the other groups are still measured.
    try {
        _onLevelChanged(level);
    } catch (...) {
        Log::Debug::LogException(std::current_exception(), this);
    }
}

void LODGroup::RecalculateLevel() {
    _changed = true;
    Camera* main = Engine::TryCurrent() ? Camera::Main() : nullptr;
    Refresh(_camera && Object::IsAlive(_cameraId, _camera) ? _camera : main, true);
}

}  // namespace Platform::Engine
