#pragma once

#include <string>

namespace Runtime::Backend {

// Random (version 4) GUIDs in their 36-character hyphenated lower-case form.
class GuidText {
public:
    static std::string New();
};

}  // namespace Runtime::Backend
