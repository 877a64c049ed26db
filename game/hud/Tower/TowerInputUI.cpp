/*
 * Translates pointer presses on four buttons into axis inputs of 1, -1 or 0 on a controller. The
 * button listeners are added once, while the controller can be replaced by a later Construct,
 * because each press looks it up afresh. Losing focus and being disabled both go through Release,
 * which zeroes the two axes.
 */
#include "game/hud/Tower/TowerInputUI.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/EventTrigger.h"

namespace Game::Hud {

void TowerInputUI::Construct(Platform::Di::IObjectResolver& resolver) {
    // The tower subsystem registers the controller; until it does the arrows turn nothing.
    Construct(resolver.TryResolve<Game::Tower::ITowerInputController>());
}

void TowerInputUI::Construct(std::shared_ptr<Game::Tower::ITowerInputController> controller) {
    _controller = std::move(controller);
    // When the controller is also a scene component, a handle to it is kept beside the shared
    // pointer: the pointer stays non-null after the component is destroyed, and the handle is what
    // tells.
    auto* component = dynamic_cast<Platform::Engine::Component*>(_controller.get());
    _controllerComponent = component;
    _controllerIsComponent = component != nullptr;
    // A second pass would add a second set of listeners to the same buttons.
    if (_wired) return;
    _wired = true;
    Wire(positiveHorizontalButton.Get(), true, 1);
    Wire(negativeHorizontalButton.Get(), true, -1);
    Wire(positiveVerticalButton.Get(), false, 1);
    Wire(negativeVerticalButton.Get(), false, -1);
}

void TowerInputUI::Wire(Platform::Ui::Selectable* button, bool horizontal, int value) {
    if (!button) return;
    auto& object = button->GetGameObject();
    auto* trigger = object.GetComponent<Platform::Ui::EventTrigger>();
    // A trigger already on the button is reused, so its other listeners stay.
    if (!trigger) trigger = object.AddComponent<Platform::Ui::EventTrigger>();
    auto set = [this, horizontal](int input) {
        auto* controller = Controller();
        if (!controller) return;
        if (horizontal) {
            controller->SetHorizontalInput(input);
        } else {
            controller->SetVerticalInput(input);
        }
    };
    // The negative horizontal arrow, for example, sends -1 on press and 0 on release.
    trigger->PointerDown().AddListener([set, value](Platform::Ui::PointerEventData&) { set(value); });
    trigger->PointerUp().AddListener([set](Platform::Ui::PointerEventData&) { set(0); });
}

void TowerInputUI::OnEnable() {
    _focusConnection = Platform::Engine::Application::OnFocusChanged([this](bool focused) {
        if (!focused) Release();
    });
}

void TowerInputUI::OnDisable() {
    _focusConnection.Disconnect();
    Release();
}

Game::Tower::ITowerInputController* TowerInputUI::Controller() const {
    // A controller that is no component has no handle to check and counts as present while the
    // pointer is set.
    if (!_controller || (_controllerIsComponent && !_controllerComponent)) return nullptr;
    return _controller.get();
}

void TowerInputUI::Release() {
    auto* controller = Controller();
    if (!controller) return;
    controller->SetHorizontalInput(0);
    controller->SetVerticalInput(0);
}

}  // namespace Game::Hud
