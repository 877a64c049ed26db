#pragma once

#include <memory>
#include <string>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/EventConnection.h"
#include "game/startup/Lifecycle/IDeepLinkHandlerService.h"
#include "game/startup/api/Lifecycle/LifecycleEventArgs.h"

namespace Game::Startup {

// Publishes the deep links that reach the program: at start, each command-line
// argument that begins with the game's deep-link prefix (exactly, case included), in
// order; while running, every link the host hands over, whatever its form (the host
// only hands over links of the game's scheme). Both are started and not waited for; a
// listener's failure is logged.
class DeepLinkHandlerService final : public IDeepLinkHandlerService,
                                     public Platform::Di::IStartable,
                                     public Platform::Di::IDisposable {
public:
    explicit DeepLinkHandlerService(Platform::Di::IObjectResolver& resolver);
    ~DeepLinkHandlerService() override;

    void Start() override;
    void Dispose() override;
    Platform::Async::Task<void> PublishDeepLink(std::string url) override;

private:
    static Platform::Async::Task<void> Publish(
        std::shared_ptr<Platform::Bus::IAsyncPublisher<DeepLinkEventArgs>> publisher, std::string url);

    std::shared_ptr<Platform::Bus::IAsyncPublisher<DeepLinkEventArgs>> _publisher;
    std::string _deepLinkPrefix;
    Platform::Engine::EventConnection _deepLinkConnection;
};

}  // namespace Game::Startup
