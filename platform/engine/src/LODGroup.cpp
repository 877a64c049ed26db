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
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"

namespace Platform::Engine {

// A camera as the groups measure from it this frame.
struct LODGroup::Eye {
    bool seeing = false;
    Vector3 position;
    Vector3 forward;
    bool orthographic = false;
    float orthographicSize = 0.0f;
    float tanHalfFieldOfView = 0.0f;

    static Eye Of(const Camera* camera) {
        Eye eye;
        if (!camera) return eye;
        eye.seeing = camera->IsActiveAndEnabled();
        const Transform& transform = camera->GetTransform();
        eye.position = transform.GetPosition();
        eye.forward = transform.GetForward();
        eye.orthographic = camera->IsOrthographic();
        eye.orthographicSize = camera->GetOrthographicSize();
        eye.tanHalfFieldOfView = std::tan(camera->GetFieldOfView() * 0.5f * Mathf::Deg2Rad);
        return eye;
    }
};

// The running engine's listed groups, measured once a frame.
struct LODGroupRegistry {
    struct Shared {
        // While a frame's measurement runs, a group unlisted leaves a null behind.
        std::vector<LODGroup*> groups;
        std::vector<LODGroup*> pending;
        bool running = false;
        bool hasGaps = false;
        // The view of each camera at the last frame's measurement, by instance id.
        std::unordered_map<int, CameraView> views;
        int lastMainId = -1;
    };
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    bool scheduled = false;

    // Made by the first group enabled; looked up, never made, on the way out.
    static LODGroupRegistry* TryCurrent(bool make = false) {
        Engine* engine = Engine::TryCurrent();
        if (!engine) return nullptr;
        return make ? &engine->Extension<LODGroupRegistry>() : engine->TryExtension<LODGroupRegistry>();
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

    static void Compact(std::vector<LODGroup*>& list, bool pendingList) {
        std::size_t kept = 0;
        for (LODGroup* group : list) {
            if (!group) continue;
            (pendingList ? group->_pendingSlot : group->_slot) = static_cast<int>(kept);
            list[kept++] = group;
        }
        list.resize(kept);
    }

    // inputs: the listed groups, those marked since the last frame, the cameras;
    // state:  each camera's view at the last frame, each group's last measurement;
    // output: the groups whose object or camera moved measured again (all of them when
    //         a camera moved, else only the marked ones).
    static void Run(Shared& state) {
        bool anyMoved = false;
        const std::vector<Camera*> cameras = Camera::AllCameras();
        for (Camera* camera : cameras) {
            const CameraView view = CameraView::Of(camera);
            auto& last = state.views[camera->GetInstanceID()];
            const bool changed = !(view == last);
            last = view;
            anyMoved = anyMoved || changed;
        }
        // A camera gone (disabled, destroyed): the groups that measured from it measure
        // from another.
        if (state.views.size() != cameras.size()) {
            std::erase_if(state.views, [&cameras](const auto& entry) {
                return std::none_of(cameras.begin(), cameras.end(),
                                    [&entry](const Camera* camera) { return camera->GetInstanceID() == entry.first; });
            });
            anyMoved = true;
        }
        Camera* main = Camera::Main();
        const int mainId = main ? main->GetInstanceID() : 0;
        anyMoved = anyMoved || mainId != state.lastMainId;
        state.lastMainId = mainId;
        if (!anyMoved && state.pending.empty()) return;

        std::unordered_map<int, LODGroup::Eye> eyes;
        const auto eyeOf = [&](Camera* camera) -> const LODGroup::Eye& {
            const int id = camera ? camera->GetInstanceID() : 0;
            auto found = eyes.find(id);
            if (found == eyes.end()) found = eyes.emplace(id, LODGroup::Eye::Of(camera)).first;
            return found->second;
        };
        const LODGroup::Eye mainEye = LODGroup::Eye::Of(main);
        const auto measure = [&](LODGroup& group) {
            Camera* camera = group.CameraToUse();
            group.MeasureFrom(camera ? eyeOf(camera) : mainEye);
        };
        state.running = true;
        try {
            if (anyMoved) {
                // Every group: a camera moved, or a camera appeared or went.
                for (std::size_t i = 0; i < state.groups.size(); ++i) {
                    if (LODGroup* group = state.groups[i]) measure(*group);
                }
            } else {
                for (std::size_t i = 0; i < state.pending.size(); ++i) {
                    if (LODGroup* group = state.pending[i]; group && group->_slot >= 0) measure(*group);
                }
            }
        } catch (...) {
            state.running = false;
            throw;
        }
        state.running = false;
        for (LODGroup* group : state.pending) {
            if (group) group->_pendingSlot = -1;
        }
        state.pending.clear();
        if (state.hasGaps) {
            Compact(state.groups, false);
            state.hasGaps = false;
        }
    }
};

LODGroup::~LODGroup() { Unlist(); }

void LODGroup::SetLODs(std::vector<LOD> lods) {
    _lods = std::move(lods);
    MarkChanged();
}

void LODGroup::SetMeasure(Measure measure) {
    _measure = measure;
    MarkChanged();
}

void LODGroup::SetSize(float size) {
    _size = size;
    MarkChanged();
}

void LODGroup::SetLocalReferencePoint(Vector3 point) {
    _localReferencePoint = point;
    _poseStale = true;
    MarkChanged();
}

void LODGroup::SetCamera(Camera* camera) {
    _camera = camera;
    _cameraId = camera ? camera->GetInstanceID() : 0;
    MarkChanged();
}

Camera* LODGroup::CameraToUse() const { return _camera && Object::IsAlive(_cameraId, _camera) ? _camera : nullptr; }

void LODGroup::MarkChanged() {
    if (_slot < 0 || _pendingSlot >= 0) return;
    LODGroupRegistry* registry = LODGroupRegistry::TryCurrent();
    if (!registry) return;
    auto& pending = registry->shared->pending;
    _pendingSlot = static_cast<int>(pending.size());
    pending.push_back(this);
}

void LODGroup::OnEnable() {
    LODGroupRegistry* registry = LODGroupRegistry::TryCurrent(true);
    if (!registry || _slot >= 0) return;
    auto& groups = registry->shared->groups;
    _slot = static_cast<int>(groups.size());
    groups.push_back(this);
    _follower.Watch(GetTransform());
    _poseStale = true;
    MarkChanged();
    registry->Schedule();
}

void LODGroup::OnDisable() { Unlist(); }

namespace {

// Takes the entry at slot out of the list: the last one moves into it, or, while the
// list is walked, a null stays.
template <class Slot>
void RemoveAt(std::vector<LODGroup*>& list, int& slot, bool running, Slot slotOf) {
    const auto at = static_cast<std::size_t>(slot);
    slot = -1;
    if (at >= list.size()) return;
    if (running) {
        list[at] = nullptr;
        return;
    }
    if (at + 1 != list.size()) {
        list[at] = list.back();
        if (list[at]) slotOf(*list[at]) = static_cast<int>(at);
    }
    list.pop_back();
}

}  // namespace

void LODGroup::Unlist() {
    if (_slot < 0) return;
    _follower.Unwatch();
    LODGroupRegistry* registry = LODGroupRegistry::TryCurrent();
    if (!registry) {
        _slot = -1;
        _pendingSlot = -1;
        return;
    }
    auto& shared = *registry->shared;
    if (shared.running) shared.hasGaps = true;
    if (_pendingSlot >= 0)
        RemoveAt(shared.pending, _pendingSlot, shared.running, [](LODGroup& g) -> int& { return g._pendingSlot; });
    RemoveAt(shared.groups, _slot, shared.running, [](LODGroup& g) -> int& { return g._slot; });
}

int LODGroup::LevelFor(const Eye& eye) const {
    const int count = GetLODCount();
    if (!eye.seeing || count == 0) return count;
    const Vector3 centre = _centre;
    if (_measure == Measure::Distance) {
        const float distance = Vector3::Distance(eye.position, centre);
        for (int level = 0; level < count; ++level) {
            if (distance <= _lods[static_cast<std::size_t>(level)].distance) return level;
        }
        return count;
    }
    const float size = _size * _largestScale;
    // The share of the screen's height the object's size spans at its distance along
    // the camera's view (an orthographic camera: whatever the distance).
    float height;
    if (eye.orthographic) {
        height = size / (2.0f * eye.orthographicSize);
    } else {
        const float depth = Vector3::Dot(centre - eye.position, eye.forward);
        if (depth <= 0.0f) return count;
        height = size / (2.0f * depth * eye.tanHalfFieldOfView);
    }
    for (int level = 0; level < count; ++level) {
        if (height >= _lods[static_cast<std::size_t>(level)].screenRelativeTransitionHeight) return level;
    }
    return count;
}

void LODGroup::MeasureFrom(const Eye& eye) {
    if (_poseStale) {
        // Read at every move taken in: the transform tells of a move again only then.
        const Transform& transform = GetTransform();
        const Vector3 scale = transform.GetLossyScale();
        _centre = transform.TransformPoint(_localReferencePoint);
        _largestScale = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        _poseStale = false;
    }
    const int level = LevelFor(eye);
    const bool first = !_measured;
    _measured = true;
    if (level == _current && !first) return;
    _current = level;
    if (!_onLevelChanged) return;
    // A copy: the call-back may destroy the group. Logged with the group; the other
    // groups are still measured.
    const std::function<void(int)> handler = _onLevelChanged;
    try {
        handler(level);
    } catch (...) {
        Log::Debug::LogException(std::current_exception());
    }
}

void LODGroup::RecalculateLevel() {
    _poseStale = true;
    Camera* camera = CameraToUse();
    if (!camera && Engine::TryCurrent()) camera = Camera::Main();
    MeasureFrom(Eye::Of(camera));
}

}  // namespace Platform::Engine
