#include "game/loading/GameLoadingScreen.h"

#include "Platform/Log/Debug.h"
#include "Platform/Tween/TweenManager.h"
#include "base/sceneobjects/SceneObjectUtils.h"
#include "base/utils/ApplicationUtility.h"

namespace Game::Loading {

using Game::Auth::GameAuthState;
using Game::Startup::GameState;

GameLoadingScreen::View GameLoadingScreen::ViewFor(GameState state, GameAuthState authState, bool mobile) {
    View view;
    view.Blocking = state != GameState::GameReady;
    view.LoadingVisual = state != GameState::Authentication || authState == GameAuthState::LoadingSession;
    view.HelpPanel = !mobile && state != GameState::UpdateCheck && state != GameState::Authentication &&
                     state != GameState::PreparingLoad;
    view.LogOutButton = state != GameState::GameReady && authState == GameAuthState::SignedIn;
    return view;
}

// Before anything is known the screen covers everything, with nothing on it yet.
void GameLoadingScreen::Awake() {
    Fade(true, true);
    if (Platform::Ui::Button* button = logOutButton.Get()) button->GetGameObject().SetActive(false);
    if (Platform::Engine::GameObject* visual = loadingVisual.Get()) visual->SetActive(false);
    if (Platform::Engine::GameObject* panel = helpPanel.Get()) panel->SetActive(false);
}

void GameLoadingScreen::OnConstruct() {
    _gameStates = Resolver().Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>();
    _authStates = Resolver().Resolve<Platform::Bus::ISubscriber<Game::Auth::GameAuthStateChangeEventArgs>>();
    _authStateContainer = Resolver().Resolve<Game::Auth::IGameAuthStateContainer>();
    _authServices = Resolver().Resolve<Game::Auth::IAuthenticationServiceCollection>();
    _stateContainer = Resolver().Resolve<Game::Startup::IStateContainer>();
    if (_buttonBound) return;
    _buttonBound = true;
    if (Platform::Ui::Button* button = logOutButton.Get()) button->GetOnClick().AddListener([this] { OnLogOut(); });
}

std::vector<Platform::Bus::Subscription> GameLoadingScreen::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(SubscribeAsync<Game::Startup::GameLoadStateChangeEventArgs>(
        *_gameStates,
        [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs>,
               Platform::Async::CancellationToken) -> Platform::Async::Task<void> {
            Refresh();
            return Platform::Async::CompletedTask();
        }));
    subscriptions.push_back(
        _authStates->Subscribe([this](const Game::Auth::GameAuthStateChangeEventArgs&) { Refresh(); }));
    return subscriptions;
}

void GameLoadingScreen::OnDestroy() {
    CompositeSubscriberComponent::OnDestroy();
    if (_currentTween) _currentTween->Kill();
    _currentTween.reset();
}

void GameLoadingScreen::Refresh() {
    if (!_stateContainer || !_authStateContainer) return;
    const GameState state = _stateContainer->GameState();
    const View view =
        ViewFor(state, _authStateContainer->GameAuthState(), Base::Utils::ApplicationUtility::IsMobilePlatform());
    if (Platform::Engine::GameObject* visual = loadingVisual.Get()) visual->SetActive(view.LoadingVisual);
    if (Platform::Engine::GameObject* panel = helpPanel.Get()) panel->SetActive(view.HelpPanel);
    if (Platform::Ui::Button* button = logOutButton.Get()) button->GetGameObject().SetActive(view.LogOutButton);
    // Released while the game runs; without making it again a reload would show the
    // loading animation drawing into nothing.
    if (renderTexture && view.Blocking && !renderTexture->IsCreated() && !renderTexture->Create())
        Platform::Log::Debug::LogError("GameLoadingScreen: the loading animation's texture could not be created");
    Fade(view.Blocking, view.Blocking);
    if (state == GameState::GameReady && renderTexture) renderTexture->Release();
}

void GameLoadingScreen::Fade(bool visible, bool instant) {
    if (_currentTween) _currentTween->Kill();
    _currentTween.reset();
    Platform::Ui::CanvasGroup* group = blockingUI.Get();
    if (!group) return;
    group->SetBlocksRaycasts(visible);
    group->SetInteractable(visible);
    const float target = visible ? 1.0f : 0.0f;
    // Before the screen starts to show, so that its first visible frame has the ring lit.
    if (visible) AnimateSpinner(true);
    Platform::Tween::TweenManager* tweens = Platform::Tween::TweenManager::TryCurrent();
    // An instant fade is applied now rather than on the tween's first update, so that a
    // state change covers the screen in the same frame.
    if (instant || fadeDuration <= 0.0f || !tweens) {
        group->SetAlpha(target);
        if (!visible) AnimateSpinner(false);
        return;
    }
    auto tween = tweens->To<float>([group] { return group->GetAlpha(); },
                                   [group](float alpha) { group->SetAlpha(alpha); }, target, fadeDuration);
    tween->SetLink(*group);
    // Only a fade-out that ran to its end hides the ring: one killed half-way by a state
    // that covers the screen again leaves it running.
    if (!visible) tween->OnComplete([this] { AnimateSpinner(false); });
    _currentTween = std::move(tween);
}

void GameLoadingScreen::AnimateSpinner(bool animate) {
    if (LoadingSpinner* ring = spinner.Get()) Base::SceneObjects::SceneObjectUtils::SetEnabledNoGC(*ring, animate);
}

void GameLoadingScreen::OnLogOut() {
    if (_authServices) _authServices->SignOut(false);
}

}  // namespace Game::Loading
