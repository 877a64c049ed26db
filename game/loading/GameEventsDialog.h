#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/auth/api/IAuthenticationService.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/GameLoad/IGameManager.h"
#include "game/ui/api/Dialogs/UIDialog.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Loading {

// The load-error dialog with its reload button, a message box of its own outside the
// queue. A newer error replaces the text in place (the older wait ends Abort, so one Yes
// retries once); any other game state or a sign-in state but SignedIn closes it at once.
// A blocked student (1004) gets no button. The error's message comes from outside (a
// server, an exception) and is shown as typed.
class GameEventsDialog : public Game::World::CompositeSubscriberComponent {
public:
    Platform::Engine::ObjectHandle<UI::UIDialog> dialog;

    // Errors that only a restart from the game-services start-up mends: no student id,
    // the update check, the game services themselves.
    static bool NeedsTotalRestart(int errorCode, bool sessionExpired);

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    void OnGameState(const Game::Startup::GameLoadStateChangeEventArgs& args);
    static Platform::Async::Task<void> ShowErrorAsync(Platform::Engine::ObjectHandle<GameEventsDialog> self,
                                                      UI::UIDialogOptions options, bool totalRestart);

    std::shared_ptr<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>> _gameStates;
    std::shared_ptr<Game::UI::LocalizationDatabase> _localization;
    std::shared_ptr<Game::Startup::IGameManager> _gameManager;
    std::shared_ptr<Platform::Bus::ISubscriber<Game::Auth::GameAuthStateChangeEventArgs>> _authStates;
    std::shared_ptr<Game::Auth::IAuthenticationService> _mainAuthService;
};

}  // namespace Game::Loading
