#pragma once

namespace Runtime::Tower {
class TowerBlockGroup;
}

namespace Runtime::Input {

enum class GradeStackInteractionEventType : int { None = 0, Clicked = 1 };

// The block group of one grade was interacted with; the group is borrowed for the publish.
class GradeStackInputEventArgs {
public:
    GradeStackInputEventArgs(GradeStackInteractionEventType type, Runtime::Tower::TowerBlockGroup* gradeStack)
        : _type(type), _gradeStack(gradeStack) {}

    GradeStackInteractionEventType Type() const { return _type; }
    Runtime::Tower::TowerBlockGroup* GradeStack() const { return _gradeStack; }

private:
    GradeStackInteractionEventType _type;
    Runtime::Tower::TowerBlockGroup* _gradeStack;
};

}  // namespace Runtime::Input
