#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/SecureStore/ISecureStore.h"

namespace Platform::SecureStore {

// Keeps the values in this process only: for tests and for runs without a data folder.
class MemorySecureStore final : public ISecureStore {
public:
    std::optional<std::string> Get(std::string_view name) override;
    bool Set(std::string_view name, std::string_view value) override;
    bool Remove(std::string_view name) override;

private:
    std::mutex _mutex;
    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace Platform::SecureStore
