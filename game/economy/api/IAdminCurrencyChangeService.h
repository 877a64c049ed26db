#pragma once

#include <cstdint>
#include <string>

#include "game/economy/api/EconomyEnums.h"

namespace Game::Economy {

// The game server's record of a platform-currency change, offered by the multiplayer
// module (a single-player session has none). Only Diamond can be changed this way.
class IAdminCurrencyChangeService {
public:
    virtual ~IAdminCurrencyChangeService() = default;

    // Sends the request to the game server, which records it on the learning platform; no
    // answer comes back. True when the request went out; false when it could not be sent
    // (no running session), which is logged. A currency other than Diamond raises
    // std::out_of_range "Only Diamond currency is supported.".
    virtual bool ChangeCurrency(std::string platformStudentId, GameCurrencyType currency, std::int32_t amount) = 0;
};

}  // namespace Game::Economy
