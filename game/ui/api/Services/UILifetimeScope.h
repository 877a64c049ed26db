#pragma once

#include <optional>
#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/UIEvent.h"
#include "game/startup/api/Startup/AutoDependencyInjector.h"
#include "game/input/api/Cursors/BaseCursorReceiver.h"

namespace Runtime::UI {

// The UI scene's injector. While enabled it injects every cursor receiver that announces
// itself; receivers may start before the scene loader hands this scope its container,
// so their announcements wait here until it does.
class UILifetimeScope : public Runtime::Startup::AutoDependencyInjector {
public:
    std::size_t WaitingReceivers() const { return _waitingReceivers.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDependenciesInjected() override;

private:
    void OnCursorReceiverCreated(Runtime::Input::BaseCursorReceiver& receiver);

    std::optional<Platform::Ui::UIEvent<Runtime::Input::BaseCursorReceiver&>::ListenerId> _listener;
    std::vector<Platform::Engine::ObjectHandle<Runtime::Input::BaseCursorReceiver>> _waitingReceivers;
};

}  // namespace Runtime::UI
