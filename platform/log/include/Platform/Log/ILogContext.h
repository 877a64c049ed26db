#pragma once

#include <string>

namespace Platform::Log {

// Whatever a line is logged "for" (a scene object): the log only needs its name.
class ILogContext {
public:
    virtual ~ILogContext() = default;
    virtual std::string ContextName() const = 0;
};

}  // namespace Platform::Log
