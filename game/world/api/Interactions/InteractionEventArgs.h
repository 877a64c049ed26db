#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Ui/EventData.h"
#include "game/world/api/Interactions/IInteractableWorldElement.h"
#include "game/world/api/Interactions/InteractionFeedback.h"

namespace Game::World {

enum class WorldElementInputInteractionType : int {
    PointerEnter = 0,
    PointerExit = 1,
    PointerClick = 2,
    BeginDrag = 3,
    EndDrag = 4,
    Drag = 5,
    Drop = 6,
};

const char* ToString(WorldElementInputInteractionType type);

// One interaction of a kind with a world element. The element is borrowed for the
// publish: a subscriber compares it with its own and keeps nothing.
template <typename TInteractionType>
class BaseWorldElementInteractionEventArgs {
public:
    // Throws std::invalid_argument naming "worldElement" without an element, and naming
    // the element's scene object when that object is gone.
    BaseWorldElementInteractionEventArgs(TInteractionType interactionType, IInteractableWorldElement* worldElement);
    virtual ~BaseWorldElementInteractionEventArgs() = default;

    TInteractionType InteractionType() const { return _interactionType; }
    IInteractableWorldElement& WorldElement() const { return *_worldElement; }

    // "Interaction of type {0} with Element: {1}" (type, element object's name).
    virtual std::string ToString() const;

private:
    TInteractionType _interactionType;
    IInteractableWorldElement* _worldElement;
};

// A pointer call-back on a world element, with the pointer's state at that call-back.
class WorldElementInputInteractionEventArgs
    : public BaseWorldElementInteractionEventArgs<WorldElementInputInteractionType> {
public:
    WorldElementInputInteractionEventArgs(WorldElementInputInteractionType interactionType,
                                          IInteractableWorldElement* worldElement,
                                          Platform::Ui::PointerEventData pointerData);

    const Platform::Ui::PointerEventData& PointerData() const { return _pointerData; }

    // "Interaction with Element: {0} - {1}" (element object's name, type).
    std::string ToString() const override;

private:
    Platform::Ui::PointerEventData _pointerData;
};

// Feedback on an element turns on or off; only the feedback providers consume it.
class InteractableFeedbackEventArgs {
public:
    InteractableFeedbackEventArgs(IInteractableWorldElement* worldElement,
                                  std::shared_ptr<const InteractionFeedback> interactionFeedback, bool isOn)
        : _worldElement(worldElement), _interactionFeedback(std::move(interactionFeedback)), _isOn(isOn) {}

    IInteractableWorldElement* WorldElement() const { return _worldElement; }
    // Null when the element has no feedback settings.
    const std::shared_ptr<const InteractionFeedback>& Feedback() const { return _interactionFeedback; }
    bool IsOn() const { return _isOn; }

private:
    IInteractableWorldElement* _worldElement;
    std::shared_ptr<const InteractionFeedback> _interactionFeedback;
    bool _isOn;
};

}  // namespace Game::World
