#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/RenderTexture.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/auth/api/IGameAuthStateContainer.h"
#include "game/loading/LoadingSpinner.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Loading {

// The full-screen blocking screen over everything until the game is ready. It follows
// the game state and the sign-in state: it covers the screen at once in every state
// but GameReady, when it fades out, and covers it again at once when a reload leaves
// GameReady. The loading animation's texture is released while the game runs and made
// again when the screen comes back, and the ring of dots stands still from the moment the
// screen has faded out until it covers the screen again: nobody sees it in between.
class GameLoadingScreen : public Game::World::CompositeSubscriberComponent {
public:
    Platform::Engine::ObjectHandle<Platform::Ui::CanvasGroup> blockingUI;
    float fadeDuration = 1.0f;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> loadingVisual;
    Platform::Engine::ObjectHandle<Platform::Ui::Button> logOutButton;
    std::shared_ptr<Platform::Engine::RenderTexture> renderTexture;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> helpPanel;
    // The ring on the loading visual; none where the screen is never seen (the server).
    Platform::Engine::ObjectHandle<LoadingSpinner> spinner;

    // What each part shows for a game state and a sign-in state.
    struct View {
        bool Blocking = true;
        bool LoadingVisual = true;
        bool HelpPanel = false;
        bool LogOutButton = false;
    };
    static View ViewFor(Game::Startup::GameState state, Game::Auth::GameAuthState authState, bool mobile);

    // Makes the screen follow the current states; run on every message of either.
    void Refresh();

protected:
    void Awake() override;
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDestroy() override;

private:
    void Fade(bool visible, bool instant);
    // Runs the ring while the screen shows, stops it once the screen is fully faded out.
    void AnimateSpinner(bool animate);
    void OnLogOut();

    std::shared_ptr<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>> _gameStates;
    std::shared_ptr<Platform::Bus::ISubscriber<Game::Auth::GameAuthStateChangeEventArgs>> _authStates;
    std::shared_ptr<Game::Auth::IGameAuthStateContainer> _authStateContainer;
    std::shared_ptr<Game::Auth::IAuthenticationServiceCollection> _authServices;
    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::shared_ptr<Platform::Tween::Tween> _currentTween;
    bool _buttonBound = false;
};

}  // namespace Game::Loading
