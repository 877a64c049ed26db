/*
 * Reports that no web-authentication session is available, and derives the bare scheme from the
 * configured deep-link prefix.
 */
#include "game/startup/Lifecycle/AuthViewService.h"

#include <string_view>

#include "game/startup/api/Config/GameConfig.h"

namespace Game::Startup {

AuthViewService::AuthViewService(Platform::Di::IObjectResolver& resolver)
    : _gameConfig(resolver.Resolve<Game::Startup::GameConfig>()) {}

void AuthViewService::OpenWebAuthSession(const std::string& url) {
    (void)url;  // there is no such session to open here
}

std::string AuthViewService::GetWebAuthSessionScheme() const {
    std::string scheme = _gameConfig->DeepLinkPrefix;
    constexpr std::string_view Separator = "://";
    for (auto at = scheme.find(Separator); at != std::string::npos; at = scheme.find(Separator)) {
        scheme.erase(at, Separator.size());
    }
    return scheme;
}

}  // namespace Game::Startup
