/*
 * Holds a number in a range and lets pointer drags and navigation moves change it, on top of the
 * states and transitions inherited from Selectable. Both public value setters go through the
 * private Set and differ only in the sendCallback flag they pass. The direction is reduced to an
 * axis and a reversal flag.
 */
#pragma once

#include <optional>

#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/EventSystemHandlers.h"
#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/UIEvent.h"

namespace Platform::Ui {

// A value between minValue and maxValue (whole numbers if asked), set by dragging
// along the slider or by navigation. The fill rectangle's anchors span the value and the
// handle's anchors sit at it.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    // A new direction must be added to the tests in Axis and ReverseValue, or it counts as
    // vertical and not reversed.
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float GetValue() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float GetNormalizedValue() const;
    void SetNormalizedValue(float value);
    float GetMinValue() const { return _minValue; }
    void SetMinValue(float value);
    float GetMaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool GetWholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    UIEvent<float>& GetOnValueChanged() { return _onValueChanged; }

    // Null when none is set or the rectangle was destroyed: the handle does not keep it alive.
    RectTransform* GetFillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* GetHandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;
    Selectable* FindSelectableOnLeft() const override;
    Selectable* FindSelectableOnRight() const override;
    Selectable* FindSelectableOnUp() const override;
    Selectable* FindSelectableOnDown() const override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool sendCallback);
    float ClampValue(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    // Gives 0 for x and 1 for y, the numbering LayoutUtility uses for width and height.
    int Axis() const { return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1; }
    // True where the value grows against its axis, x running right and y up: TopToBottom gives
    // axis 1 and true, BottomToTop axis 1 and false.
    bool ReverseValue() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }
    float StepSize() const;

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    // Equals the default minimum, so a new slider starts at its low end.
    float _value = 0.0f;
    Direction _direction = Direction::LeftToRight;
    UIEvent<float> _onValueChanged;
    Engine::ObjectHandle<RectTransform> _fillRect;
    Engine::ObjectHandle<RectTransform> _handleRect;
    Engine::Vector2 _offset;
};

}  // namespace Platform::Ui
