/*
 * Translates pointer call-backs into interaction events, each passed through Process with a
 * behaviour that tells the base publisher how to treat range. The hover and drag flags remember
 * what has begun, and the matching end picks its behaviour from them: unchecked after a begin,
 * range-checked without one. OnDisable closes an open hover and clears both flags.
 */
#include "game/world/Interactions/InputInteractionEventPublisher.h"

namespace Game::World {

using Type = WorldElementInputInteractionType;
using Platform::Ui::PointerEventData;

// An event is dropped, not queued, when the publisher is not ready or has no element. The handlers
// update their flags regardless, so the state follows the pointer even when nothing was published.
void InputInteractionEventPublisher::Process(Type type, const PointerEventData& eventData,
                                             EventProcessBehaviour behaviour) {
    IInteractableWorldElement* element = WorldElement();
    if (!IsReady() || !element) return;
    PublishOrQueueEvent(WorldElementInputInteractionEventArgs(type, element, eventData), behaviour);
}

void InputInteractionEventPublisher::OnPointerEnter(PointerEventData& eventData) {
    Process(Type::PointerEnter, eventData, EventProcessBehaviour::QueueTillInRange);
    _enterPointer = eventData;
    _isMouseOver = true;
}

void InputInteractionEventPublisher::OnPointerExit(PointerEventData& eventData) {
    // An enter still waiting for range is taken back first; otherwise it could come out after this
    // exit and leave a hover with no end.
    UnQueueEvent(Type::PointerEnter);
    Process(Type::PointerExit, eventData,
            _isMouseOver ? EventProcessBehaviour::PublishWithoutChecking
                         : EventProcessBehaviour::PublishOrIgnoreIfOutOfRange);
    _isMouseOver = false;
    _enterPointer.reset();
}

void InputInteractionEventPublisher::OnPointerClick(PointerEventData& eventData) {
    Process(Type::PointerClick, eventData, EventProcessBehaviour::PublishOrIgnoreIfOutOfRange);
}

void InputInteractionEventPublisher::OnBeginDrag(PointerEventData& eventData) {
    _isDragging = true;
    Process(Type::BeginDrag, eventData, EventProcessBehaviour::PublishOrIgnoreIfOutOfRange);
}

void InputInteractionEventPublisher::OnDrag(PointerEventData& eventData) {
    Process(Type::Drag, eventData, EventProcessBehaviour::PublishOrIgnoreIfOutOfRange);
}

void InputInteractionEventPublisher::OnEndDrag(PointerEventData& eventData) {
    // The copy keeps the choice of behaviour, while IsDragging is already false when the end is
    // published.
    const bool wasDragging = _isDragging;
    _isDragging = false;
    Process(Type::EndDrag, eventData,
            wasDragging ? EventProcessBehaviour::PublishWithoutChecking
                        : EventProcessBehaviour::PublishOrIgnoreIfOutOfRange);
}

void InputInteractionEventPublisher::OnDrop(PointerEventData& eventData) {
    Process(Type::Drop, eventData,
            _isDragging ? EventProcessBehaviour::PublishWithoutChecking
                        : EventProcessBehaviour::PublishOrIgnoreIfOutOfRange);
}

void InputInteractionEventPublisher::OnDisable() {
    BaseInteractionEventPublisher::OnDisable();
    if (_isMouseOver) {
        // The flag and the stored pointer are set and cleared together, so the default pointer is
        // only a fallback.
        const PointerEventData pointer = _enterPointer.value_or(PointerEventData());
        Process(Type::PointerExit, pointer, EventProcessBehaviour::PublishWithoutChecking);
    }
    _isMouseOver = false;
    _isDragging = false;
    _enterPointer.reset();
}

}  // namespace Game::World
