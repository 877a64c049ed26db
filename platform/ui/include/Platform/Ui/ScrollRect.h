#pragma once

#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/EventSystemHandlers.h"
#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/UIBehaviour.h"
#include "Platform/Ui/UIEvent.h"

namespace Platform::Ui {

// A scroll view: its content rectangle moves inside the viewport (its own rectangle
// when none is set) by drags of the primary button and the wheel. Unrestricted content
// goes anywhere; clamped content never leaves the view's edges; elastic content may be
// pulled past them and springs back. After a drag it coasts with inertia, losing speed
// at decelerationRate per second. The viewport usually has a RectMask2D, so items moved
// out of it are neither drawn nor hit. Normalised positions run 0..1 from the content's
// left/bottom edge to its right/top edge.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    RectTransform* GetContent() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    RectTransform* GetViewport() const { return _viewport.Get(); }
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool GetHorizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool GetVertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    float GetElasticity() const { return _elasticity; }
    void SetElasticity(float value) { _elasticity = value; }
    bool GetInertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    float GetDecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float value) { _decelerationRate = value; }
    float GetScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float value) { _scrollSensitivity = value; }
    Engine::Vector2 GetVelocity() const { return _velocity; }
    void SetVelocity(Engine::Vector2 velocity) { _velocity = velocity; }
    UIEvent<Engine::Vector2>& GetOnValueChanged() { return _onValueChanged; }

    Engine::Vector2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Engine::Vector2 position);
    float GetHorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float GetVerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    void StopMovement() { _velocity = Engine::Vector2::Zero(); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Inertia, the elastic spring and the change event, after every Update.
    void LateUpdate() override;

private:
    RectTransform* ViewRect() const;
    void UpdateBounds() const;
    Engine::Vector2 CalculateOffset(Engine::Vector2 delta) const;
    void SetContentAnchoredPosition(Engine::Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    float NormalizedOnAxis(int axis) const;
    static float RubberDelta(float overStretching, float viewSize);

    Engine::ObjectHandle<RectTransform> _content;
    Engine::ObjectHandle<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 1.0f;
    UIEvent<Engine::Vector2> _onValueChanged;

    Engine::Vector2 _velocity;
    bool _dragging = false;
    Engine::Vector2 _pointerStartLocalCursor;
    Engine::Vector2 _contentStartPosition;
    mutable Engine::Rect _viewBounds;
    mutable Engine::Rect _contentBounds;
    Engine::Rect _previousViewBounds;
    Engine::Rect _previousContentBounds;
    Engine::Vector2 _previousPosition;
};

}  // namespace Platform::Ui
