#pragma once

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Button.h"
#include "game/auth/api/AuthEnums.h"

namespace Game::UI {

// A sign-in button of the account dialogs and the provider it starts.
struct FederatedAuthButton {
    Game::Auth::FederatedProvider Provider = Game::Auth::FederatedProvider::None;
    Platform::Engine::ObjectHandle<Platform::Ui::Button> Button;
};

}  // namespace Game::UI
