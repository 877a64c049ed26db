#pragma once

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/EventSystemHandlers.h"
#include "Platform/Ui/UIBehaviour.h"
#include "Platform/Ui/UIEvent.h"

namespace Game::Input {

// A scroll view whose content is a 3-D object: pointer drags with the left button move
// the target in x and y (following the pointer in x, against it in y), the wheel moves it
// in z (or in x or y when it may not move in z), and after a drag the target coasts on
// with a velocity that decays. Each frame in which the target moved raises
// onValueChanged with its new position.
//
//   inputs: the pointer events of the UI event system on this object; the unscaled
//           frame time after all updates;
//   state:  idle, dragging (the pointer and target positions at the drag's start), or
//           coasting (a velocity in x and y not yet below 1 on both axes);
//   output: the target's position, and onValueChanged for every frame it changed.
class Scrollable3DObject final : public Platform::Ui::UIBehaviour,
                                 public Platform::Ui::IInitializePotentialDragHandler,
                                 public Platform::Ui::IBeginDragHandler,
                                 public Platform::Ui::IDragHandler,
                                 public Platform::Ui::IEndDragHandler,
                                 public Platform::Ui::IScrollHandler {
public:
    // Raised with the target's new position.
    class ScrollEvent final : public Platform::Ui::UIEvent<Platform::Engine::Vector3> {};

    // Without it the component does nothing.
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> target;
    // Whether x, y and z may change.
    bool horizontal = true;
    bool vertical = true;
    bool scrollable = true;
    // World units per screen pixel.
    float screenDeltaMultiplier = 0.01f;
    // The factor on the wheel's steps.
    float scrollSensitivity = 1.0f;
    // The target keeps moving after a drag ends.
    bool inertia = true;
    // The share of the velocity left after one second of coasting.
    float decelerationRate = 0.135f;
    ScrollEvent onValueChanged;

    // Active and enabled, with a target.
    bool IsActive() const;
    Platform::Engine::Vector3 PointerDeltaTo3DDelta(Platform::Engine::Vector2 delta) const {
        return {delta.x * screenDeltaMultiplier, delta.y * screenDeltaMultiplier, 0.0f};
    }
    Platform::Engine::Vector2 Velocity() const { return _velocity; }
    bool IsDragging() const { return _isDragging; }

    void OnInitializePotentialDrag(Platform::Ui::PointerEventData& eventData) override;
    void OnBeginDrag(Platform::Ui::PointerEventData& eventData) override;
    void OnDrag(Platform::Ui::PointerEventData& eventData) override;
    void OnEndDrag(Platform::Ui::PointerEventData& eventData) override;
    void OnScroll(Platform::Ui::PointerEventData& eventData) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    // Moves the target there, keeping the axes it may not change, when that is a move.
    void SetTargetPosition(Platform::Engine::Vector3 position);

    Platform::Engine::Vector2 _velocity;
    Platform::Engine::Vector2 _pointerStartLocalPosition;
    Platform::Engine::Vector3 _targetStartPosition;
    Platform::Engine::Vector3 _prevPosition;
    bool _isDragging = false;
};

}  // namespace Game::Input
