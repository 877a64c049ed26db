#pragma once

#include <memory>
#include <string>

#include "game/hud/Currency/CurrencyDisplay.h"
#include "game/world/api/Components/CharacterAttributeListener.h"

namespace Game::Hud {

// The local character's luck as a counter: set at once when the game is ready, animated
// on every later change.
class LuckDisplay : public Game::World::CharacterAttributeListener {
public:
    static constexpr const char* LuckAttributeName = "Luck";

    std::shared_ptr<CurrencyDisplay> luckDisplay;

protected:
    std::string AttributeName() const override { return LuckAttributeName; }
    void PostInitialization() override;
    void OnAttributeUpdated(const Game::Character::CharacterAttribute& attribute) override;

private:
    void Show(const Game::Character::CharacterAttribute& attribute, bool instant);
};

}  // namespace Game::Hud
