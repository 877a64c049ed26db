#pragma once

#include <memory>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/input/api/Fwd.h"
#include "game/input/api/IInputAction.h"
#include "game/startup/Lifecycle/IAdminControlService.h"
#include "game/startup/api/Lifecycle/LifecycleEventArgs.h"

namespace Game::Startup {

// Publishes TriggerAdminEventArgs when the administrator-panel action of the user
// interface's action map is performed, from construction to destruction. Without an
// input manager (the server, or a build without one) only the panel's own control
// calls EnterAdminControl.
class AdminControlService final : public IAdminControlService {
public:
    static constexpr const char* ActionMapName = "UI";
    static constexpr const char* ActionName = "ToggleAdminPanel";

    explicit AdminControlService(Platform::Di::IObjectResolver& resolver);
    ~AdminControlService() override;
    AdminControlService(const AdminControlService&) = delete;
    AdminControlService& operator=(const AdminControlService&) = delete;

    void EnterAdminControl() override;

private:
    std::shared_ptr<Platform::Bus::IPublisher<TriggerAdminEventArgs>> _publisher;
    std::shared_ptr<Game::Input::IInputManager> _inputManager;
    Game::Input::IInputAction* _toggleAction = nullptr;
    Game::Input::PerformedHandlerId _handlerId{};
};

}  // namespace Game::Startup
