#pragma once

#include <optional>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Subscription.h"
#include "base/results/APIResponse.h"

namespace Game::Profile {

// Completes the signed-in student's profile on the learning platform, and holds the game
// load while a profile still needs completing.
class IProfileCompletionService {
public:
    virtual ~IProfileCompletionService() = default;
    virtual Platform::Async::Task<Base::Results::APIResponse<>> TryCompleteProfileAsync(
        std::string preferredName, std::string grade, std::optional<std::string> referrerUsername,
        Platform::Async::CancellationToken cancellationToken) = 0;
    // The complete-profile dialog answers the load's request while the handle lives; with
    // no answerer a load that needs a completed profile fails at once instead of waiting
    // for a dialog that is not there (a player without a window).
    [[nodiscard]] virtual Platform::Bus::Subscription RegisterAnswerer() = 0;
};

}  // namespace Game::Profile
