#pragma once

#include <stdexcept>
#include <string>

namespace Base::Serialization {

// Compressed or encoded data that cannot be decoded: not Base64, not GZip, truncated or
// larger than the decoder accepts.
class InvalidDataException : public std::runtime_error {
public:
    explicit InvalidDataException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Base::Serialization
