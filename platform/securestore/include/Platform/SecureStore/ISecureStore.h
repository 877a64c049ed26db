#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::SecureStore {

// Protected storage for a few small secrets (passwords, session tokens) under names.
// Values are never logged; names are not secret and may be.
class ISecureStore {
public:
    virtual ~ISecureStore() = default;

    // None when nothing is stored under the name, and for a stored value that cannot be
    // read back (damaged, cut short, sealed with another key): that is logged once.
    virtual std::optional<std::string> Get(std::string_view name) = 0;
    // False, and logged, when the value could not be stored; the old value then stays.
    virtual bool Set(std::string_view name, std::string_view value) = 0;
    // True when nothing is stored under the name afterwards.
    virtual bool Remove(std::string_view name) = 0;
};

}  // namespace Platform::SecureStore
