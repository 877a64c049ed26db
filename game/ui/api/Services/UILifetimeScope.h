#pragma once

#include <optional>
#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/UIEvent.h"
#include "game/input/api/Cursors/BaseCursorReceiver.h"
#include "game/startup/api/Startup/AutoDependencyInjector.h"

namespace Game::UI {

// The UI scene's injector. While enabled it injects every cursor receiver that announces
// itself; receivers may start before the scene loader hands this scope its container,
// so their announcements wait here until it does.
class UILifetimeScope : public Game::Startup::AutoDependencyInjector {
public:
    std::size_t WaitingReceivers() const { return _waitingReceivers.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDependenciesInjected() override;

private:
    void OnCursorReceiverCreated(Game::Input::BaseCursorReceiver& receiver);

    std::optional<Platform::Ui::UIEvent<Game::Input::BaseCursorReceiver&>::ListenerId> _listener;
    std::vector<Platform::Engine::ObjectHandle<Game::Input::BaseCursorReceiver>> _waitingReceivers;
};

}  // namespace Game::UI
