#pragma once

#include <string>

namespace Runtime::Backend {

// Kept for the shape of the content; no service reads or writes it.
struct MasteryExternalObjectives {
    std::string name;
};

}  // namespace Runtime::Backend
