#pragma once

#include <optional>

#include "Platform/Ui/EventSystemHandlers.h"
#include "game/world/Interactions/BaseInteractionEventPublisher.h"
#include "game/world/api/Interactions/InteractionEventArgs.h"

namespace Game::World {

// Turns the pointer's call-backs on its object (delivered by the world camera's ray
// caster) into WorldElementInputInteractionEventArgs. An enter waits until the character
// is in range; an exit after an enter, the end of a begun drag and a drop during a drag
// are published whatever the range, so every enter that reached the subscribers is
// followed by its exit.
class InputInteractionEventPublisher final
    : public BaseInteractionEventPublisher<WorldElementInputInteractionType, WorldElementInputInteractionEventArgs>,
      public Platform::Ui::IPointerEnterHandler,
      public Platform::Ui::IPointerExitHandler,
      public Platform::Ui::IPointerClickHandler,
      public Platform::Ui::IBeginDragHandler,
      public Platform::Ui::IDragHandler,
      public Platform::Ui::IEndDragHandler,
      public Platform::Ui::IDropHandler {
public:
    void OnPointerEnter(Platform::Ui::PointerEventData& eventData) override;
    void OnPointerExit(Platform::Ui::PointerEventData& eventData) override;
    void OnPointerClick(Platform::Ui::PointerEventData& eventData) override;
    void OnBeginDrag(Platform::Ui::PointerEventData& eventData) override;
    void OnDrag(Platform::Ui::PointerEventData& eventData) override;
    void OnEndDrag(Platform::Ui::PointerEventData& eventData) override;
    void OnDrop(Platform::Ui::PointerEventData& eventData) override;

    bool IsMouseOver() const { return _isMouseOver; }
    bool IsDragging() const { return _isDragging; }

protected:
    // A disabled element (a chest going back to its pool) gets no exit from the ray
    // caster, so the exit is published here, unchecked: the hover of the cursor, the
    // outline, the text and the click starter must not outlive it.
    void OnDisable() override;

private:
    void Process(WorldElementInputInteractionType type, const Platform::Ui::PointerEventData& eventData,
                 EventProcessBehaviour behaviour);

    bool _isMouseOver = false;
    bool _isDragging = false;
    // The pointer of the last enter, carried by an exit published on disable.
    std::optional<Platform::Ui::PointerEventData> _enterPointer;
};

}  // namespace Game::World
