#pragma once

namespace Game::Auth {

// The provider a user signed in with; None for an e-mail and password user. Stored as
// a number in the content.
enum class FederatedProvider : int { None = 0, Apple = 1, Google = 2 };

}  // namespace Game::Auth
