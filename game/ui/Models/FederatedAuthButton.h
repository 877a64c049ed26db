#pragma once

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Button.h"
#include "game/auth/api/FederatedProvider.h"

namespace Runtime::UI {

// A sign-in button of the account dialogs and the provider it starts.
struct FederatedAuthButton {
    Runtime::Auth::FederatedProvider Provider = Runtime::Auth::FederatedProvider::None;
    Platform::Engine::ObjectHandle<Platform::Ui::Button> Button;
};

}  // namespace Runtime::UI
