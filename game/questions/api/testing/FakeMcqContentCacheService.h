/*
 * Serves question requests from a function the test supplies, with each response ready when the
 * call returns. Without that function a request fails with "no question".
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/questions/api/IMcqContentCacheService.h"

namespace Game::Questions::Testing {

// Hands out what Answer returns for (content type, standard), recording each request.
class FakeMcqContentCacheService final : public IMcqContentCacheService {
public:
    std::vector<std::pair<std::string, std::string>> Requests;
    std::function<ContentResponse(const std::string& contentTypeId, const std::string& platformStandardId)> Answer;

    Platform::Async::Task<ContentResponse> GetContentAsync(std::string contentTypeId, std::string platformStandardId,
                                                           Platform::Async::CancellationToken) override {
        // Logged before answering, so failed requests count too. The ids are copied rather than
        // moved because Answer still reads them below.
        Requests.emplace_back(contentTypeId, platformStandardId);
        return Platform::Async::FromResult(Answer ? Answer(contentTypeId, platformStandardId)
                                                  : ContentResponse::FromError("no question"));
    }
};

}  // namespace Game::Questions::Testing
