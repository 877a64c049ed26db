/*
 * Turns a captured exception into a type name and a message by rethrowing it locally.
 */
#include "Platform/Log/ExceptionInfo.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Platform::Log {

std::string Demangle(const char* mangledName) {
    int status = 0;
    // The demangler returns a malloc'd buffer, hence std::free as the deleter. On failure the
    // mangled name is returned as it is.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangledName, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangledName);
}

ExceptionInfo ExceptionInfo::From(const std::exception_ptr& exception) {
    if (!exception) return {"null", ""};
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return {Demangle(typeid(e).name()), e.what()};
    } catch (...) {
        return {"unknown", ""};
    }
}

}  // namespace Platform::Log
