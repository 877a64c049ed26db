#pragma once

#include <memory>
#include <string>

#include "Platform/Di/IObjectResolver.h"
#include "game/startup/Lifecycle/IAuthViewService.h"
#include "game/startup/api/Fwd.h"

namespace Game::Startup {

// No host of this program offers an in-app web-authentication session: sign-in pages
// always open in the system browser and come back as deep links.
class AuthViewService final : public IAuthViewService {
public:
    explicit AuthViewService(Platform::Di::IObjectResolver& resolver);

    bool IsWebAuthSessionSupported() const override { return false; }
    void OpenWebAuthSession(const std::string& url) override;

    // The game's bare scheme: the deep-link prefix without its "://".
    std::string GetWebAuthSessionScheme() const;

private:
    std::shared_ptr<Game::Startup::GameConfig> _gameConfig;
};

}  // namespace Game::Startup
