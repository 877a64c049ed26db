/*
 * Plays a control's pointer sound and announces each component that starts. Start raises it to the
 * handlers kept by the engine, which can then inject it through Construct; pointer events end in
 * Handle, which filters them before asking the manager for an effect.
 */
#include "game/audio/api/UISoundEffect.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Selectable.h"
#include "game/audio/api/UISoundEffectCreated.h"
#include "game/audio/api/UISoundsConfig.h"

namespace Game::Audio {

UISoundEffectCreated* UISoundEffectCreated::Current() {
    Platform::Engine::Engine* engine = Platform::Engine::Engine::TryCurrent();
    return engine ? &engine->Extension<UISoundEffectCreated>() : nullptr;
}

void UISoundEffect::Construct(Platform::Di::IObjectResolver& resolver) {
    _audioManager = resolver.TryResolve<IAudioManager>();
    if (const auto sounds = resolver.TryResolve<UISoundsConfig>()) _contentClick = sounds->UIClickClip;
}

void UISoundEffect::Start() {
    if (UISoundEffectCreated* created = UISoundEffectCreated::Current()) created->Raise(*this);
}

void UISoundEffect::Handle(PlayEvent kind) {
    if (kind != playEvent || !_audioManager) return;
    // The control is looked up when the sound plays: one added later counts too.
    if (const auto* selectable = GetComponent<Platform::Ui::Selectable>()) {
        // An object without a Selectable skips this test and sounds on every matching event.
        if (!selectable->IsActiveAndEnabled() || !selectable->IsInteractable()) return;
    }
    // With neither clip present a null goes in, which the manager answers by playing nothing.
    _audioManager->PlaySE(clip ? clip : _contentClick, 0.0f);
}

}  // namespace Game::Audio
