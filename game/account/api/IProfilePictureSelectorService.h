#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Game::Account {

// Changes the signed-in student's profile picture: the student picks an image, it is
// stored and recorded, and every picture of that student repaints. Each failure has
// already been told to the student by the time the change ends; only errors nobody could
// foresee (an image that cannot be encoded) escape to the caller.
class IProfilePictureSelectorService {
public:
    virtual ~IProfilePictureSelectorService() = default;
    virtual Platform::Async::Task<void> SelectProfilePictureAsync(Platform::Async::CancellationToken cancellation) = 0;
};

}  // namespace Game::Account
