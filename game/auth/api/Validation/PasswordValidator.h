#pragma once

#include "game/auth/api/Validation/DataExistsValidator.h"

namespace Game::Auth {

// A password must be given; its length and content are the user pool's to judge.
class PasswordValidator final : public DataExistsValidator {};

}  // namespace Game::Auth
