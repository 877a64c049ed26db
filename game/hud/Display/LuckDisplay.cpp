/*
 * Feeds the luck attribute, rounded to a whole number, into a counter.
 */
#include "game/hud/Display/LuckDisplay.h"

#include <cmath>

namespace Game::Hud {

void LuckDisplay::PostInitialization() {
    if (const auto* attribute = TryGetAttribute()) Show(*attribute, true);
}

void LuckDisplay::OnAttributeUpdated(const Game::Character::CharacterAttribute& attribute) { Show(attribute, false); }

void LuckDisplay::Show(const Game::Character::CharacterAttribute& attribute, bool instant) {
    if (!luckDisplay) return;
    // In the default rounding mode halves go to even: 2.5 shows 2, 3.5 shows 4.
    luckDisplay->Set(static_cast<std::int64_t>(std::nearbyint(attribute.Value())), instant);
}

}  // namespace Game::Hud
