#pragma once

#include <string>

namespace Game::UI {

// The one modal loading overlay of the game, shared by every service that waits for
// something while the player looks on (the update check, the sign-in screens, the tower
// refresh).
class ILoadingPopup {
public:
    virtual ~ILoadingPopup() = default;
    // Shows an entry with the text, dismissing any previous one; returns the entry's
    // operation id (a new GUID text).
    virtual std::string Show(const std::string& content, bool cancellable) = 0;
    // Closes the popup only when the id is that of the entry shown.
    virtual void Dismiss(const std::string& operationId) = 0;
    virtual void Abort() = 0;
};

}  // namespace Game::UI
