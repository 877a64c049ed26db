#pragma once

namespace Game::Startup {

// The administrator-panel toggle: the input action and the panel's own control both
// come here.
class IAdminControlService {
public:
    virtual ~IAdminControlService() = default;

    // Publishes TriggerAdminEventArgs.
    virtual void EnterAdminControl() = 0;
};

}  // namespace Game::Startup
