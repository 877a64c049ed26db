/*
 * Gives each new character data its own generated GUID text.
 */
#include "game/shop/World/NpcBase.h"

#include "base/ids/Guid.h"

namespace Game::Shop::World {

BaseNpcData::BaseNpcData() : Id(Base::Ids::Guid::NewGuid().ToString()) {}

}  // namespace Game::Shop::World
