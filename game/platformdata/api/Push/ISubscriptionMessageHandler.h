#pragma once

#include <memory>

#include "Platform/Async/Task.h"
#include "game/platformdata/api/LearningAppMessage.h"

namespace Game::PlatformData {

// Takes pushed platform messages of the kinds it wants. Both calls are made on the main
// thread, in the frame after the message arrived at the earliest.
class ISubscriptionMessageHandler {
public:
    virtual ~ISubscriptionMessageHandler() = default;
    virtual bool ShouldHandle(const Game::PlatformData::LearningAppMessage& message) = 0;
    // Its failure, now or later, is logged by the dispatcher; it holds up nothing.
    virtual Platform::Async::Task<void> HandleAsync(
        std::shared_ptr<const Game::PlatformData::LearningAppMessage> message) = 0;
};

}  // namespace Game::PlatformData
