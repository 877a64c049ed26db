/*
 * Declares the profile-backed implementation of the click record, which can be built from the
 * resolver or directly from a profile manager.
 */
#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "game/profile/FirstClick/IClickedUIElementsService.h"
#include "game/profile/api/IUserProfileManager.h"

namespace Game::Profile {

class ClickedUIElementsService final : public IClickedUIElementsService {
public:
    // Resolves the profile manager and hands it to the other constructor, so both ways of building
    // end in the same state.
    explicit ClickedUIElementsService(Platform::Di::IObjectResolver& resolver);
    explicit ClickedUIElementsService(std::shared_ptr<IUserProfileManager> userProfileManager);

    Platform::Async::Task<std::optional<bool>> IsClickedAsync(std::string elementId,
                                                              Platform::Async::CancellationToken token) override;
    Platform::Async::Task<bool> RecordClickAsync(std::string elementId,
                                                 Platform::Async::CancellationToken token) override;

private:
    // The service's only state; the click record itself is fetched through it on each call.
    std::shared_ptr<IUserProfileManager> _userProfileManager;
};

}  // namespace Game::Profile
