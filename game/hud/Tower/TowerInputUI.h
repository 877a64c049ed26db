#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/EventConnection.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Selectable.h"
#include "game/tower/api/ITowerInputController.h"

namespace Game::Hud {

// Four on-screen arrows that turn and tilt the tower while held. A held arrow is
// released when its pointer goes up, when the arrows are disabled and when the
// application loses focus (the pointer-up never arrives then), so the tower never keeps
// turning on its own.
class TowerInputUI : public Platform::Engine::Component, public Platform::Di::IInjectable {
public:
    Platform::Engine::ObjectHandle<Platform::Ui::Selectable> positiveHorizontalButton;
    Platform::Engine::ObjectHandle<Platform::Ui::Selectable> negativeHorizontalButton;
    Platform::Engine::ObjectHandle<Platform::Ui::Selectable> positiveVerticalButton;
    Platform::Engine::ObjectHandle<Platform::Ui::Selectable> negativeVerticalButton;

    void Construct(Platform::Di::IObjectResolver& resolver) override;
    void Construct(std::shared_ptr<Game::Tower::ITowerInputController> controller);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Wire(Platform::Ui::Selectable* button, bool horizontal, int value);
    void Release();

    // The controller while it lives: a scene component of the world scene may be destroyed
    // before this one (the world scene goes first when the game ends).
    Game::Tower::ITowerInputController* Controller() const;

    std::shared_ptr<Game::Tower::ITowerInputController> _controller;
    Platform::Engine::ObjectHandle<Platform::Engine::Component> _controllerComponent;
    bool _controllerIsComponent = false;
    Platform::Engine::EventConnection _focusConnection;
    bool _wired = false;
};

}  // namespace Game::Hud
