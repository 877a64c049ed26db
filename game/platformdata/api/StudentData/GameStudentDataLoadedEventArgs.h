#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/platformdata/api/LumenspireStack.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/platformdata/api/StudentUser.h"

namespace Game::PlatformData {

// The student's platform data is in place: the student, the friend list as the platform
// sent it (none when it sent none) and the downloaded, post-processed stack. Published once
// per load; the tower, the economy, the shops and analytics take it from here.
class GameStudentDataLoadedEventArgs {
public:
    GameStudentDataLoadedEventArgs(std::shared_ptr<const Game::PlatformData::LumenspireStudent> student,
                                   std::optional<std::vector<Game::PlatformData::StudentUser>> friends,
                                   std::shared_ptr<Game::PlatformData::LumenspireStack> stack)
        : _student(std::move(student)), _friends(std::move(friends)), _stack(std::move(stack)) {}

    const std::shared_ptr<const Game::PlatformData::LumenspireStudent>& LumenspireStudent() const { return _student; }
    const std::optional<std::vector<Game::PlatformData::StudentUser>>& Friends() const { return _friends; }
    const std::shared_ptr<Game::PlatformData::LumenspireStack>& LumenspireStack() const { return _stack; }

private:
    std::shared_ptr<const Game::PlatformData::LumenspireStudent> _student;
    std::optional<std::vector<Game::PlatformData::StudentUser>> _friends;
    std::shared_ptr<Game::PlatformData::LumenspireStack> _stack;
};

}  // namespace Game::PlatformData
