#pragma once

#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "base/results/APIResponse.h"
#include "game/questions/api/GeneratedContent.h"

namespace Game::Questions {

using ContentResponse = Base::Results::APIResponse<std::shared_ptr<const GeneratedContent>>;

// Questions fetched ahead for the recommended standards.
class IMcqContentCacheService {
public:
    virtual ~IMcqContentCacheService() = default;

    // One question of the standard: the oldest cached one, else fetched now.
    virtual Platform::Async::Task<ContentResponse> GetContentAsync(
        std::string contentTypeId, std::string platformStandardId,
        Platform::Async::CancellationToken cancellationToken) = 0;
};

}  // namespace Game::Questions
