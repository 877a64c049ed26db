#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Tween/Fwd.h"

namespace Game::Vfx {

// Fades one material of a renderer in or out: its colour tweens to the same colour with
// another alpha. A material is shared by every renderer that draws with it, so the first
// fade gives this renderer a copy of its own, and the others keep their look; the copy
// is kept for later fades until something else gives the renderer another material.
class RendererFadeEffect : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectHandle<Platform::Engine::MeshRenderer> Renderer;
    // A mesh renderer draws with one material: 0 is the only index it has.
    int MaterialIndex = 0;

    // Tweens the material's colour from where it stands to the same colour with alpha
    // `targetValue` over `duration` seconds of scaled game time, on the frame loop. Ends
    // when the tween has ended: done, replaced by a newer fade, or killed with the
    // component. Cancelling the token kills the tween where it stands and ends the task
    // cancelled. Without a renderer, or with an index the renderer has no material at, it
    // logs a warning and ends at once, changing nothing.
    Platform::Async::Task<void> FadeAsync(float targetValue, float duration,
                                          Platform::Async::CancellationToken cancellationToken);

    // The copy the renderer draws with since the first fade; null before it.
    const std::shared_ptr<Platform::Engine::Material>& FadedMaterial() const { return _material; }
    bool IsFading() const;

protected:
    void OnDestroy() override;

private:
    // The renderer's own copy of its material, made on first need and again when the
    // renderer was given another material since.
    Platform::Engine::Material& OwnMaterial(Platform::Engine::MeshRenderer& renderer);
    static Platform::Async::Task<void> WaitForFade(std::shared_ptr<Platform::Tween::Tween> fade,
                                                   Platform::Async::CancellationToken cancellationToken);

    std::shared_ptr<Platform::Engine::Material> _material;
    std::shared_ptr<Platform::Tween::Tween> _fade;
};

}  // namespace Game::Vfx
