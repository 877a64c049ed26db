#pragma once

#include <exception>
#include <string>

namespace Platform::Log {

// Readable facts about a captured exception, without rethrowing at every call site.
struct ExceptionInfo {
    std::string TypeName;  // demangled dynamic type, "unknown" for non-std exceptions
    std::string Message;   // what(), empty for non-std exceptions

    static ExceptionInfo From(const std::exception_ptr& exception);
};

std::string Demangle(const char* mangledName);

}  // namespace Platform::Log
