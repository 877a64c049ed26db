/*
 * A null block stands for the empty world in the click message, which asks for no camera focus;
 * other buttons, or a missing publisher, end the click here.
 */
#include "game/tower/Entities/EmptyWorldInput.h"

#include "Platform/Ui/EventData.h"

namespace Game::Tower {

void EmptyWorldInput::OnConstruct() {
    _publisher = Resolver().TryResolve<Platform::Bus::IPublisher<Game::Input::BlockInputEventArgs>>();
}

void EmptyWorldInput::OnPointerClick(Platform::Ui::PointerEventData& eventData) {
    if (eventData.button != Platform::Ui::PointerEventData::InputButton::Left || !_publisher) return;
    _publisher->Publish(
        Game::Input::BlockInputEventArgs(Game::Input::BlockInteractionEventType::LeftClicked, nullptr, false));
}

}  // namespace Game::Tower
