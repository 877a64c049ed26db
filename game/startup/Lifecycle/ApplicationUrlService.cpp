/*
 * Checks links against the scheme policy before the host's opener sees them, and remembers whether
 * the user left through a session-sensitive one. OpenURL sets the current-period flag, and each
 * gain of focus moves it into the before-refocus flag, which WasUrlClickedBeforeRefocus reports.
 */
#include "game/startup/Lifecycle/ApplicationUrlService.h"

#include <fmt/format.h>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Ipc/IUrlOpener.h"
#include "Platform/Log/Debug.h"
#include "game/startup/Lifecycle/IAuthViewService.h"
#include "game/startup/api/Config/GameConfig.h"

namespace Game::Startup {

ApplicationUrlService::ApplicationUrlService(Platform::Di::IObjectResolver& resolver)
    : _opener(resolver.Resolve<Platform::Ipc::IUrlOpener>()),
      _authView(resolver.Resolve<IAuthViewService>()),
      _policy(UrlSchemePolicy::ForGame(resolver.Resolve<Game::Startup::GameConfig>()->DeepLinkPrefix)) {
    // Subscribed in the body, when every member the handler touches, both flags included, is
    // initialised.
    _focusSubscription = resolver.Resolve<Platform::Bus::ISubscriber<ApplicationFocusChangedEventArgs>>()->Subscribe(
        [this](const ApplicationFocusChangedEventArgs& args) { OnFocusChanged(args); });
}

bool ApplicationUrlService::OpenURL(const std::string& url, bool isSessionSensitive) {
    if (const auto refusal = _policy.Check(url)) {
        Platform::Log::Debug::LogWarning(fmt::format("ApplicationUrlService: refused to open {}", *refusal));
        return false;
    }
    const Platform::Ipc::UrlOpenResult opened = _opener->Open(url);
    // A refused or failed link returns before the flag is written, so an earlier link's value
    // stands.
    if (!opened.Success) {
        Platform::Log::Debug::LogError(fmt::format("ApplicationUrlService: could not open a link: {}", opened.Error));
        return false;
    }
    // Only a link that really went out counts as the user stepping out to it; a later
    // non-sensitive link clears the flag.
    _isUrlClickedInCurrentFocusSession = isSessionSensitive;
    return true;
}

bool ApplicationUrlService::OpenAuthView(const std::string& url) {
    if (_authView->IsWebAuthSessionSupported()) {
        // This branch bypasses OpenURL, so it makes the policy check itself and leaves the focus
        // flags alone.
        if (const auto refusal = _policy.Check(url)) {
            Platform::Log::Debug::LogWarning(fmt::format("ApplicationUrlService: refused to open {}", *refusal));
            return false;
        }
        _authView->OpenWebAuthSession(url);
        return true;
    }
    return OpenURL(url, true);
}

void ApplicationUrlService::OnFocusChanged(const ApplicationFocusChangedEventArgs& args) {
    // After a sensitive link (current, before) is (true, false). Losing focus keeps that,
    // regaining it gives (false, true), and the next loss gives (false, false), so the answer
    // holds for one focus period.
    if (args.IsFocused()) {
        _wasUrlClickedBeforeRefocus = _isUrlClickedInCurrentFocusSession;
        _isUrlClickedInCurrentFocusSession = false;
    } else {
        _wasUrlClickedBeforeRefocus = false;
    }
}

}  // namespace Game::Startup
