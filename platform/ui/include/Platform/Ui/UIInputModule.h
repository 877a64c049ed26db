#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/RaycastResult.h"
#include "Platform/Ui/UIBehaviour.h"
#include "Platform/Ui/UiEnums.h"

namespace Platform::Ui {

// Timings of the UI input module.
struct UIInputModuleSettings {
    // A second press on the same object within this many seconds (unscaled time)
    // counts up clickCount (a double click).
    double MultiClickSeconds = 0.3;
};

// Turns pointer and navigation input into UI events. Input is fed by calls (the
// renderer's window events; tests script them) and queued; the event system's Update
// (or Process) sends the events in the order the input came, so a press and a release
// fed in one frame are a click. Each pointer id (a mouse, a touch, a pen) is followed on
// its own: what is under it, what it pressed and drags, and its last ray-cast result.
// Once a frame every known pointer is cast again, so an element that moves under a
// still pointer gets its enter and exit events.
//
// Pointer sequence: a press sends PointerDown (bubbling up to a handler),
// InitializePotentialDrag; moving past the drag threshold sends BeginDrag, then Drag
// on each move (a drag ends the press: PointerUp goes to the pressed object when it is
// not the dragged one); the release sends PointerUp, then PointerClick when released
// over the pressed object without a drag, else Drop over the object under it, then
// EndDrag. One button per pointer is followed at a time.
class UIInputModule : public UIBehaviour {
public:
    using InputButton = PointerEventData::InputButton;

    void Configure(const UIInputModuleSettings& settings) { _settings = settings; }

    void PointerMoved(int pointerId, Engine::Vector2 screenPosition);
    void PointerPressed(int pointerId, InputButton button = InputButton::Left);
    void PointerReleased(int pointerId, InputButton button = InputButton::Left);
    void PointerScrolled(int pointerId, Engine::Vector2 delta);
    // A touch ended or the mouse left the window: exit events, and the pointer is forgotten.
    void PointerRemoved(int pointerId);
    void Navigate(MoveDirection direction);
    void Submit();
    void Cancel();
    void TextInput(std::string utf8);
    void EditKeyPressed(EditKey key);

    // Sends the queued input's events, then casts every pointer again.
    void Process();

    // The last hit under the pointer (cleared object when it was destroyed, invalid when
    // the pointer is unknown).
    RaycastResult GetLastRaycastResult(int pointerId) const;
    bool IsPointerOverGameObject(int pointerId) const;
    // Null for an unknown pointer.
    const PointerEventData* GetPointerEventData(int pointerId) const;
    std::vector<int> PointerIds() const;

private:
    struct Move {
        int pointerId;
        Engine::Vector2 position;
    };
    struct Press {
        int pointerId;
        InputButton button;
        bool pressed;
    };
    struct Scroll {
        int pointerId;
        Engine::Vector2 delta;
    };
    struct Removed {
        int pointerId;
    };
    struct Navigation {
        MoveDirection direction;
    };
    struct SubmitInput {};
    struct CancelInput {};
    struct Text {
        std::string utf8;
    };
    struct Key {
        EditKey key;
    };
    using Input = std::variant<Move, Press, Scroll, Removed, Navigation, SubmitInput, CancelInput, Text, Key>;

    struct Pointer {
        std::unique_ptr<PointerEventData> data;
        bool pressed = false;
        bool movedThisProcess = false;
    };

    EventSystem* GetEventSystem() const;
    Pointer& PointerFor(EventSystem& eventSystem, int pointerId);
    void CastAndHover(EventSystem& eventSystem, Pointer& pointer);
    void HandleMove(EventSystem& eventSystem, const Move& move);
    void HandlePress(EventSystem& eventSystem, const Press& press);
    void HandleScroll(EventSystem& eventSystem, const Scroll& scroll);
    void HandleRemoved(const Removed& removed);
    void HandleNavigation(EventSystem& eventSystem, const Navigation& navigation);
    void ProcessDrag(EventSystem& eventSystem, PointerEventData& data);
    void PressDown(EventSystem& eventSystem, PointerEventData& data);
    void Release(EventSystem& eventSystem, PointerEventData& data);
    static void HandlePointerExitAndEnter(PointerEventData& data, Engine::GameObject* newEnterTarget);

    UIInputModuleSettings _settings;
    std::vector<Input> _queue;
    std::map<int, Pointer> _pointers;
    std::vector<RaycastResult> _raycastResults;
};

}  // namespace Platform::Ui
