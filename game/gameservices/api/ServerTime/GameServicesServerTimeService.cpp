#include "game/gameservices/api/ServerTime/GameServicesServerTimeService.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Log/Debug.h"
#include "base/utils/DateTime.h"
#include "base/utils/DateTimeExtensions.h"

namespace Game::GameServices {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

GameServicesServerTimeService::GameServicesServerTimeService(Platform::Di::IObjectResolver& resolver)
    : _cloudCode(resolver.Resolve<Platform::Services::ICloudCode>()) {}

double GameServicesServerTimeService::Stopwatch() {
    return Platform::Async::PlayerLoop::Require().Clock().RealtimeSinceStartup();
}

// Inputs: the token, the most tries. State: the shared base. Output: the base plus the
// whole seconds since it arrived, or the device's UTC clock after the last failed try or
// a cancellation.
Task<std::int64_t> GameServicesServerTimeService::GetServerTimestampAsync(CancellationToken cancellationToken,
                                                                          int maxRetryCount) {
    int failures = 0;
    for (;;) {
        std::exception_ptr failure;
        try {
            Task<std::int64_t> fetching = GetBaseTimestampAsync(cancellationToken);
            const std::int64_t base = co_await fetching;
            co_return base + static_cast<std::int64_t>(std::trunc(Stopwatch() - _baseArrivedAt));
        } catch (...) {
            failure = std::current_exception();
        }
        if (Platform::Async::IsCancellation(failure)) break;
        Platform::Log::Debug::LogException(failure);
        if (++failures >= maxRetryCount) break;
    }
    co_return Base::Utils::DateTimeExtensions::ToUnixTimestamp(Base::Utils::DateTime::UtcNow());
}

Task<std::int64_t> GameServicesServerTimeService::GetBaseTimestampAsync(CancellationToken cancellationToken) {
    if (!_base || _state == BaseState::Failed) {
        _state = BaseState::Fetching;
        _base = std::make_shared<Completion>();
        InitializeInternalAsync(std::move(cancellationToken), _base).Forget();
    }
    return _base->GetTask();
}

// Inputs: the token of the call that started the fetch. Output: the shared base, or its
// failure (an answer without a whole-number "timestamp" is one) or cancellation.
Task<void> GameServicesServerTimeService::InitializeInternalAsync(CancellationToken cancellationToken,
                                                                  std::shared_ptr<Completion> completion) {
    std::exception_ptr failure;
    std::int64_t timestamp = 0;
    try {
        Task<std::string> calling = _cloudCode->CallEndpointAsync(ServerTimeEndpoint, "{}", cancellationToken);
        const std::string answer = co_await calling;
        cancellationToken.ThrowIfCancellationRequested();
        const nlohmann::json response = nlohmann::json::parse(answer, nullptr, false);
        const auto member = response.is_object() ? response.find("timestamp") : response.end();
        if (response.is_discarded() || member == response.end() || !member->is_number_integer()) {
            throw std::runtime_error("The server time answer has no whole-number \"timestamp\"");
        }
        timestamp = member->get<std::int64_t>();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        _state = BaseState::Failed;
        completion->TrySetException(failure);
        co_return;
    }
    // The stopwatch starts before anyone waiting reads it.
    _baseArrivedAt = Stopwatch();
    _state = BaseState::Known;
    completion->TrySetResult(timestamp);
}

}  // namespace Game::GameServices
