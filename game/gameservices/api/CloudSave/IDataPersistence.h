#pragma once

#include <map>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Game::GameServices {

// A remote store of text values by key: the signed-in player's cloud save. Keys and
// values are opaque to it. Every failure reaches the caller as the task's exception
// (a cancellation as OperationCanceledException), so a caller can tell a missing record
// from an unreadable one and a stored record from a lost write.
class IDataPersistence {
public:
    virtual ~IDataPersistence() = default;

    virtual Platform::Async::Task<void> SaveDataAsync(std::string key, std::string data,
                                                      Platform::Async::CancellationToken cancellationToken) = 0;
    // Every value of `values` in one transaction: all of them are stored, or none is.
    // Each key is written once, in the map's order, and after every earlier write or
    // delete of it. A batch refused as a whole for what it carries (IsRefusedAsAWhole)
    // may still go out value by value.
    virtual Platform::Async::Task<void> SaveDataBatchAsync(std::map<std::string, std::string> values,
                                                           Platform::Async::CancellationToken cancellationToken) = 0;
    // The stored value, or defaultValue when the key holds none.
    virtual Platform::Async::Task<std::string> LoadDataAsync(std::string key, std::string defaultValue,
                                                             Platform::Async::CancellationToken cancellationToken) = 0;
    // Deleting a key that holds nothing succeeds.
    virtual Platform::Async::Task<void> DeleteDataAsync(std::string key,
                                                        Platform::Async::CancellationToken cancellationToken) = 0;
    virtual Platform::Async::Task<bool> HasKeyAsync(std::string key,
                                                    Platform::Async::CancellationToken cancellationToken) = 0;
    virtual Platform::Async::Task<void> DeleteAllAsync(Platform::Async::CancellationToken cancellationToken) = 0;
};

}  // namespace Game::GameServices
