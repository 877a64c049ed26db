#include "game/character/Prosperity/ProsperityService.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/world/api/LocalPlayer/AbsentLocalPlayer.h"

namespace Game::Character {

using Game::Startup::GameState;
using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Log::Debug;

namespace {

constexpr double SecondsInMinute = 60.0;

}  // namespace

ProsperityService::ProsperityService(Platform::Di::IObjectResolver& resolver)
    : _config(resolver.Resolve<AttributeModifiersConfig>()),
      _timeTracking(resolver.Resolve<IPlayerTimeTrackingService>()),
      _roamingPlayer(Game::World::AbsentRoamingPlayer::ResolveFrom(resolver)),
      _fanOut(resolver.Resolve<FanOut>()),
      _loopSource(std::make_unique<CancellationTokenSource>()) {
    _fanOut->RegisterHandler(std::shared_ptr<FanOut::Handler>(std::shared_ptr<void>(), this));
    _subscriptions.Add(
        resolver.Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args, CancellationToken) {
                if (args) OnGameStateChanged(args->GameState());
                return Platform::Async::CompletedTask();
            }));
    _subscriptions.Add(
        resolver.Resolve<Platform::Bus::ISubscriber<LocalCharacterAttributesRestoredEventArgs>>()->Subscribe(
            [this](const LocalCharacterAttributesRestoredEventArgs&) { OnAttributesRestored(); }));
}

ProsperityService::~ProsperityService() { Dispose(); }

void ProsperityService::Dispose() {
    *_alive = false;
    _subscriptions.Dispose();
    if (_fanOut) {
        _fanOut->UnregisterHandler(std::shared_ptr<FanOut::Handler>(std::shared_ptr<void>(), this));
        _fanOut.reset();
    }
    StopLoop();
}

std::int32_t ProsperityService::CalculateOfflineGain(std::int64_t offlineSeconds, float offlineTimeRateInMinutes) {
    // Each step in single precision: 150 minutes give just above 2.5 and so 3.
    const float seconds = static_cast<float>(offlineSeconds);
    const float minutes = seconds * MinutesInSecond;
    const float gain = minutes * offlineTimeRateInMinutes;
    // Rounds half to even.
    return static_cast<std::int32_t>(std::nearbyint(gain));
}

Task<ProsperityService::Output> ProsperityService::InvokeAsync(Input request, CancellationToken cancellation) {
    try {
        Task<Output> calculation = CalculateGainAsync(request, cancellation);
        Output output = co_await calculation;
        co_return output;
    } catch (...) {
        Debug::LogException(std::current_exception());
        co_return Output(true, std::current_exception());
    }
}

Task<ProsperityService::Output> ProsperityService::CalculateGainAsync(Input request, CancellationToken cancellation) {
    Task<Base::Results::APIResponse<std::int64_t>> offline = _timeTracking->CalculateOfflineTimeAsync(cancellation);
    const Base::Results::APIResponse<std::int64_t> response = co_await offline;
    if (!response.Success()) {
        std::exception_ptr failure = response.Exception();
        if (!failure) failure = std::make_exception_ptr(std::runtime_error(response.Error().value_or("")));
        co_return Output(true, failure);
    }
    const std::int32_t gain = CalculateOfflineGain(response.Data(), _config->ProsperityOfflineTimeRateInMinutes);
    const ICharacterAttributes* attributes =
        request.Character() ? request.Character()->GetComponent<ICharacterAttributes>() : nullptr;
    if (!attributes)
        co_return Output(true, std::make_exception_ptr(std::runtime_error("Character has no attributes.")));
    // Held for the restore's last step; a gain of 0 would change nothing.
    _heldGain = HeldGain{request.Character(), gain};
    co_return Output();
}

void ProsperityService::OnAttributesRestored() {
    if (!_heldGain) return;
    const HeldGain held = *_heldGain;
    _heldGain.reset();
    // Only onto the character it was worked out for, while it is still the local one: a
    // character that despawned since has gone, and its gain with it.
    Platform::Engine::GameObject* character = _roamingPlayer->PlayerObject();
    const ICharacterAttributes* attributes =
        character && character == held.Character ? character->GetComponent<ICharacterAttributes>() : nullptr;
    UpdateProsperityAttribute(held.Gain, attributes);
}

void ProsperityService::UpdateProsperityAttribute(int amount, const ICharacterAttributes* attributes) const {
    if (!attributes) {
        Debug::LogWarning("Failed to update prosperity attribute");
        return;
    }
    attributes->TryChangeAttributeValue(ICharacterAttributes::ProsperityAttributeName, static_cast<float>(amount),
                                        CharacterAttributeModifyFlags::IsClientAuthored);
}

void ProsperityService::StopLoop() {
    if (!_loopSource) return;
    std::unique_ptr<CancellationTokenSource> cancelled = std::move(_loopSource);
    cancelled->Cancel();
}

void ProsperityService::OnGameStateChanged(GameState state) {
    StopLoop();
    // The gain belongs to the load that worked it out: joining the world makes it, the
    // restore at GameReady takes it; any other state begins or leaves a load.
    if (state != GameState::JoiningGameWorld && state != GameState::GameReady) _heldGain.reset();
    if (state != GameState::GameReady || !_roamingPlayer->PlayerObject()) return;
    _loopSource = std::make_unique<CancellationTokenSource>();
    Platform::Async::Forget(UpdateLoopAsync(_loopSource->Token(), _alive));
}

// Inputs: the loop's token and the configured amount and period, read at each pass.
// State: none. Output: one change of "Prosperity" per period, the first at once.
// Cancellation ends it; any other error ends it through Forget's log.
Task<void> ProsperityService::UpdateLoopAsync(CancellationToken token, std::shared_ptr<const bool> alive) {
    while (*alive && !token.IsCancellationRequested()) {
        const ICharacterAttributes* attributes = nullptr;
        if (_roamingPlayer->TryGetAttributes(attributes) && attributes) {
            UpdateProsperityAttribute(_config->ProsperityUpdateAmount, attributes);
        }
        co_await Platform::Async::Delay(_config->ProsperityUpdatePeriodInMinutes * SecondsInMinute,
                                        Platform::Async::DelayType::DeltaTime,
                                        Platform::Async::PlayerLoopTiming::Update, token);
    }
}

}  // namespace Game::Character
