#pragma once

#include <memory>
#include <string>

#include "Platform/Bus/Subscription.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Ipc/Fwd.h"
#include "game/startup/Lifecycle/UrlSchemePolicy.h"
#include "game/startup/api/Fwd.h"
#include "game/startup/api/Lifecycle/IApplicationUrlService.h"
#include "game/startup/api/Lifecycle/LifecycleEventArgs.h"

namespace Game::Startup {

// Opens links through the host's opener, only those the game's scheme policy allows
// (http, https and the game's own scheme), and keeps the two focus flags: whether the
// current focus period opened a session-sensitive link, and whether the period before
// the last refocus did.
class ApplicationUrlService final : public IApplicationUrlService {
public:
    explicit ApplicationUrlService(Platform::Di::IObjectResolver& resolver);

    bool WasUrlClickedBeforeRefocus() const override { return _wasUrlClickedBeforeRefocus; }
    bool OpenURL(const std::string& url, bool isSessionSensitive = true) override;
    bool OpenAuthView(const std::string& url) override;

    bool IsUrlClickedInCurrentFocusSession() const { return _isUrlClickedInCurrentFocusSession; }

private:
    void OnFocusChanged(const ApplicationFocusChangedEventArgs& args);

    std::shared_ptr<Platform::Ipc::IUrlOpener> _opener;
    std::shared_ptr<IAuthViewService> _authView;
    UrlSchemePolicy _policy;
    Platform::Bus::Subscription _focusSubscription;
    bool _isUrlClickedInCurrentFocusSession = false;
    bool _wasUrlClickedBeforeRefocus = false;
};

}  // namespace Game::Startup
