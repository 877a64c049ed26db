#pragma once

#include <optional>
#include <utility>

#include "game/auth/Federated/FederatedAuthorizationRequest.h"
#include "game/auth/Federated/FederatedAuthorizationResult.h"

namespace Game::Auth {

// The federated sign-in waiting for its link back: the request and, once decided, what
// came back. The first decision counts; a later link changes nothing.
struct FederatedAuthorizationRequestItem {
    FederatedAuthorizationRequest Request;

    bool IsCompleted() const { return _completed; }
    // None: the link back was not this request's (another host, no state).
    const std::optional<FederatedAuthorizationResult>& Result() const { return _result; }

    void Complete(std::optional<FederatedAuthorizationResult> result) {
        if (_completed) return;
        _completed = true;
        _result = std::move(result);
    }

private:
    bool _completed = false;
    std::optional<FederatedAuthorizationResult> _result;
};

}  // namespace Game::Auth
