/*
 * Keeps the values as plain strings in a map for the life of the object, with one mutex around
 * each operation; Set and Remove have no way to report failure and return true.
 */
#include "Platform/SecureStore/MemorySecureStore.h"

namespace Platform::SecureStore {

std::optional<std::string> MemorySecureStore::Get(std::string_view name) {
    std::lock_guard lock(_mutex);
    const auto found = _values.find(name);
    if (found == _values.end()) return std::nullopt;
    // The result is copied while the mutex is still held.
    return found->second;
}

bool MemorySecureStore::Set(std::string_view name, std::string_view value) {
    std::lock_guard lock(_mutex);
    _values.insert_or_assign(std::string(name), std::string(value));
    return true;
}

bool MemorySecureStore::Remove(std::string_view name) {
    std::lock_guard lock(_mutex);
    if (const auto found = _values.find(name); found != _values.end()) _values.erase(found);
    return true;
}

}  // namespace Platform::SecureStore
