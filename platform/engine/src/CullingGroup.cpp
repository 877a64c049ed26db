/*
 * Tracks which of a set of spheres a camera can see and which distance band each falls in from a
 * reference point, and reports the changes. The setters store inputs in a shared State and mark
 * what is stale, or leave Run to spot the difference. Run, called from the player loop at
 * PostLateUpdate or through Evaluate, recomputes what is needed and then tells the handler. The
 * queries read the last run's results, so a setter's effect on them waits for the next run.
 */
#include "Platform/Engine/CullingGroup.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "CameraView.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"

namespace Platform::Engine {

namespace {

// The view volume of one evaluation, worked out once for all its spheres.
struct Volume {
    bool seeing = false;
    Matrix4x4 worldToCamera;
    bool orthographic = false;
    float nearPlane = 0.0f;
    float farPlane = 0.0f;
    float halfWidth = 0.0f;  // orthographic
    float halfHeight = 0.0f;
    float tx = 0.0f;  // perspective: the sides' slopes, and the lengths of their normals
    float ty = 0.0f;
    float nx = 1.0f;
    float ny = 1.0f;

    explicit Volume(const CameraView& view) : seeing(view.seeing) {
        if (!seeing) return;
        worldToCamera.values = view.worldToCamera;
        orthographic = view.orthographic;
        nearPlane = view.nearPlane;
        farPlane = view.farPlane;
        halfHeight = view.orthographicSize;
        halfWidth = halfHeight * view.aspect;
        // The field of view is a full vertical angle in degrees, so its half gives the slope: 90
        // degrees gives ty = 1, and an aspect of 2 then gives tx = 2 and nx = sqrt(5).
        ty = std::tan(view.fieldOfView * 0.5f * Mathf::Deg2Rad);
        tx = ty * view.aspect;
        nx = std::sqrt(1.0f + tx * tx);
        ny = std::sqrt(1.0f + ty * ty);
    }

    // The sphere touches the volume: its centre is no further than its radius outside
    // any of the six planes (a sphere beyond a corner but near two planes counts as
    // seen, which only costs an object drawn for nothing).
    bool Sees(const BoundingSphere& sphere) const {
        if (!seeing) return false;
        const Vector3 c = worldToCamera.MultiplyPoint3x4(sphere.position);
        const float r = sphere.radius;
        // Below, abs lets one test serve two opposite sides. In perspective with tx = 1, a centre
        // at x = 5 and 3 units ahead lies (5 - 3) / sqrt(2), about 1.41, outside: radius 1.5
        // touches, radius 1 does not.
        const float forward = -c.z;  // camera space looks down -z
        if (forward + r < nearPlane || forward - r > farPlane) return false;
        if (orthographic) return std::abs(c.x) - halfWidth <= r && std::abs(c.y) - halfHeight <= r;
        // Distance of the centre outside each side plane through the camera's position.
        return (std::abs(c.x) - tx * forward) / nx <= r && (std::abs(c.y) - ty * forward) / ny <= r;
    }
};

}  // namespace

// Shared so that the loop's action can hold it weakly. visible, bands and sphereDirty keep one
// entry per stored sphere, which is what makes a sphere's index valid in all of them.
struct CullingGroup::State {
    bool disposed = false;
    StateChanged handler;
    ObjectHandle<Camera> camera;
    bool cameraSet = false;
    std::vector<BoundingSphere> spheres;
    // Only the first count spheres take part; the rest stay stored but are evaluated as invisible
    // and in band 0.
    int count = 0;
    std::vector<float> distances;
    Vector3 referencePoint;
    ObjectHandle<Transform> referenceTransform;
    bool followsTransform = false;

    // The last evaluation's state per sphere, and what it was computed from.
    std::vector<char> visible;
    std::vector<int> bands;
    CameraView lastView;
    Vector3 lastReference;
    bool allVisibilityDirty = true;
    bool allBandsDirty = true;
    std::vector<int> dirtySpheres;
    std::vector<char> sphereDirty;
    int lastTested = 0;
    bool evaluating = false;

    // Measures to the sphere's nearest point, or 0 when the reference lies inside. With distances
    // 10 and 20, 9 gives band 0, exactly 10 gives band 1 and 25 gives band 2.
    int BandOf(const BoundingSphere& sphere, Vector3 reference) const {
        const float distance = std::max(0.0f, Vector3::Distance(sphere.position, reference) - sphere.radius);
        const auto at = std::upper_bound(distances.begin(), distances.end(), distance);
        return static_cast<int>(at - distances.begin());
    }

    void MarkSphere(int index) {
        // The flag keeps an index from entering dirtySpheres twice between runs.
        if (sphereDirty[static_cast<std::size_t>(index)]) return;
        sphereDirty[static_cast<std::size_t>(index)] = 1;
        dirtySpheres.push_back(index);
    }

    // inputs: the spheres, the camera's view, the reference point and what was marked;
    // state: each sphere's last visibility and band, and the view and point they came
    //        from;
    // output: the state brought up to date, and the call-back told of each change.
    void Run() {
        if (disposed || evaluating) return;
        evaluating = true;
        const CameraView view = CameraView::Of(camera.Get());
        if (followsTransform) {
            // If the handle yields null, the last point read stays in use.
            if (const Transform* transform = referenceTransform.Get()) referencePoint = transform->GetPosition();
        }
        const bool allVisibility = allVisibilityDirty || !(view == lastView);
        const bool allBands = allBandsDirty || !(referencePoint == lastReference);
        lastView = view;
        // Kept from the last computation, so that a slow drift adds up to a change.
        if (allBands) lastReference = referencePoint;
        allVisibilityDirty = false;
        allBandsDirty = false;
        const Volume volume(view);
        std::vector<CullingGroupEvent> events;
        lastTested = 0;
        // visibility and band say which half to recompute; the other keeps its old value. An event
        // is recorded only when one of the two differs.
        const auto test = [&](int index, bool visibility, bool band) {
            const auto at = static_cast<std::size_t>(index);
            const bool counted = index < count;
            const bool wasVisible = visible[at] != 0;
            const int previousBand = bands[at];
            const bool isVisible = visibility ? counted && volume.Sees(spheres[at]) : wasVisible;
            const int currentBand = band ? (counted ? BandOf(spheres[at], referencePoint) : 0) : previousBand;
            ++lastTested;
            if (isVisible == wasVisible && currentBand == previousBand) return;
            visible[at] = isVisible ? 1 : 0;
            bands[at] = currentBand;
            events.push_back({index, isVisible, wasVisible, currentBand, previousBand});
        };
        if (allVisibility || allBands) {
            // Covers the uncounted spheres too, so that one that has left the count still reports
            // its change.
            for (int i = 0; i < static_cast<int>(spheres.size()); ++i) {
                // When only the camera moved, an unmarked sphere keeps its band, while a marked
                // one needs both halves because its own position or radius may differ.
                const bool marked = sphereDirty[static_cast<std::size_t>(i)] != 0;
                test(i, allVisibility || marked, allBands || marked);
            }
        } else {
            // Sorted so that events come in index order, as in the full pass.
            std::sort(dirtySpheres.begin(), dirtySpheres.end());
            for (const int index : dirtySpheres) test(index, true, true);
        }
        for (const int index : dirtySpheres) sphereDirty[static_cast<std::size_t>(index)] = 0;
        dirtySpheres.clear();
        // Cleared before the handler is called, so a handler may call Evaluate; events is local,
        // so that nested run leaves this list alone.
        evaluating = false;
        // The results are already stored, so the queries work without a handler, but this run's
        // changes are not told later.
        if (!handler) return;
        // A copy: the handler may set a new one.
        const StateChanged call = handler;
        for (const CullingGroupEvent& event : events) {
            if (disposed) return;
            // Logged; the other spheres' changes are still told.
            try {
                call(event);
            } catch (...) {
                Log::Debug::LogException(std::current_exception());
            }
        }
    }
};

CullingGroup::CullingGroup() : _state(std::make_shared<State>()) {
    Async::PlayerLoop* loop = Async::PlayerLoop::Current();
    if (!loop) throw std::logic_error("a culling group needs a running engine");
    // A strong reference here would let the action keep the state alive after the group is gone.
    // Locking it inside the action keeps it valid for the whole run, even if a handler destroys
    // the group.
    std::weak_ptr<State> weak = _state;
    loop->AddAction(Async::PlayerLoopTiming::PostLateUpdate, [weak] {
        const std::shared_ptr<State> state = weak.lock();
        if (!state || state->disposed) return false;
        state->Run();
        return true;
    });
}

CullingGroup::~CullingGroup() { Dispose(); }

// Only sets a flag: later runs return at once, while the queries go on answering from the last
// results.
void CullingGroup::Dispose() { _state->disposed = true; }

void CullingGroup::SetOnStateChanged(StateChanged handler) { _state->handler = std::move(handler); }

void CullingGroup::SetTargetCamera(Camera* camera) {
    _state->camera = camera;
    _state->allVisibilityDirty = true;
}

Camera* CullingGroup::GetTargetCamera() const { return _state->camera.Get(); }

void CullingGroup::SetBoundingSpheres(std::vector<BoundingSphere> spheres) {
    State& state = *_state;
    state.spheres = std::move(spheres);
    state.count = static_cast<int>(state.spheres.size());
    // resize keeps old results by index, so a new sphere is compared with the one that held its
    // index before. Added entries start invisible in band 0, and removed ones vanish without an
    // event.
    state.visible.resize(state.spheres.size(), 0);
    state.bands.resize(state.spheres.size(), 0);
    state.sphereDirty.assign(state.spheres.size(), 0);
    state.dirtySpheres.clear();
    state.allVisibilityDirty = true;
    state.allBandsDirty = true;
}

void CullingGroup::SetBoundingSphereCount(int count) {
    State& state = *_state;
    const int clamped = std::clamp(count, 0, static_cast<int>(state.spheres.size()));
    if (clamped == state.count) return;
    // Marks just the spheres whose membership changed: going from 8 to 5 marks 5, 6 and 7.
    const int low = std::min(clamped, state.count);
    const int high = std::max(clamped, state.count);
    state.count = clamped;
    for (int i = low; i < high; ++i) state.MarkSphere(i);
}

void CullingGroup::SetBoundingSphere(int index, BoundingSphere sphere) {
    State& state = *_state;
    if (index < 0 || index >= static_cast<int>(state.spheres.size())) {
        Log::Debug::LogError("Culling group: no bounding sphere " + std::to_string(index) + " among " +
                             std::to_string(state.spheres.size()));
        return;
    }
    state.spheres[static_cast<std::size_t>(index)] = sphere;
    state.MarkSphere(index);
}

int CullingGroup::GetBoundingSphereCount() const { return _state->count; }

void CullingGroup::SetBoundingDistances(std::vector<float> distances) {
    // BandOf's binary search needs ascending order.
    std::sort(distances.begin(), distances.end());
    _state->distances = std::move(distances);
    _state->allBandsDirty = true;
}

void CullingGroup::SetDistanceReferencePoint(Vector3 point) {
    // Nothing is marked here, because Run compares the point with lastReference itself.
    _state->followsTransform = false;
    _state->referenceTransform.Reset();
    _state->referencePoint = point;
}

void CullingGroup::SetDistanceReferencePoint(Transform* transform) {
    // A null transform ends the following and leaves the current point in place.
    _state->followsTransform = transform != nullptr;
    _state->referenceTransform = transform;
    if (transform) _state->referencePoint = transform->GetPosition();
}

bool CullingGroup::IsVisible(int index) const {
    const State& state = *_state;
    return index >= 0 && index < static_cast<int>(state.visible.size()) &&
           state.visible[static_cast<std::size_t>(index)] != 0;
}

int CullingGroup::GetDistance(int index) const {
    const State& state = *_state;
    // An index out of range gives 0, the same as the nearest band.
    if (index < 0 || index >= static_cast<int>(state.bands.size())) return 0;
    return state.bands[static_cast<std::size_t>(index)];
}

void CullingGroup::Evaluate() { _state->Run(); }

// Stays 0 after a run that found nothing changed, since no sphere went through the test.
int CullingGroup::LastSpheresTested() const { return _state->lastTested; }

}  // namespace Platform::Engine
