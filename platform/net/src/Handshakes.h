#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Net/IPlayerAdmission.h"
#include "Platform/Net/ITransport.h"
#include "Platform/Net/PlayerRef.h"

namespace Platform::Net {

// A connection between its connect and its admission.
struct PendingHandshake {
    // When the transport reported it; past HandshakeTimeoutSeconds unadmitted, it is dropped.
    double ConnectedAt = 0;
    bool HelloSeen = false;
    // The redemption running for it (0: none); an answer is used only while it is the one.
    std::uint64_t Redemption = 0;
    std::unique_ptr<Async::CancellationTokenSource> Cancel;
};

// The server's handshakes in progress and the identities its admitted players are bound
// to; a client holds its own identity only.
struct HandshakeState {
    std::map<PeerId, PendingHandshake> Pending;
    std::map<PlayerRef, PlayerIdentity> Identities;
    std::uint64_t NextRedemption = 1;

    // Forgets the peer's handshake, cancelling its redemption: a later answer finds no
    // handshake of that number and admits nobody.
    void Forget(PeerId peer) {
        auto found = Pending.find(peer);
        if (found == Pending.end()) return;
        auto cancel = std::move(found->second.Cancel);
        Pending.erase(found);
        if (cancel) cancel->Cancel();
    }
    void ForgetAll() {
        auto pending = std::move(Pending);
        Pending.clear();
        for (auto& [peer, handshake] : pending) {
            if (handshake.Cancel) handshake.Cancel->Cancel();
        }
    }
};

}  // namespace Platform::Net
