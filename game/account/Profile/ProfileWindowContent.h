#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Fwd.h"
#include "Platform/Ui/Fwd.h"
#include "game/ui/api/Fwd.h"

namespace Game::Account {

class ChangeDisplayNameDialog;
class ChangePasswordDialog;
class LinkRobloxUsernameDialog;
class UserProfileDialog;

// The profile window and its dialogs on the UI canvas, as an editor would have wired
// them: the profile window (who is signed in, the picture and its change, the copy of the
// player id, the sign-out and the account's deletion) opened by the HUD's profile button,
// the change-name and change-password windows opened by its buttons (the password one
// only for e-mail accounts), and the Roblox-username link window that a link request
// opens. Every window is built hidden; the caller injects SceneObjects().
//
// Paths under the canvas: "UserProfileDialog", "ChangeDisplayNameDialog",
// "ChangePasswordDialog", "LinkRobloxUsernameDialog"; each window's parts sit under its
// "View" (for example "UserProfileDialog/View/LogoutButton").
class ProfileWindowContent final {
public:
    struct ProfileWindows {
        UserProfileDialog* Profile = nullptr;
        ChangeDisplayNameDialog* ChangeName = nullptr;
        ChangePasswordDialog* ChangePassword = nullptr;
        LinkRobloxUsernameDialog* Link = nullptr;
        // The profile window's buttons that open the other two.
        Platform::Ui::Button* ChangeNameButton = nullptr;
        Platform::Ui::Button* ChangePasswordButton = nullptr;

        std::vector<Platform::Engine::GameObject*> SceneObjects() const;
    };

    // `opener`, when given, opens the profile window (the HUD's profile button).
    static ProfileWindows BuildProfileWindows(Platform::Ui::RectTransform& canvas,
                                              std::shared_ptr<const Game::UI::PopupAnimationConfig> animation,
                                              Platform::Ui::Button* opener);
};

}  // namespace Game::Account
