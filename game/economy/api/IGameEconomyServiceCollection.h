#pragma once

#include "game/economy/api/IEconomyServiceAPI.h"

namespace Game::Economy {

// Every registered economy service behind one front: each call goes to the first
// service, in registration order, that owns the currency. Callers outside the economy
// always come through here.
class IGameEconomyServiceCollection : public IEconomyServiceAPI {};

}  // namespace Game::Economy
