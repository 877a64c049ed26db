#pragma once

#include <vector>

#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/RaycastResult.h"
#include "Platform/Ui/UiEnums.h"

namespace Platform::Ui {

// What every UI event carries: the event system that sends it, and a mark a handler
// sets to say it dealt with the event.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr);
    virtual ~BaseEventData() = default;

    // Null once that event system is gone.
    EventSystem* GetEventSystem() const;
    bool IsUsed() const { return _used; }
    void Use() { _used = true; }
    void Reset() { _used = false; }
    // The event system's selected object (null without one); setting it selects.
    Engine::GameObject* GetSelectedObject() const;
    void SetSelectedObject(Engine::GameObject* selected);

private:
    Engine::ObjectHandle<EventSystem> _eventSystem;
    bool _used = false;
};

// A navigation step (arrow keys, a stick).
class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    MoveDirection moveDir = MoveDirection::None;
    Engine::Vector2 moveVector;
};

// One pointer's state as the event system follows it (a mouse, a touch, a pen): where
// it is, what is under it, what it pressed and drags. Objects are held by handles, so a
// destroyed one reads null.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    using BaseEventData::BaseEventData;

    int pointerId = 0;
    Engine::Vector2 position;
    Engine::Vector2 delta;
    Engine::Vector2 pressPosition;
    Engine::Vector2 scrollDelta;
    InputButton button = InputButton::Left;
    int clickCount = 0;
    double clickTime = 0.0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    Engine::ObjectHandle<Engine::GameObject> pointerEnter;
    Engine::ObjectHandle<Engine::GameObject> pointerPress;
    Engine::ObjectHandle<Engine::GameObject> lastPress;
    Engine::ObjectHandle<Engine::GameObject> rawPointerPress;
    Engine::ObjectHandle<Engine::GameObject> pointerDrag;
    Engine::ObjectHandle<Engine::GameObject> pointerClick;
    // The objects the pointer is over, from the hit object up to the root.
    std::vector<Engine::ObjectHandle<Engine::GameObject>> hovered;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0.0f; }
    // The camera the press or current hit was seen through (null for overlay canvases).
    const ICanvasCamera* GetPressEventCamera() const;
    const ICanvasCamera* GetEnterEventCamera() const;
};

}  // namespace Platform::Ui
