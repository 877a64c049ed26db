#pragma once

namespace Game::Input {

// A drag of the tower view started (true) or ended (false).
class TowerDragStateChangeEventArgs {
public:
    explicit TowerDragStateChangeEventArgs(bool isDragging) : _isDragging(isDragging) {}

    bool IsDragging() const { return _isDragging; }

private:
    bool _isDragging;
};

}  // namespace Game::Input
