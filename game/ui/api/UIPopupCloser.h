#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/EventSystemHandlers.h"
#include "game/input/api/IInputAction.h"
#include "game/input/api/IInputManager.h"
#include "game/ui/api/UIPopup.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::UI {

// Lets the player put a popup away the ways a window is put away: its close buttons, the
// "Close Panel" action (Escape, a gamepad's east button) and a click on the dimmed
// backdrop around the window. It stands on the popup's background graphic, which catches
// the pointer only while the popup is visible: a click on the backdrop reaches it, a
// click inside the window (a sibling of the backdrop) does not.
//
// The action closes only the popup in front: not while another visible popup stands after
// this one among its siblings (a confirmation over the window takes the key first), and
// not while a text field is being edited, whose Escape restores its text instead.
class UIPopupCloser : public Game::World::CompositeSubscriberComponent, public Platform::Ui::IPointerClickHandler {
public:
    static constexpr std::string_view CloseActionMap = "RoamingModeInput";
    static constexpr std::string_view CloseActionName = "Close Panel";

    Platform::Engine::ObjectHandle<UIPopup> popup;
    std::vector<Platform::Engine::ObjectHandle<Platform::Ui::Button>> closeButtons;
    bool closeOnCloseAction = true;
    bool closeOnBackdropClick = true;

    // Hides the popup, animated, when it is visible.
    void Close();

    void OnPointerClick(Platform::Ui::PointerEventData& eventData) override;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnUnsubscribed() override;

private:
    void OnCloseAction();
    // No visible popup stands after this one among its siblings.
    bool IsInFront() const;
    static bool IsEditingText();

    // The manager owns the action; holding it keeps the action alive.
    std::shared_ptr<Game::Input::IInputManager> _inputManager;
    Game::Input::IInputAction* _closeAction = nullptr;
    std::optional<Game::Input::PerformedHandlerId> _closeHandler;
};

}  // namespace Game::UI
