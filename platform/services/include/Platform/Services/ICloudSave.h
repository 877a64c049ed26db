#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Platform::Services {

// The signed-in player's saved text values by key. Keys are compared ordinal and case
// sensitive. Each call is one transaction of the store: a value is written whole or not
// at all, and calls of one backend object reach the store in the order they were made.
// Failures raise ServicesException (NotSignedIn, InvalidArgument, TooLarge,
// KeyLimitExceeded, ServiceUnavailable, ...). A cancelled token abandons the wait: a call
// not yet begun is not made; one already running completes in the store.
class ICloudSave {
public:
    virtual ~ICloudSave() = default;

    virtual Async::Task<void> SaveAsync(std::map<std::string, std::string> values,
                                        Async::CancellationToken cancellation) = 0;
    // The stored values of the keys that exist; absent keys are not in the map.
    virtual Async::Task<std::map<std::string, std::string>> LoadAsync(std::set<std::string> keys,
                                                                      Async::CancellationToken cancellation) = 0;
    // Deleting a key that does not exist raises NotFound.
    virtual Async::Task<void> DeleteAsync(std::string key, Async::CancellationToken cancellation) = 0;
    // Every key of the player, in ordinal order.
    virtual Async::Task<std::vector<std::string>> ListAllKeysAsync(Async::CancellationToken cancellation) = 0;
    virtual Async::Task<void> DeleteAllAsync(Async::CancellationToken cancellation) = 0;
};

}  // namespace Platform::Services
