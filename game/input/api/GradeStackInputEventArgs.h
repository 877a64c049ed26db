#pragma once

#include "game/tower/api/Fwd.h"

namespace Game::Input {

enum class GradeStackInteractionEventType : int { None = 0, Clicked = 1 };

// The block group of one grade was interacted with; the group is borrowed for the publish.
class GradeStackInputEventArgs {
public:
    GradeStackInputEventArgs(GradeStackInteractionEventType type, Game::Tower::TowerBlockGroup* gradeStack)
        : _type(type), _gradeStack(gradeStack) {}

    GradeStackInteractionEventType Type() const { return _type; }
    Game::Tower::TowerBlockGroup* GradeStack() const { return _gradeStack; }

private:
    GradeStackInteractionEventType _type;
    Game::Tower::TowerBlockGroup* _gradeStack;
};

}  // namespace Game::Input
