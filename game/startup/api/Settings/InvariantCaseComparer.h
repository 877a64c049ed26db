#pragma once

#include <string_view>

namespace Game::Startup {

// Equality of UTF-8 texts ignoring letter case the way the invariant culture maps it:
// one letter to one letter (Latin, Greek, Cyrillic, Vietnamese and full-width Latin),
// accents kept, so "École" equals "éCOLE" but not "Ecole". Bytes that are not valid
// UTF-8 only equal the same bytes.
class InvariantCaseComparer {
public:
    static bool Equals(std::string_view first, std::string_view second);
};

}  // namespace Game::Startup
