#pragma once

#include <string_view>

namespace Game::Character {

// Who owns a tower base: the single-player controller or the networked one.
class ITowerBaseController {
public:
    virtual ~ITowerBaseController() = default;

    virtual bool IsTowerOwner(std::string_view studentId) const = 0;
};

}  // namespace Game::Character
