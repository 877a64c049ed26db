#pragma once

#include <Recast.h>

#include <string>

namespace Platform::Navigation {

// Recast's build context, keeping the last error it reported for the build's result.
class RecastLog final : public rcContext {
public:
    RecastLog() : rcContext(true) {}
    const std::string& LastError() const { return _lastError; }

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_ERROR) _lastError.assign(message, static_cast<std::size_t>(length));
    }

private:
    std::string _lastError;
};

}  // namespace Platform::Navigation
