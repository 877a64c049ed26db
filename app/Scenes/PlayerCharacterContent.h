#pragma once

#include "Platform/Engine/Fwd.h"
#include "app/Fwd.h"

namespace App {

// The program's share of every copy of the shared world's player character: the inventory
// with the content's items as its default loadout (held, none equipped), the ability that
// uses the first slot's item, and the attributes with the character template's set.
class PlayerCharacterContent {
public:
    static void AddTo(Platform::Engine::GameObject& character, const GameContent& content);
};

}  // namespace App
