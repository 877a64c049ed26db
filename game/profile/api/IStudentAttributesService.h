#pragma once

#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "base/results/APIResponse.h"
#include "game/platformdata/api/StudentExtendedAttribute.h"

namespace Game::Profile {

// The student's own attributes on the learning platform.
class IStudentAttributesService {
public:
    // The platform's attribute key of the student's Roblox username.
    static constexpr const char* RobloxUsernameKey = "Roblox Username";

    virtual ~IStudentAttributesService() = default;
    // The student's attributes as the platform returns them.
    virtual Platform::Async::Task<Base::Results::APIResponse<std::vector<Game::PlatformData::StudentExtendedAttribute>>>
    UpdateRobloxUsernameAsync(std::string robloxUsername, Platform::Async::CancellationToken cancellationToken) = 0;
};

}  // namespace Game::Profile
