#pragma once

#include <cstdint>
#include <vector>

namespace Base::Serialization {

// A byte buffer as the compression and encoding helpers take and return it.
using Bytes = std::vector<std::uint8_t>;

}  // namespace Base::Serialization
