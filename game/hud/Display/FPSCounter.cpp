/*
 * Averages the frame rate over a sample of real time and writes it to a label, while bus messages
 * decide where the counter sits and whether it is seen. Visibility is worked out afresh from the
 * flag and the settings at Start and on the messages, so no handler needs to know what another one
 * decided.
 */
#include "game/hud/Display/FPSCounter.h"

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Time.h"
#include "base/utils/CompositeFormat.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"

namespace Game::Hud {

using Game::Startup::GameLoadStateChangeEventArgs;
using Game::Startup::GameSettingChangedEventArgs;

void FPSCounter::OnConstruct() { _settings = Resolver().Resolve<Game::Startup::IGameSettings>(); }

std::vector<Platform::Bus::Subscription> FPSCounter::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(SubscribeAsync<GameLoadStateChangeEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<GameLoadStateChangeEventArgs>>(),
        [this](std::shared_ptr<const GameLoadStateChangeEventArgs> message, Platform::Async::CancellationToken) {
            // Any state other than GameReady moves the counter back to its pre-game place.
            if (message) Place(message->GameState() == Game::Startup::GameState::GameReady);
            RefreshVisibility();
            return Platform::Async::CompletedTask();
        }));
    subscriptions.push_back(
        Resolver().Resolve<Platform::Bus::ISubscriber<Game::Auth::GameAuthStateChangeEventArgs>>()->Subscribe(
            [this](const Game::Auth::GameAuthStateChangeEventArgs&) { RefreshVisibility(); }));
    subscriptions.push_back(SubscribeAsync<GameSettingChangedEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<GameSettingChangedEventArgs>>(),
        [this](std::shared_ptr<const GameSettingChangedEventArgs> message, Platform::Async::CancellationToken) {
            if (message && message->ChangedSetting() == Game::Startup::GameSetting::ForceShowFPS) {
                RefreshVisibility();
            }
            return Platform::Async::CompletedTask();
        }));
    return subscriptions;
}

void FPSCounter::Start() { RefreshVisibility(); }

void FPSCounter::Update() {
    ++_frames;
    // Unscaled time keeps the reading true when the game's time scale is slowed or paused.
    _duration += Platform::Engine::Time::UnscaledDeltaTime();
    if (_duration < sampleDuration) return;
    if (auto* label = fpsLabel.Get()) {
        // Divides by the time really summed, since the last frame usually overshoots the sample:
        // 61 frames in 1.01 seconds give 60.4, shown as 60.
        label->SetText(Base::Utils::CompositeFormat::Format("{0:0} FPS", static_cast<float>(_frames) / _duration));
    }
    // Reset even without a label, so a label that appears later starts with a recent sample.
    _frames = 0;
    _duration = 0.0f;
}

void FPSCounter::RefreshVisibility() {
    auto* object = view.Get();
    if (!object || !_settings) return;
    // One reason is enough to show the view; it hides when all three are false.
    object->SetActive(isAlwaysActive || _settings->TestingMode() || _settings->ForceShowFPS());
}

void FPSCounter::Place(bool inGame) {
    if (auto* rect = positionable.Get()) (inGame ? inGamePosition : preGamePosition).ApplyTo(*rect);
    if (auto* label = fpsLabel.Get()) label->SetAlignment(inGame ? inGameTextAlignment : preGameTextAlignment);
}

}  // namespace Game::Hud
