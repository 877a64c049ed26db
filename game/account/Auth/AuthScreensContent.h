#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Fwd.h"
#include "Platform/Ui/Fwd.h"
#include "game/ui/api/Fwd.h"

namespace Game::Account {

class AuthenticationUI;
class CompleteProfileDialog;
class LoginDialog;
class ResetPasswordDialog;
class SignupDialog;

// What the sign-in screen's builder made: the four windows and the screen's chooser.
struct AuthScreens {
    LoginDialog* Login = nullptr;
    SignupDialog* Signup = nullptr;
    ResetPasswordDialog* ResetPassword = nullptr;
    CompleteProfileDialog* CompleteProfile = nullptr;
    AuthenticationUI* Screen = nullptr;

    // Every object the scene's injector must inject, the chooser after the windows it
    // shows.
    std::vector<Platform::Engine::GameObject*> InjectedObjects() const;
};

// The account windows' templates on the UI canvas (1920 x 1080 units), each a popup
// window named after its dialog, with its fields, labels, buttons and the Apple and
// Google sign-in buttons on the login and sign-up forms; every object of a window is a
// named child of its view ("LoginDialog/View/EmailInputField"). Built hidden; the caller
// injects what they return.
class AuthScreensContent final {
public:
    static LoginDialog& BuildLoginDialog(Platform::Ui::RectTransform& canvas,
                                         std::shared_ptr<const Game::UI::PopupAnimationConfig> animation);
    static SignupDialog& BuildSignupDialog(Platform::Ui::RectTransform& canvas,
                                           std::shared_ptr<const Game::UI::PopupAnimationConfig> animation);
    static ResetPasswordDialog& BuildResetPasswordDialog(
        Platform::Ui::RectTransform& canvas, std::shared_ptr<const Game::UI::PopupAnimationConfig> animation);
    static CompleteProfileDialog& BuildCompleteProfileDialog(
        Platform::Ui::RectTransform& canvas, std::shared_ptr<const Game::UI::PopupAnimationConfig> animation);
    // The chooser ("AuthenticationUI" under the canvas) over the three windows of the
    // sign-in screen, with their navigation links as its buttons.
    static AuthenticationUI& BuildAuthenticationUI(Platform::Ui::RectTransform& canvas, LoginDialog& login,
                                                   SignupDialog& signup, ResetPasswordDialog& resetPassword);
    // All of the above, in that order.
    static AuthScreens BuildAuthScreens(Platform::Ui::RectTransform& canvas,
                                        std::shared_ptr<const Game::UI::PopupAnimationConfig> animation);
};

}  // namespace Game::Account
