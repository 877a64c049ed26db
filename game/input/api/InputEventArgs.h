#pragma once

#include "game/input/api/IInputPauser.h"
#include "game/tower/api/Fwd.h"

namespace Game::Input {

enum class BlockInteractionEventType : int { Hovered = 0, UnHovered = 1, LeftClicked = 2 };

// A block was hovered, left or clicked; a LeftClicked without a block is a click on empty
// world. The block is borrowed for the publish: a handler that keeps it past the call
// must hold its own reference to the block's object.
class BlockInputEventArgs {
public:
    BlockInputEventArgs(BlockInteractionEventType type, Game::Tower::TowerBlock* block, bool triggerCameraFocus)
        : _type(type), _block(block), _triggerCameraFocus(triggerCameraFocus) {}

    BlockInteractionEventType Type() const { return _type; }
    // Null for a click on empty world.
    Game::Tower::TowerBlock* Block() const { return _block; }
    bool TriggerCameraFocus() const { return _triggerCameraFocus; }

private:
    BlockInteractionEventType _type;
    Game::Tower::TowerBlock* _block;
    bool _triggerCameraFocus;
};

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

enum class WorldInputEventType : int { LeftClicked = 0 };

// A click on empty world (no UI and no block under the pointer).
class WorldInputEventArgs {
public:
    explicit WorldInputEventArgs(WorldInputEventType type) : _type(type) {}

    WorldInputEventType Type() const { return _type; }

private:
    WorldInputEventType _type;
};

// A drag of the tower view started (true) or ended (false).
class TowerDragStateChangeEventArgs {
public:
    explicit TowerDragStateChangeEventArgs(bool isDragging) : _isDragging(isDragging) {}

    bool IsDragging() const { return _isDragging; }

private:
    bool _isDragging;
};

// Published by the input manager after every pauser change, also when the paused state
// stayed the same: Pause is IsInputPaused after the change.
class InputPauseEventArgs {
public:
    explicit InputPauseEventArgs(bool pause) : _pause(pause) {}

    bool Pause() const { return _pause; }
    void SetPause(bool pause) { _pause = pause; }

private:
    bool _pause;
};

// A pauser's wish may have changed: the input manager asks it again. Published
// synchronously, so the pauser is alive for every handler; a message without one is
// ignored.
class InputPauserChangedEventArgs {
public:
    explicit InputPauserChangedEventArgs(IInputPauser* pauser) : _pauser(pauser) {}

    IInputPauser* Pauser() const { return _pauser; }

private:
    IInputPauser* _pauser;
};

// Whether on-screen controls drive the character (Enabled) and whether they are shown
// (Visible). The input manager produces None, Enabled and Enabled | Visible only.
enum class MobileInputState : int { None = 0, Enabled = 1, Visible = 2 };

constexpr MobileInputState operator|(MobileInputState a, MobileInputState b) {
    return static_cast<MobileInputState>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr MobileInputState operator&(MobileInputState a, MobileInputState b) {
    return static_cast<MobileInputState>(static_cast<int>(a) & static_cast<int>(b));
}

constexpr bool HasFlag(MobileInputState state, MobileInputState flag) { return (state & flag) == flag; }

// Published by the input manager each time it works the mobile input state out, changed
// or not, so a listener that came late still hears the current state at the next turn.
class MobileInputStateChangedEventArgs {
public:
    explicit MobileInputStateChangedEventArgs(MobileInputState state) : _state(state) {}

    MobileInputState State() const { return _state; }

private:
    MobileInputState _state;
};

}  // namespace Game::Input
