/*
 * Listens for newly created UI sounds while enabled and constructs each from this scope's
 * container, if there is one.
 */
#include "game/audio/SoundSystemLifetimeScope.h"

#include "game/audio/api/UISoundEffect.h"
#include "game/audio/api/UISoundEffectCreated.h"

namespace Game::Audio {

void SoundSystemLifetimeScope::OnEnable() {
    UISoundEffectCreated* created = UISoundEffectCreated::Current();
    // A nonzero handle means already registered, so enabling twice adds no second listener.
    if (!created || _listener != 0) return;
    _listener = created->Add([this](UISoundEffect& effect) {
        if (const auto& container = Container()) effect.Construct(*container);
    });
}

void SoundSystemLifetimeScope::OnDisable() {
    if (UISoundEffectCreated* created = UISoundEffectCreated::Current(); created && _listener != 0) {
        created->Remove(_listener);
    }
    _listener = 0;
}

}  // namespace Game::Audio
