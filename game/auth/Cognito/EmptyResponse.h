#pragma once

namespace Game::Auth {

// An answer whose members the game does not read (ChangePassword, ForgotPassword): any
// JSON is accepted.
struct EmptyResponse {};

template <typename BasicJson>
void from_json(const BasicJson&, EmptyResponse&) {}

}  // namespace Game::Auth
