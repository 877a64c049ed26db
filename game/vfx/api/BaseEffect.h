#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Component.h"

namespace Game::Vfx {

// A timed visual effect on its own object: after a delay it shows for lifeTime seconds
// (scaled game time), then either stays shown or, repeating, hides for repeatCooldown
// and shows again, until stopped. A grounded effect is put on the ground of groundLayer
// every physics step.
class BaseEffect : public Platform::Engine::Component {
public:
    float lifeTime = 10.0f;
    float repeatCooldown = 0.3f;
    bool keepGrounded = false;
    int groundLayer = 0;
    float groundOffset = 0.0f;

    ~BaseEffect() override;

    // Ends the running play and starts a new one.
    void Play(bool repeat, float delay);
    void Stop();
    // The body of a play: ends quietly when cancelled; an error inside the loop is
    // logged and the loop goes on.
    Platform::Async::Task<void> PlayAsync(bool repeat, float delay,
                                          Platform::Async::CancellationToken cancellationToken);
    bool IsPlaying() const;

protected:
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Platform::Async::CancellationTokenSource> _play;
};

}  // namespace Game::Vfx
