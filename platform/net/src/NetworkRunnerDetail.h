#pragma once

#include <algorithm>

#include "PeerBudget.h"
#include "Platform/Net/NetworkRunner.h"

namespace Platform::Net {

// What the runner's source files share of its inside.

// A server's connection of one peer, from its connect to its leave.
struct NetworkRunner::Connection {
    PeerId Peer = 0;
    PlayerRef Player;
    bool Admitted = false;
    PeerBudget Budget;
};

template <typename Call>
void NetworkRunner::Raise(Call call) {
    // A copy: a target may remove itself (or another) while it is called.
    auto targets = _callbacks;
    for (INetworkRunnerCallbacks* target : targets) {
        if (std::find(_callbacks.begin(), _callbacks.end(), target) == _callbacks.end()) continue;
        call(*target);
    }
}

}  // namespace Platform::Net
