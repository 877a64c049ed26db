/*
 * Builds the event arguments for interactions with world elements and turns them into readable
 * text. Construction rejects a missing element or one whose scene object is gone, so subscribers
 * start with a usable element. The text is made on demand from the enum's name and the scene
 * object's current name.
 */
#include "game/world/api/Interactions/InteractionEventArgs.h"

#include <stdexcept>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "base/utils/CompositeFormat.h"

namespace Game::World {

const char* ToString(WorldElementInputInteractionType type) {
    switch (type) {
        case WorldElementInputInteractionType::PointerEnter:
            return "PointerEnter";
        case WorldElementInputInteractionType::PointerExit:
            return "PointerExit";
        case WorldElementInputInteractionType::PointerClick:
            return "PointerClick";
        case WorldElementInputInteractionType::BeginDrag:
            return "BeginDrag";
        case WorldElementInputInteractionType::EndDrag:
            return "EndDrag";
        case WorldElementInputInteractionType::Drag:
            return "Drag";
        case WorldElementInputInteractionType::Drop:
            return "Drop";
    }
    // Reached only by a value outside the enumerators, such as one cast from an int.
    return "Unknown";
}

namespace {

// The scene object can go after the arguments were built, so it is looked up again here and gives
// an empty name when gone.
std::string ElementName(const IInteractableWorldElement& element) {
    auto* sceneObject = element.SceneObject();
    return sceneObject != nullptr ? sceneObject->GetName() : std::string();
}

}  // namespace

template <typename TInteractionType>
BaseWorldElementInteractionEventArgs<TInteractionType>::BaseWorldElementInteractionEventArgs(
    TInteractionType interactionType, IInteractableWorldElement* worldElement)
    : _interactionType(interactionType), _worldElement(worldElement) {
    // The pointer must be checked before the next test calls through it.
    if (worldElement == nullptr) throw std::invalid_argument("Value cannot be null. (Parameter 'worldElement')");
    if (worldElement->SceneObject() == nullptr) {
        throw std::invalid_argument("Value cannot be null. (Parameter 'worldElement.sceneObject')");
    }
}

template <typename TInteractionType>
std::string BaseWorldElementInteractionEventArgs<TInteractionType>::ToString() const {
    // A click on an object named Door gives "Interaction of type PointerClick with Element: Door".
    // The World:: qualifier is needed because the member ToString hides the free function.
    return Base::Utils::CompositeFormat::Format("Interaction of type {0} with Element: {1}",
                                                World::ToString(_interactionType), ElementName(*_worldElement));
}

// The template's bodies live in this source file, so each interaction type needs an explicit
// instantiation here or its users fail to link.
template class BaseWorldElementInteractionEventArgs<WorldElementInputInteractionType>;

WorldElementInputInteractionEventArgs::WorldElementInputInteractionEventArgs(
    WorldElementInputInteractionType interactionType, IInteractableWorldElement* worldElement,
    Platform::Ui::PointerEventData pointerData)
    : BaseWorldElementInteractionEventArgs(interactionType, worldElement), _pointerData(std::move(pointerData)) {}

std::string WorldElementInputInteractionEventArgs::ToString() const {
    // Goes through the accessors because the base keeps its fields private.
    return Base::Utils::CompositeFormat::Format("Interaction with Element: {0} - {1}", ElementName(WorldElement()),
                                                World::ToString(InteractionType()));
}

}  // namespace Game::World
