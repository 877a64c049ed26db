#include "game/vfx/api/RendererFadeEffect.h"

#include <utility>

#include <fmt/format.h>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Engine/Color.h"
#include "Platform/Log/Debug.h"
#include "Platform/Tween/TweenManager.h"

namespace Game::Vfx {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

Task<void> RendererFadeEffect::FadeAsync(float targetValue, float duration, CancellationToken cancellationToken) {
    Platform::Engine::MeshRenderer* renderer = Renderer.Get();
    if (!renderer) {
        Platform::Log::Debug::LogWarning(fmt::format("RendererFadeEffect on {}: no renderer to fade", GetName()), this);
        return Platform::Async::CompletedTask();
    }
    if (MaterialIndex != 0) {
        Platform::Log::Debug::LogWarning(
            fmt::format("RendererFadeEffect on {}: the renderer has no material at index {}", GetName(), MaterialIndex),
            this);
        return Platform::Async::CompletedTask();
    }
    // One fade at a time: a new one takes over from where the last one stands.
    if (_fade) _fade->Kill();
    OwnMaterial(*renderer);
    std::shared_ptr<Platform::Engine::Material> material = _material;
    Platform::Engine::Color target = material->color;
    target.a = targetValue;
    auto fade = Platform::Tween::TweenManager::Current().To<Platform::Engine::Color>(
        [material] { return material->color; }, [material](Platform::Engine::Color color) { material->color = color; },
        target, duration);
    // Killed with the component, so a fade never outlives the effect that runs it.
    fade->SetLink(*this);
    _fade = fade;
    return WaitForFade(std::move(fade), std::move(cancellationToken));
}

// Inputs: the tween and the caller's token. State: none of its own. Output: ends when the
// tween is no longer active; on cancellation it kills the tween first and ends cancelled.
Task<void> RendererFadeEffect::WaitForFade(std::shared_ptr<Platform::Tween::Tween> fade,
                                           CancellationToken cancellationToken) {
    const Platform::Async::CancellationTokenRegistration stop = cancellationToken.Register([fade] { fade->Kill(); });
    auto fading = Platform::Async::WaitUntil([fade] { return !fade->IsActive(); },
                                             Platform::Async::PlayerLoopTiming::Update, cancellationToken);
    co_await fading;
}

bool RendererFadeEffect::IsFading() const { return _fade && _fade->IsActive(); }

void RendererFadeEffect::OnDestroy() {
    if (_fade) _fade->Kill();
}

Platform::Engine::Material& RendererFadeEffect::OwnMaterial(Platform::Engine::MeshRenderer& renderer) {
    const std::shared_ptr<const Platform::Engine::Material>& drawn = renderer.GetSharedMaterial();
    if (_material && drawn.get() == _material.get()) return *_material;
    // A renderer without a material draws in plain white: its copy starts from that look.
    _material =
        drawn ? std::make_shared<Platform::Engine::Material>(*drawn) : std::make_shared<Platform::Engine::Material>();
    renderer.SetSharedMaterial(_material);
    return *_material;
}

}  // namespace Game::Vfx
