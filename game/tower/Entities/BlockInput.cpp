/*
 * Pointer callbacks all end in Publish, which stays silent until both the block and the publisher
 * are known.
 */
#include "game/tower/Entities/BlockInput.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/EventData.h"
#include "game/tower/Entities/TowerBlock.h"

namespace Game::Tower {

using Game::Input::BlockInputEventArgs;
using Game::Input::BlockInteractionEventType;

void BlockInput::Awake() { _block = GetComponent<TowerBlock>(); }

void BlockInput::OnConstruct() {
    _publisher = Resolver().TryResolve<Platform::Bus::IPublisher<BlockInputEventArgs>>();
    // Looks again in case Awake hasn't found the block, so neither method depends on the other
    // having run first.
    if (!_block) _block = GetComponent<TowerBlock>();
}

void BlockInput::OnPointerEnter(Platform::Ui::PointerEventData&) { Publish(BlockInteractionEventType::Hovered); }

void BlockInput::OnPointerExit(Platform::Ui::PointerEventData&) { Publish(BlockInteractionEventType::UnHovered); }

void BlockInput::OnPointerClick(Platform::Ui::PointerEventData& eventData) {
    if (eventData.button == Platform::Ui::PointerEventData::InputButton::Left) {
        Publish(BlockInteractionEventType::LeftClicked);
    }
}

void BlockInput::Publish(BlockInteractionEventType type) {
    // False asks for no camera focus: the pointer is already on the block.
    if (_publisher && _block) _publisher->Publish(BlockInputEventArgs(type, _block, false));
}

}  // namespace Game::Tower
