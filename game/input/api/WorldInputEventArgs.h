#pragma once

namespace Game::Input {

enum class WorldInputEventType : int { LeftClicked = 0 };

// A click on empty world (no UI and no block under the pointer).
class WorldInputEventArgs {
public:
    explicit WorldInputEventArgs(WorldInputEventType type) : _type(type) {}

    WorldInputEventType Type() const { return _type; }

private:
    WorldInputEventType _type;
};

}  // namespace Game::Input
