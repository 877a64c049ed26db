/*
 * Drives the visibility of one alpha group from input state messages. The layer is hidden on
 * waking and again on construction, and from then on each message sets it from the Visible flag
 * alone.
 */
#include "game/hud/Mobile/MobileHUD.h"

#include "Platform/Bus/Interfaces.h"
#include "game/input/api/InputEventArgs.h"
#include "game/ui/api/Positioners/CanvasGroupExtensions.h"

namespace Game::Hud {

using Game::Input::MobileInputState;
using Game::Input::MobileInputStateChangedEventArgs;

void MobileHUD::Awake() {
    SubscriberComponentWithSettings::Awake();
    SetVisible(false);
}

void MobileHUD::OnConstruct() {
    SubscriberComponentWithSettings::OnConstruct();
    SetVisible(false);
}

std::vector<Platform::Bus::Subscription> MobileHUD::SubscribeToEvents() {
    // The base class's subscriptions are kept and this one is added; starting from an empty list
    // would drop them.
    std::vector<Platform::Bus::Subscription> subscriptions = SubscriberComponentWithSettings::SubscribeToEvents();
    subscriptions.push_back(
        Resolver().Resolve<Platform::Bus::ISubscriber<MobileInputStateChangedEventArgs>>()->Subscribe(
            [this](const MobileInputStateChangedEventArgs& message) {
                SetVisible(Game::Input::HasFlag(message.State(), MobileInputState::Visible));
            }));
    return subscriptions;
}

void MobileHUD::SetVisible(bool visible) {
    // Without an alpha group the request does nothing.
    if (Platform::Ui::CanvasGroup* group = canvasGroup.Get())
        Game::UI::CanvasGroupExtensions::SetVisible(*group, visible);
}

}  // namespace Game::Hud
