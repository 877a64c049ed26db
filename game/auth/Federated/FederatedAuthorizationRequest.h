#pragma once

#include <string>

#include "game/auth/api/AuthEnums.h"

namespace Game::Auth {

// One started federated sign-in. The verifier is a secret of this request alone: kept in
// memory, never logged or stored; the URL carries the state and is not logged either.
struct FederatedAuthorizationRequest {
    FederatedProvider Provider = FederatedProvider::None;
    std::string Url;
    std::string State;
    std::string CodeVerifier;
};

}  // namespace Game::Auth
