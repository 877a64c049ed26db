#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Engine {

// A sphere a culling group tests, in world space.
struct BoundingSphere {
    Vector3 position;
    float radius = 0.0f;
};

// A sphere's visibility or distance band changed.
struct CullingGroupEvent {
    int index = 0;
    bool isVisible = false;
    bool wasVisible = false;
    int currentDistance = 0;
    int previousDistance = 0;

    bool HasBecomeVisible() const { return isVisible && !wasVisible; }
    bool HasBecomeInvisible() const { return !isVisible && wasVisible; }
};

// Tells which of many bounding spheres a camera can see and how far each is from a
// reference point, so that work for thousands of objects is done only for those in
// view, without testing the objects themselves each frame.
//
// Visible: the sphere touches the target camera's view volume (between its near and far
// planes and inside its four sides, perspective or orthographic); nothing is visible
// without a camera, or while it is disabled or gone. Distance band: with bounding
// distances d0 < d1 < ..., the first i with (distance from the reference point to the
// sphere's surface, 0 inside it) < di; beyond the last, the count of distances (no
// distances: every sphere is in band 0). A sphere starts invisible in band 0.
//
// Once a frame at PostLateUpdate (after LateUpdate moved the cameras), and at each
// Evaluate, the group re-tests what may have changed: every sphere when the camera moved
// or changed its projection, every band when the reference point moved or the distances
// changed, else only the spheres set since. A still world costs a comparison a frame.
// The state-changed call-back is told of each sphere whose visibility or band changed,
// in index order; it may change the group (the change is taken in at the next
// evaluation). Needs the running engine's frame loop (std::logic_error otherwise); the
// group stops at Dispose, at its destruction, or when its engine is gone.
class CullingGroup {
public:
    using StateChanged = std::function<void(const CullingGroupEvent&)>;

    CullingGroup();
    ~CullingGroup();
    CullingGroup(const CullingGroup&) = delete;
    CullingGroup& operator=(const CullingGroup&) = delete;

    // Stops the evaluations; the group keeps its last state.
    void Dispose();

    void SetOnStateChanged(StateChanged handler);
    // Held by handle: a destroyed camera sees nothing.
    void SetTargetCamera(Camera* camera);
    Camera* GetTargetCamera() const;

    // Copies the spheres; the count used is their number until SetBoundingSphereCount.
    void SetBoundingSpheres(std::vector<BoundingSphere> spheres);
    // Only the first count spheres are tested (cut to the spheres there are); those
    // past it are invisible in band 0, and are told of when they stop being counted.
    void SetBoundingSphereCount(int count);
    // Changes one sphere; only it is tested again. An index outside the spheres is
    // refused (logged).
    void SetBoundingSphere(int index, BoundingSphere sphere);
    int GetBoundingSphereCount() const;

    // In increasing order; unsorted ones are sorted.
    void SetBoundingDistances(std::vector<float> distances);
    // A fixed point, or a transform whose position is read at each evaluation (held by
    // handle; once destroyed, its last position stays).
    void SetDistanceReferencePoint(Vector3 point);
    void SetDistanceReferencePoint(Transform* transform);

    // The state of the last evaluation; false and 0 for an index outside the spheres.
    bool IsVisible(int index) const;
    int GetDistance(int index) const;

    // Re-tests now what may have changed (as the frame's evaluation does).
    void Evaluate();
    // Spheres tested by the last evaluation: what a still world saves.
    int LastSpheresTested() const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

}  // namespace Platform::Engine
