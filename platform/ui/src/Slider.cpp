/*
 * Keeps one number inside a range and shows it by moving the anchors of a fill and a handle
 * rectangle. Presses and drags become a position from 0 to 1 in UpdateDrag, while arrow moves add
 * a step to the value; both end in SetValue. Set clamps, stores, redraws and then notifies, in
 * that order. The setters for the range and for whole numbers pass the stored value through Set
 * again and redraw, since the same value can stand at a new position.
 */
#include "Platform/Ui/Slider.h"

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/RectTransformUtility.h"

namespace Platform::Ui {

using Engine::Mathf;
using Engine::Vector2;

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings a stored value from outside the range back into it without telling listeners. Set
    // does not redraw a value that already fits, hence the separate UpdateVisuals.
    Set(_value, false);
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    float clamped = Mathf::Clamp(value, _minValue, _maxValue);
    if (_wholeNumbers) clamped = Mathf::Round(clamped);
    return clamped;
}

float Slider::GetValue() const { return _wholeNumbers ? Mathf::Round(_value) : _value; }

float Slider::GetNormalizedValue() const {
    // A range of no width has no position to measure, so it counts as the start.
    if (Mathf::Approximately(_minValue, _maxValue)) return 0.0f;
    return Mathf::InverseLerp(_minValue, _maxValue, GetValue());
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(_minValue, _maxValue, value)); }

void Slider::SetMinValue(float value) {
    _minValue = value;
    // Set returns early when the value is still in range, yet its position moves: at 5 in 0 to 10,
    // a new minimum of -10 keeps 5 but shifts the normalized value from 0.5 to 0.75. The redraw
    // after it covers that case.
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    // Turning rounding on can change the stored value, 2.6 to 3 in a range of 0 to 10, and
    // listeners hear of it. Turning it off does not bring the fraction back.
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    _fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handleRect = rect;
    UpdateVisuals();
}

void Slider::Set(float value, bool sendCallback) {
    const float clamped = ClampValue(value);
    // Setting 12 on a 0 to 10 slider already at 10 ends here, with no callback.
    if (_value == clamped) return;
    // Stored before the redraw, which reads it back through GetNormalizedValue. Listeners run
    // last, so they find value and visuals in agreement.
    _value = clamped;
    UpdateVisuals();
    if (sendCallback) _onValueChanged.Invoke(clamped);
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float normalized = GetNormalizedValue();
    if (RectTransform* fill = _fillRect.Get()) {
        Vector2 anchorMin = Vector2::Zero();
        Vector2 anchorMax = Vector2::One();
        // At 0.25 the fill spans 0 to 0.25 of its parent, or 0.75 to 1 when reversed; across the
        // other axis it keeps the full 0 to 1.
        if (ReverseValue()) {
            anchorMin[axis] = 1.0f - normalized;
        } else {
            anchorMax[axis] = normalized;
        }
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        Vector2 anchorMin = Vector2::Zero();
        Vector2 anchorMax = Vector2::One();
        // Equal anchors pin the handle to one point along the axis.
        anchorMin[axis] = anchorMax[axis] = ReverseValue() ? 1.0f - normalized : normalized;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* handle = _handleRect.Get();
    RectTransform* fill = _fillRect.Get();
    // The anchors set in UpdateVisuals are fractions of the parent, so the pointer is measured in
    // that same parent. The handle's parent wins over the fill's.
    RectTransform* area = handle ? handle->GetParentRect() : fill ? fill->GetParentRect() : nullptr;
    if (!area) return;
    const Engine::Rect bounds = area->GetRect();
    const int axis = Axis();
    // Keeps the division below from a zero or negative length.
    if (bounds.Size()[axis] <= 0.0f) return;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position,
                                                                                eventData.GetPressEventCamera());
    if (!local) return;
    // In an area starting at -50 and 100 long, a local point of 10 with a grab offset of 10 gives
    // (10 + 50 - 10) / 100 = 0.5. Points past either end clamp to 0 or 1.
    const float value =
        Mathf::Clamp01(((*local)[axis] - bounds.Position()[axis] - _offset[axis]) / bounds.Size()[axis]);
    SetNormalizedValue(ReverseValue() ? 1.0f - value : value);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    Selectable::OnPointerDown(eventData);
    // Cleared first, so that an earlier grab does not shift a press beside the handle.
    _offset = Vector2::Zero();
    RectTransform* handle = _handleRect.Get();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position,
                                                                     eventData.GetEnterEventCamera())) {
        // Grabbing the handle keeps it under the pointer where it was grabbed.
        if (const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
                *handle, eventData.position, eventData.GetPressEventCamera())) {
            _offset = *local;
        }
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

// The handle follows the pointer at once instead of waiting for the drag threshold.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

// A range of 0 to 50 moves by 5. Whole numbers move by 1, since a smaller step could round back to
// the same value.
float Slider::StepSize() const { return _wholeNumbers ? 1.0f : (_maxValue - _minValue) * 0.1f; }

void Slider::OnMove(AxisEventData& eventData) {
    if (!IsActive() || !IsInteractable()) {
        Selectable::OnMove(eventData);
        return;
    }
    const int axis = Axis();
    const bool reverse = ReverseValue();
    const float step = StepSize();
    // Reversing flips the sign, so the handle still goes the way of the arrow. Moves across the
    // slider's axis go to the base class.
    switch (eventData.moveDir) {
        case MoveDirection::Left:
            if (axis == 0) SetValue(GetValue() + (reverse ? step : -step));
            else Selectable::OnMove(eventData);
            break;
        case MoveDirection::Right:
            if (axis == 0) SetValue(GetValue() + (reverse ? -step : step));
            else Selectable::OnMove(eventData);
            break;
        case MoveDirection::Up:
            if (axis == 1) SetValue(GetValue() + (reverse ? -step : step));
            else Selectable::OnMove(eventData);
            break;
        case MoveDirection::Down:
            if (axis == 1) SetValue(GetValue() + (reverse ? step : -step));
            else Selectable::OnMove(eventData);
            break;
        case MoveDirection::None:
            break;
    }
}

// Along its own axis the arrows change the value, so navigation leaves only across it.
Selectable* Slider::FindSelectableOnLeft() const {
    // Only automatic navigation is cut off; in other modes the base class answers even along the
    // axis.
    return GetNavigation().mode == Navigation::Mode::Automatic && Axis() == 0 ? nullptr
                                                                              : Selectable::FindSelectableOnLeft();
}
Selectable* Slider::FindSelectableOnRight() const {
    return GetNavigation().mode == Navigation::Mode::Automatic && Axis() == 0 ? nullptr
                                                                              : Selectable::FindSelectableOnRight();
}
Selectable* Slider::FindSelectableOnUp() const {
    return GetNavigation().mode == Navigation::Mode::Automatic && Axis() == 1 ? nullptr
                                                                              : Selectable::FindSelectableOnUp();
}
Selectable* Slider::FindSelectableOnDown() const {
    return GetNavigation().mode == Navigation::Mode::Automatic && Axis() == 1 ? nullptr
                                                                              : Selectable::FindSelectableOnDown();
}

}  // namespace Platform::Ui
