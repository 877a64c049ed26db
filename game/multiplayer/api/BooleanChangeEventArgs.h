#pragma once

#include <cstdint>
#include <string>

#include "Platform/Net/NetworkRunner.h"
#include "Platform/Net/PlayerRef.h"

namespace Game::Multiplayer {

// A player's vote for a shared flag, as the server heard it. Sender is the network id of
// the voting player's character, taken from the layer's true sender of the message
// (FromTrueSender), never from an id the client wrote; SourcePlayer is that sender.
struct BooleanChangeRequestEventArgs {
    std::uint32_t Sender = 0;
    std::string Receiver;
    bool Enable = false;
    Platform::Net::PlayerRef SourcePlayer;

    // The request of the player `source` (the layer's sender): its character's id, or 0
    // when it has none.
    static BooleanChangeRequestEventArgs FromTrueSender(const Platform::Net::NetworkRunner& runner,
                                                        Platform::Net::PlayerRef source, std::string receiver,
                                                        bool enable) {
        const Platform::Net::NetworkObject* character = runner.GetPlayerObject(source);
        return {character ? character->Id() : 0u, std::move(receiver), enable, source};
    }
};

// A shared flag's combined value changed.
struct BooleanChangeEventArgs {
    std::string Receiver;
    bool Enable = false;
};

}  // namespace Game::Multiplayer
