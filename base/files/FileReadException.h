#pragma once

#include <stdexcept>
#include <string>

namespace Base::Files {

// A file that could not be read; the message names the file and the cause.
class FileReadException : public std::runtime_error {
public:
    explicit FileReadException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Base::Files
