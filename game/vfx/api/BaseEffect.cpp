/*
 * Runs at most one current play per effect. Play cancels the previous token source, makes a new
 * one and leaves PlayAsync running on its own, which switches the game object on and off between
 * awaited delays. Stop, OnDestroy and the destructor end it through that same source. Stopping
 * does not touch the active flag, so the object stays shown or hidden as it was. Grounding is
 * independent of this and runs in FixedUpdate.
 */
#include "game/vfx/api/BaseEffect.h"

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "base/utils/PhysicsUtils.h"

namespace Game::Vfx {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;

BaseEffect::~BaseEffect() {
    if (_play) _play->Cancel();
}

void BaseEffect::Play(bool repeat, float delay) {
    Stop();
    // A cancelled source stays cancelled, so every play needs its own.
    _play = std::make_unique<CancellationTokenSource>();
    PlayAsync(repeat, delay, _play->Token()).Forget();
}

void BaseEffect::Stop() {
    if (_play) _play->Cancel();
    _play.reset();
}

bool BaseEffect::IsPlaying() const { return _play != nullptr && !_play->IsCancellationRequested(); }

void BaseEffect::OnDestroy() { Stop(); }

// Inputs: repeat, the delay and the play's token. State: the object's active flag.
// Output: shown for lifeTime (and, repeating, hidden for repeatCooldown in turn) until
// the token ends it; the component may go meanwhile, so every step checks it is alive.
Task<void> BaseEffect::PlayAsync(bool repeat, float delay, CancellationToken cancellationToken) {
    // The coroutine can resume after the component is destroyed, so it keeps a handle and fetches
    // the pointer again after a wait instead of using this.
    const Platform::Engine::ObjectHandle<BaseEffect> self(this);
    try {
        auto delaying = Platform::Async::Delay(delay, Platform::Async::DelayType::DeltaTime,
                                               Platform::Async::PlayerLoopTiming::Update, cancellationToken);
        co_await delaying;
        // With a delay of 2.5 and the default times, a repeating effect shows from 2.5 s to 12.5
        // s, hides until 12.8 s, then shows again.
        while (!cancellationToken.IsCancellationRequested()) {
            bool failed = false;
            try {
                BaseEffect* effect = self.Get();
                if (!effect) co_return;
                effect->GetGameObject().SetActive(true);
                auto showing = Platform::Async::Delay(effect->lifeTime, Platform::Async::DelayType::DeltaTime,
                                                      Platform::Async::PlayerLoopTiming::Update, cancellationToken);
                co_await showing;
                effect = self.Get();
                if (!repeat || !effect || cancellationToken.IsCancellationRequested()) co_return;
                effect->GetGameObject().SetActive(false);
                auto resting = Platform::Async::Delay(effect->repeatCooldown, Platform::Async::DelayType::DeltaTime,
                                                      Platform::Async::PlayerLoopTiming::Update, cancellationToken);
                co_await resting;
            } catch (const Platform::Async::OperationCanceledException&) {
                // Rethrown so that the outer handler ends the play; the catch-all below would log
                // the cancellation as an error and carry on.
                throw;
            } catch (...) {
                Platform::Log::Debug::LogException(std::current_exception());
                // co_await is not allowed inside a catch handler, so the flag carries the failure
                // out to the wait below.
                failed = true;
            }
            // A failing step waits a frame before the loop goes on, so it cannot spin.
            if (failed) {
                auto next = Platform::Async::NextFrame(Platform::Async::PlayerLoopTiming::Update, cancellationToken);
                co_await next;
            }
        }
    } catch (const Platform::Async::OperationCanceledException&) {}
}

void BaseEffect::FixedUpdate() {
    if (!keepGrounded) return;
    Platform::Engine::Vector3 grounded;
    if (Base::Utils::PhysicsUtils::TryGroundizePosition(GetTransform().GetPosition(), groundLayer, groundOffset,
                                                        grounded, Base::Utils::PhysicsUtils::DefaultDownTestDistance,
                                                        Base::Utils::PhysicsUtils::DefaultMaxDistance)) {
        // Moved only when ground was found; otherwise the effect keeps its position.
        GetTransform().SetPosition(grounded);
    }
}

}  // namespace Game::Vfx
