#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/Component.h"
#include "game/character/api/ITowerBaseController.h"

namespace Game::Character::Testing {

// A tower base's owner as the test names it: the one student given, or nobody.
class FakeTowerBaseController final : public Platform::Engine::Component, public Game::Character::ITowerBaseController {
public:
    std::string ownerStudentId;

    bool IsTowerOwner(std::string_view studentId) const override {
        return !ownerStudentId.empty() && studentId == ownerStudentId;
    }
};

}  // namespace Game::Character::Testing
