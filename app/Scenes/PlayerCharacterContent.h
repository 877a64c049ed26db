#pragma once

#include "Platform/Engine/Fwd.h"
#include "app/Fwd.h"

namespace App {

// The program's share of every copy of the shared world's player character: the inventory
// with the content's items as its default loadout (held, none equipped), the ability that
// uses the first slot's item, the attributes with the character template's set, and the
// model a look dresses.
class PlayerCharacterContent {
public:
    static void AddTo(Platform::Engine::GameObject& character, const GameContent& content);
    // The figure made a model a look can dress (the single-player character's share too).
    static void AddCustomizableModel(Platform::Engine::GameObject& character);
};

}  // namespace App
