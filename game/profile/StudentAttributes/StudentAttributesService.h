#pragma once

#include <memory>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/platformdata/api/Database/IDatabaseService.h"
#include "game/profile/api/IStudentAttributesService.h"
#include "game/profile/api/LinkRobloxUsernameEventArgs.h"
#include "game/startup/api/GameLoad/IStateContainer.h"

namespace Game::Profile {

// Stores the Roblox username as a student attribute, merges the platform's answer into the
// current student and announces the link.
class StudentAttributesService final : public IStudentAttributesService {
public:
    explicit StudentAttributesService(Platform::Di::IObjectResolver& resolver);

    Platform::Async::Task<Base::Results::APIResponse<std::vector<Game::PlatformData::StudentExtendedAttribute>>>
    UpdateRobloxUsernameAsync(std::string robloxUsername,
                              Platform::Async::CancellationToken cancellationToken) override;

private:
    std::shared_ptr<Game::PlatformData::IDatabaseService> _database;
    std::shared_ptr<Game::Startup::IStateContainer> _state;
    std::shared_ptr<Platform::Bus::IPublisher<BaseLinkRobloxUsernameEventArgs>> _links;
};

}  // namespace Game::Profile
