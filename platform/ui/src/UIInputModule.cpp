/*
 * Turns raw pointer, key and text input into UI events. The public input calls only append to a
 * queue; Process replays it in order, and the handlers keep one PointerEventData per pointer,
 * which carries hover, press, click and drag state from one input to the next. Pointer input is
 * aimed by raycast, while navigation, submit, cancel, text and edit keys go to the event system's
 * selected object. Event handlers may destroy objects at any point, so targets are held as handles
 * and read again after calls that run them.
 */
#include "Platform/Ui/UIInputModule.h"

#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/EventSystemHandlers.h"
#include "Platform/Ui/ExecuteEvents.h"

namespace Platform::Ui {

using Engine::GameObject;
using Engine::ObjectHandle;

namespace {

GameObject* ParentObject(GameObject& object) {
    Engine::Transform* parent = object.GetTransform().GetParent();
    return parent ? &parent->GetGameObject() : nullptr;
}

// Lists from and its parents, deepest first, leaving out stopAt; with a null stopAt it runs to the
// top. For a button in a panel in a canvas, stopping at the canvas gives the button and the panel.
// Handles let callers walk the list while handlers destroy parts of it.
std::vector<ObjectHandle<GameObject>> ChainUp(GameObject* from, GameObject* stopAt) {
    std::vector<ObjectHandle<GameObject>> chain;
    for (GameObject* current = from; current && current != stopAt; current = ParentObject(*current))
        chain.emplace_back(current);
    return chain;
}

// Finds the nearest shared ancestor, where an object counts as its own: for a panel and a button
// inside it the result is the panel. Objects in separate hierarchies give null.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (GameObject* first = a; first; first = ParentObject(*first)) {
        for (GameObject* second = b; second; second = ParentObject(*second)) {
            if (first == second) return first;
        }
    }
    return nullptr;
}

void SetPress(PointerEventData& data, GameObject* pressed) {
    // Clearing a press that is already empty must not touch lastPress. A drag may have ended the
    // press early, and the second clearing in Release would otherwise overwrite the remembered
    // object with nothing.
    if (data.pointerPress.Refers(pressed) || (!pressed && !data.pointerPress.Get())) {
        data.pointerPress = pressed;
        return;
    }
    data.lastPress = data.pointerPress;
    data.pointerPress = pressed;
}

}  // namespace

void UIInputModule::PointerMoved(int pointerId, Engine::Vector2 screenPosition) {
    _queue.emplace_back(Move{pointerId, screenPosition});
}
void UIInputModule::PointerPressed(int pointerId, InputButton button) {
    _queue.emplace_back(Press{pointerId, button, true});
}
void UIInputModule::PointerReleased(int pointerId, InputButton button) {
    _queue.emplace_back(Press{pointerId, button, false});
}
void UIInputModule::PointerScrolled(int pointerId, Engine::Vector2 delta) {
    _queue.emplace_back(Scroll{pointerId, delta});
}
void UIInputModule::PointerRemoved(int pointerId) { _queue.emplace_back(Removed{pointerId}); }
void UIInputModule::Navigate(MoveDirection direction) { _queue.emplace_back(Navigation{direction}); }
void UIInputModule::Submit() { _queue.emplace_back(SubmitInput{}); }
void UIInputModule::Cancel() { _queue.emplace_back(CancelInput{}); }
void UIInputModule::TextInput(std::string utf8) { _queue.emplace_back(Text{std::move(utf8)}); }
void UIInputModule::EditKeyPressed(EditKey key) { _queue.emplace_back(Key{key}); }

// An inactive event system counts as none.
EventSystem* UIInputModule::GetEventSystem() const {
    auto* eventSystem = GetComponent<EventSystem>();
    return eventSystem && eventSystem->IsActive() ? eventSystem : nullptr;
}

RaycastResult UIInputModule::GetLastRaycastResult(int pointerId) const {
    auto found = _pointers.find(pointerId);
    return found == _pointers.end() ? RaycastResult() : found->second.data->pointerCurrentRaycast;
}

bool UIInputModule::IsPointerOverGameObject(int pointerId) const {
    auto found = _pointers.find(pointerId);
    return found != _pointers.end() && found->second.data->pointerEnter.Get() != nullptr;
}

// The data belongs to the pointer's entry, so the returned address is good only until that pointer
// is removed.
const PointerEventData* UIInputModule::GetPointerEventData(int pointerId) const {
    auto found = _pointers.find(pointerId);
    return found == _pointers.end() ? nullptr : found->second.data.get();
}

std::vector<int> UIInputModule::PointerIds() const {
    std::vector<int> ids;
    for (const auto& [id, pointer] : _pointers) ids.push_back(id);
    return ids;
}

// A pointer needs no announcement: its first move, press or scroll creates the entry, which lasts
// until a Removed input is handled.
UIInputModule::Pointer& UIInputModule::PointerFor(EventSystem& eventSystem, int pointerId) {
    auto found = _pointers.find(pointerId);
    if (found != _pointers.end()) return found->second;
    Pointer pointer;
    pointer.data = std::make_unique<PointerEventData>(&eventSystem);
    pointer.data->pointerId = pointerId;
    return _pointers.emplace(pointerId, std::move(pointer)).first->second;
}

// inputs: the input queued since the last call, in order;
// state:  per pointer its event data (hits, press, drag), the event system's selection;
// output: the UI events; each pointer's current hit refreshed at the end.
void UIInputModule::Process() {
    EventSystem* eventSystem = GetEventSystem();
    if (!eventSystem) {
        // Input that arrives while no event system is active is dropped, so it is not replayed
        // when one becomes active later.
        _queue.clear();
        return;
    }
    ObjectHandle<EventSystem> system(eventSystem);
    // Sent once per call and before any queued input, even when the queue is empty.
    if (GameObject* selected = eventSystem->GetCurrentSelectedGameObject()) {
        BaseEventData data(eventSystem);
        ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
    }
    std::vector<Input> queue;
    // Taking the queue out first lets handlers add input during the loop without disturbing it;
    // what they add waits for the next call.
    queue.swap(_queue);
    for (const Input& input : queue) {
        EventSystem* current = system.Get();
        // A handler may have destroyed or disabled the event system, in which case the rest of
        // this batch is dropped.
        if (!current || !current->IsActive()) return;
        std::visit(
            [this, current](const auto& item) {
                using T = std::decay_t<decltype(item)>;
                if constexpr (std::is_same_v<T, Move>) {
                    HandleMove(*current, item);
                } else if constexpr (std::is_same_v<T, Press>) {
                    HandlePress(*current, item);
                } else if constexpr (std::is_same_v<T, Scroll>) {
                    HandleScroll(*current, item);
                } else if constexpr (std::is_same_v<T, Removed>) {
                    HandleRemoved(item);
                } else if constexpr (std::is_same_v<T, Navigation>) {
                    HandleNavigation(*current, item);
                } else if constexpr (std::is_same_v<T, SubmitInput>) {
                    BaseEventData data(current);
                    ExecuteEvents::Execute<ISubmitHandler>(current->GetCurrentSelectedGameObject(), data,
                                                           &ISubmitHandler::OnSubmit);
                } else if constexpr (std::is_same_v<T, CancelInput>) {
                    BaseEventData data(current);
                    ExecuteEvents::Execute<ICancelHandler>(current->GetCurrentSelectedGameObject(), data,
                                                           &ICancelHandler::OnCancel);
                } else if constexpr (std::is_same_v<T, Text>) {
                    const std::string text = item.utf8;
                    ExecuteEvents::Execute<ITextInputHandler>(
                        current->GetCurrentSelectedGameObject(), text,
                        [](ITextInputHandler& h, const std::string& t) { h.OnTextInput(t); });
                } else if constexpr (std::is_same_v<T, Key>) {
                    EditKey key = item.key;
                    ExecuteEvents::Execute<ITextInputHandler>(current->GetCurrentSelectedGameObject(), key,
                                                              [](ITextInputHandler& h, EditKey k) { h.OnEditKey(k); });
                }
            },
            input);
    }
    EventSystem* current = system.Get();
    if (!current || !current->IsActive()) return;
    for (auto& [id, pointer] : _pointers) {
        // The UI can move under a pointer that stands still, so its hit and hover are refreshed
        // here with a zero delta. Pointers that moved were already cast in HandleMove. A handler
        // calling PointerRemoved here only queues the removal, so the entry being visited stays.
        if (!pointer.movedThisProcess) {
            pointer.data->delta = Engine::Vector2::Zero();
            CastAndHover(*current, pointer);
        }
        pointer.movedThisProcess = false;
    }
}

void UIInputModule::CastAndHover(EventSystem& eventSystem, Pointer& pointer) {
    PointerEventData& data = *pointer.data;
    eventSystem.RaycastAll(data, _raycastResults);
    RaycastResult first;
    // Takes the first hit, in the order RaycastAll left them, whose object still exists; with
    // none, the empty result makes the pointer leave everything.
    for (const RaycastResult& result : _raycastResults) {
        if (result.GetGameObject()) {
            first = result;
            break;
        }
    }
    // Emptied before the hover handlers run, since the list is storage shared by all casts of this
    // module.
    _raycastResults.clear();
    data.pointerCurrentRaycast = first;
    HandlePointerExitAndEnter(data, first.GetGameObject());
}

// Moves the hover from pointerEnter to the new target and keeps data.hovered as the list of
// objects that were entered and not yet exited. Going from one button to its sibling in the same
// panel exits the first and enters the second, while the panel, their common root, hears nothing.
void UIInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget) {
    // Objects destroyed under the pointer leave the hover list without an exit; the
    // deepest one left stands for the object entered, so its parents get no exit and
    // enter again.
    std::erase_if(data.hovered, [](const auto& hovered) { return hovered.Get() == nullptr; });
    if (!data.pointerEnter.Get() && !data.hovered.empty()) {
        auto depth = [](GameObject* object) {
            int count = 0;
            for (GameObject* current = object; current; current = ParentObject(*current)) ++count;
            return count;
        };
        GameObject* deepest = nullptr;
        for (const auto& hovered : data.hovered) {
            if (!deepest || depth(hovered.Get()) > depth(deepest)) deepest = hovered.Get();
        }
        data.pointerEnter = deepest;
    }
    GameObject* entered = data.pointerEnter.Get();
    if (!newEnterTarget || !entered) {
        // The loop runs over a copy so that it stays valid if data.hovered changes during an exit
        // handler.
        const auto hovered = data.hovered;
        for (const auto& handle : hovered) {
            ExecuteEvents::Execute<IPointerExitHandler>(handle.Get(), data, &IPointerExitHandler::OnPointerExit);
        }
        data.hovered.clear();
        if (!newEnterTarget) {
            data.pointerEnter.Reset();
            return;
        }
        entered = nullptr;
    }
    if (entered == newEnterTarget) return;
    // The exit handlers below may destroy the new target or the common root, so both are held as
    // handles until the enters are sent.
    ObjectHandle<GameObject> target(newEnterTarget);
    GameObject* commonRoot = FindCommonRoot(entered, newEnterTarget);
    ObjectHandle<GameObject> root(commonRoot);
    for (const auto& handle : ChainUp(entered, commonRoot)) {
        GameObject* object = handle.Get();
        if (!object) continue;
        ExecuteEvents::Execute<IPointerExitHandler>(object, data, &IPointerExitHandler::OnPointerExit);
        std::erase_if(data.hovered, [object](const auto& hovered) { return hovered.Refers(object); });
    }
    // If the exits destroyed the target, pointerEnter becomes null and nothing is entered.
    data.pointerEnter = target.Get();
    if (!target.Get()) return;
    // Enters go from the target upwards, the same direction as the exits, and stop below the
    // common root, whose chain is still hovered.
    for (const auto& handle : ChainUp(target.Get(), root.Get())) {
        GameObject* object = handle.Get();
        if (!object) continue;
        ExecuteEvents::Execute<IPointerEnterHandler>(object, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(object);
    }
}

void UIInputModule::HandleMove(EventSystem& eventSystem, const Move& move) {
    Pointer& pointer = PointerFor(eventSystem, move.pointerId);
    PointerEventData& data = *pointer.data;
    // The delta must be taken before the position is overwritten: from (10, 10) to (14, 7) it is
    // (4, -3).
    data.delta = move.position - data.position;
    data.position = move.position;
    pointer.movedThisProcess = true;
    // Hover is brought up to date first, so the move event goes to the objects under the new
    // position.
    CastAndHover(eventSystem, pointer);
    // Every object the pointer is over hears the move; a handler may destroy any of them.
    const std::vector<ObjectHandle<GameObject>> hovered = data.hovered;
    for (const auto& object : hovered) {
        if (GameObject* target = object.Get())
            ExecuteEvents::Execute<IPointerMoveHandler>(target, data, &IPointerMoveHandler::OnPointerMove);
    }
    if (pointer.pressed) ProcessDrag(eventSystem, data);
}

void UIInputModule::HandlePress(EventSystem& eventSystem, const Press& press) {
    Pointer& pointer = PointerFor(eventSystem, press.pointerId);
    PointerEventData& data = *pointer.data;
    if (press.pressed) {
        // A pointer has one press at a time, owned by the button that began it. Left down, right
        // down, right up, left up gives a single left press and release; the right button's inputs
        // are ignored.
        if (pointer.pressed) return;
        data.button = press.button;
        data.delta = Engine::Vector2::Zero();
        // The hit is cast anew, as the UI may have changed since the pointer last moved.
        CastAndHover(eventSystem, pointer);
        pointer.pressed = true;
        PressDown(eventSystem, data);
    } else {
        if (!pointer.pressed || press.button != data.button) return;
        // Cleared before the handlers in Release run, so the pointer already counts as up for
        // them.
        pointer.pressed = false;
        Release(eventSystem, data);
    }
}

// Starts a press at the current hit and records what the later steps compare against: the press
// position for the drag threshold, the click target for Release and the drag target for
// ProcessDrag.
void UIInputModule::PressDown(EventSystem& eventSystem, PointerEventData& data) {
    data.eligibleForClick = true;
    data.delta = Engine::Vector2::Zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    ObjectHandle<GameObject> over(data.pointerCurrentRaycast.GetGameObject());

    // A press elsewhere than on the selected object deselects it.
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(over.Get());
    if (selectHandler != eventSystem.GetCurrentSelectedGameObject()) eventSystem.SetSelectedGameObject(nullptr, data);

    // Comes after the deselection above, so a selection made by a pointer-down handler stands.
    // Where nothing handles the down event, the click handler's object takes the press instead.
    ObjectHandle<GameObject> pressed(
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over.Get(), data, &IPointerDownHandler::OnPointerDown));
    ObjectHandle<GameObject> click(ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get()));
    if (!pressed.Get()) pressed = click;

    const double now = Engine::Time::UnscaledTimeAsDouble();
    // The time runs from press to press and only counts on the same object. With MultiClickSeconds
    // at 0.3, presses at 1.0, 1.2 and 1.6 seconds give click counts of 1, 2 and 1.
    if (pressed.Get() && data.lastPress.Refers(pressed.Get()) && now - data.clickTime < _settings.MultiClickSeconds) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    // Has to follow the click count, because setting a new press replaces lastPress with the
    // previous pointerPress, which Release has normally emptied.
    SetPress(data, pressed.Get());
    data.rawPointerPress = over.Get();
    data.pointerClick = click.Get();
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over.Get());
    // The drag target is told at once, before any movement, and can clear useDragThreshold in the
    // data to let the drag begin on the first move.
    if (GameObject* drag = data.pointerDrag.Get()) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
}

void UIInputModule::Release(EventSystem&, PointerEventData& data) {
    ObjectHandle<GameObject> over(data.pointerCurrentRaycast.GetGameObject());
    // The up event goes to the object that took the press, wherever the pointer is now.
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get());
    GameObject* click = data.pointerClick.Get();
    // A click needs the same click handler under the pointer at press and at release, so pressing
    // one button and letting go over another clicks neither. The drop is tried only when there was
    // no click.
    if (click && click == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(click, data, &IPointerClickHandler::OnPointerClick);
    } else if (data.dragging && data.pointerDrag.Get()) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over.Get(), data, &IDropHandler::OnDrop);
    }
    data.eligibleForClick = false;
    SetPress(data, nullptr);
    data.rawPointerPress.Reset();
    data.pointerClick.Reset();
    // The end of the drag comes after the drop, and pointerDrag is kept until then so that both
    // handlers can still read what was dragged.
    if (data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
    }
    data.dragging = false;
    data.pointerDrag.Reset();
    // When the hover no longer matches the hit, passing null first exits everything; the second
    // call then enters the whole chain up to the top rather than only the part below a common
    // root.
    if (over.Get() != data.pointerEnter.Get()) {
        HandlePointerExitAndEnter(data, nullptr);
        HandlePointerExitAndEnter(data, over.Get());
    }
}

void UIInputModule::ProcessDrag(EventSystem& eventSystem, PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!data.IsPointerMoving() || !drag) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(eventSystem.GetPixelDragThreshold());
        // Squared lengths are compared to avoid a root. With a threshold of 10, an offset of (6,
        // 8) gives 100 and starts the drag, while (6, 7) gives 85 and does not.
        if (!data.useDragThreshold || (data.pressPosition - data.position).SqrMagnitude() >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag);
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // Dragging something other than the pressed object, such as a list scrolled by a button inside
    // it, ends the press early: the button gets its up event now and no click on release. When one
    // object takes both press and drag, it stays eligible for a click.
    if (data.pointerPress.Get() != data.pointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        SetPress(data, nullptr);
        data.rawPointerPress.Reset();
    }
    // Read from the handle again, as the handlers above may have destroyed the drag target. The
    // move that begins a drag also sends its first drag event.
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
}

void UIInputModule::HandleScroll(EventSystem& eventSystem, const Scroll& scroll) {
    Pointer& pointer = PointerFor(eventSystem, scroll.pointerId);
    PointerEventData& data = *pointer.data;
    data.scrollDelta = scroll.delta;
    // Uses the hit of the last cast without casting again, and clears the delta afterwards so that
    // later events of this pointer do not carry it.
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.GetGameObject(), data,
                                                    &IScrollHandler::OnScroll);
    data.scrollDelta = Engine::Vector2::Zero();
}

void UIInputModule::HandleRemoved(const Removed& removed) {
    auto found = _pointers.find(removed.pointerId);
    if (found == _pointers.end()) return;
    Pointer& pointer = found->second;
    EventSystem* eventSystem = GetEventSystem();
    // A held press is finished like an ordinary release, so the up event and the end of a drag
    // still arrive. The exits follow, and the entry is erased last because it owns the data passed
    // to all of them.
    if (pointer.pressed && eventSystem) {
        pointer.pressed = false;
        Release(*eventSystem, *pointer.data);
    }
    HandlePointerExitAndEnter(*pointer.data, nullptr);
    _pointers.erase(removed.pointerId);
}

void UIInputModule::HandleNavigation(EventSystem& eventSystem, const Navigation& navigation) {
    if (!eventSystem.GetSendNavigationEvents() || navigation.direction == MoveDirection::None) return;
    GameObject* selected = eventSystem.GetCurrentSelectedGameObject();
    // With nothing selected, the first navigation only selects the starting object; moving begins
    // with the next one.
    if (!selected) {
        if (GameObject* first = eventSystem.GetFirstSelectedGameObject()) eventSystem.SetSelectedGameObject(first);
        return;
    }
    AxisEventData data(&eventSystem);
    data.moveDir = navigation.direction;
    ExecuteEvents::Execute<IMoveHandler>(selected, data, &IMoveHandler::OnMove);
}

}  // namespace Platform::Ui
