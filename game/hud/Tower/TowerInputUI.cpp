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
    if (!trigger) trigger = object.AddComponent<Platform::Ui::EventTrigger>();
    auto set = [this, horizontal](int input) {
        if (!_controller) return;
        if (horizontal) {
            _controller->SetHorizontalInput(input);
        } else {
            _controller->SetVerticalInput(input);
        }
    };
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

void TowerInputUI::Release() {
    if (!_controller) return;
    _controller->SetHorizontalInput(0);
    _controller->SetVerticalInput(0);
}

}  // namespace Game::Hud
