#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Base::Utils {

// An error that carries a numeric result code, for the places where a rule reads the
// code of a failure (the game-load error screen shows it, the server logs it).
class CodedException : public std::runtime_error {
public:
    CodedException(const std::string& message, int code) : std::runtime_error(message), _code(code) {}
    int Code() const noexcept { return _code; }

private:
    int _code;
};

// The result code of a failure: a CodedException's code; 0 for no failure and for
// every other exception, which carries no code of its own.
int ExceptionCode(const std::exception_ptr& exception);

}  // namespace Base::Utils
