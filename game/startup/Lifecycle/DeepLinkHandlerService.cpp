/*
 * Feeds links from two sources, the engine's call-back and the command line, into one asynchronous
 * publication path. Start connects the first and scans the second, and both go through
 * PublishDeepLink into the static Publish coroutine. Disconnecting stops new links but does not
 * cancel publications already under way.
 */
#include "game/startup/Lifecycle/DeepLinkHandlerService.h"

#include <utility>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Log/Debug.h"
#include "game/startup/api/Config/GameConfig.h"

namespace Game::Startup {

DeepLinkHandlerService::DeepLinkHandlerService(Platform::Di::IObjectResolver& resolver)
    : _publisher(resolver.Resolve<Platform::Bus::IAsyncPublisher<DeepLinkEventArgs>>()),
      _deepLinkPrefix(resolver.Resolve<Game::Startup::GameConfig>()->DeepLinkPrefix) {}

// Covers a service destroyed without Dispose: the call-back captures this and must not stay
// connected.
DeepLinkHandlerService::~DeepLinkHandlerService() { _deepLinkConnection.Disconnect(); }

void DeepLinkHandlerService::Start() {
    using Platform::Engine::Application;
    // Connected before the early return below, so links from the host are published even when the
    // prefix is empty.
    _deepLinkConnection =
        Application::OnDeepLinkActivated([this](const std::string& link) { PublishDeepLink(link).Forget(); });

    // An empty prefix would make every argument a link.
    if (_deepLinkPrefix.empty()) {
        Platform::Log::Debug::LogWarning(
            "DeepLinkHandlerService: the deep-link prefix is empty; command-line links are not read");
        return;
    }
    const std::vector<std::string> arguments = Application::CommandLineArgs();
    for (std::size_t i = 1; i < arguments.size(); ++i) {  // [0] is the program
        if (arguments[i].starts_with(_deepLinkPrefix)) PublishDeepLink(arguments[i]).Forget();
    }
}

void DeepLinkHandlerService::Dispose() { _deepLinkConnection.Disconnect(); }

Platform::Async::Task<void> DeepLinkHandlerService::PublishDeepLink(std::string url) {
    // The publisher is copied and the text moved into by-value parameters, which live in the
    // coroutine's own frame until it finishes.
    return Publish(_publisher, std::move(url));
}

Platform::Async::Task<void> DeepLinkHandlerService::Publish(
    std::shared_ptr<Platform::Bus::IAsyncPublisher<DeepLinkEventArgs>> publisher, std::string url) {
    // Static, holding the publisher itself: a publication still waiting for a listener
    // never reaches back into a disposed service.
    Platform::Async::Task<void> publication = publisher->PublishAsync(DeepLinkEventArgs(std::move(url)));
    co_await publication;
}

}  // namespace Game::Startup
