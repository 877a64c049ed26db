#pragma once

#include <climits>
#include <memory>
#include <vector>

#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Physics/Layers.h"
#include "Platform/Ui/BaseRaycaster.h"
#include "Platform/Ui/EngineCanvasCamera.h"

namespace Platform::Physics {

// The pointer's hits on world objects, for the UI event system: on the object of a world
// camera, it casts the pointer's ray from that camera into the current physics world and
// reports the nearest collider's object, so the object's handlers receive the pointer's
// events as UI elements do (enter, exit, down, up, click with its button, begin drag,
// drag, end drag, drop). The physics world's broad phase finds the colliders along the
// ray, so a cast never tests every object. A target whose collider is disabled is no
// longer hit, so the next frame's cast sends it its exit.
//
// The ray runs from the camera's near plane to its far plane, on the layers both the
// camera draws and the event mask lets through, and reports no trigger colliders. A
// pointer outside the camera's rectangle hits nothing. UI on top wins: among the
// raycasters without a camera (screen-overlay canvases) and those with one, this one
// ranks below every overlay canvas, and below UI of a camera drawn later.
//
// Empty world: with an empty-world target set, a pointer over no collider hits that
// object at the far plane, so its handlers hear a click on empty world (and its enter
// and exit as the pointer leaves and reaches world objects).
class PhysicsRaycaster : public Ui::BaseRaycaster {
public:
    void Raycast(const Ui::PointerEventData& eventData, std::vector<Ui::RaycastResult>& results) override;
    // The camera on this object, or null.
    Ui::ICanvasCamera* GetEventCamera() const override;
    int GetSortOrderPriority() const override { return INT_MIN; }
    int GetRenderOrderPriority() const override { return INT_MIN; }

    int GetEventMask() const { return _eventMask; }
    void SetEventMask(int mask) { _eventMask = mask; }
    Engine::GameObject* GetEmptyWorldTarget() const { return _emptyWorldTarget.Get(); }
    void SetEmptyWorldTarget(Engine::GameObject* target) { _emptyWorldTarget = target; }

private:
    Engine::Camera* GetCamera() const;

    int _eventMask = Layers::AllLayers;
    Engine::ObjectHandle<Engine::GameObject> _emptyWorldTarget;
    mutable Engine::ObjectHandle<Engine::Camera> _camera;
    mutable std::unique_ptr<Ui::EngineCanvasCamera> _eventCamera;
};

}  // namespace Platform::Physics
