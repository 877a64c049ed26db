#pragma once

#include <string>

namespace Game::PlatformData {

// Kept for the shape of the content; no service reads or writes it.
struct MasteryExternalObjectives {
    std::string name;
};

}  // namespace Game::PlatformData
