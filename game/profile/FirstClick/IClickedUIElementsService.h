#pragma once

#include <optional>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Game::Profile {

// Which UI elements the signed-in student has clicked at least once, kept in the
// student's saved profile so markers for new students go away for good.
class IClickedUIElementsService {
public:
    virtual ~IClickedUIElementsService() = default;
    // Whether the element was clicked before; none when the record could not be read
    // (logged), so a caller leaves its markers as they were. Cancellation raises.
    virtual Platform::Async::Task<std::optional<bool>> IsClickedAsync(std::string elementId,
                                                                      Platform::Async::CancellationToken token) = 0;
    // Adds the element to the record and writes it, forced. False (logged) for a blank
    // id, a read that failed or a write that did not reach storage.
    virtual Platform::Async::Task<bool> RecordClickAsync(std::string elementId,
                                                         Platform::Async::CancellationToken token) = 0;
};

}  // namespace Game::Profile
