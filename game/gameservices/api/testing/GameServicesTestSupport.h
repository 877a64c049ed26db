#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Services/Testing/StandinIdTokens.h"
#include "Platform/Services/Testing/TempFolder.h"
#include "game/auth/api/AuthServiceEventArgs.h"
#include "game/auth/api/BaseAuthenticationService.h"

namespace Game::GameServices::Testing {

using Platform::Services::Testing::ClientId;
using Platform::Services::Testing::MintIdToken;
using Platform::Services::Testing::NowSeconds;
using Platform::Services::Testing::Standin;
using Platform::Services::Testing::TempFolder;
using Platform::Services::Testing::WriteFile;

}  // namespace Game::GameServices::Testing
