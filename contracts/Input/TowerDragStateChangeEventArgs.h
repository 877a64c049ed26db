#pragma once

namespace Runtime::Input {

// A tower drag started (true) or ended (false); published by the tower input.
struct TowerDragStateChangeEventArgs {
    bool IsDragging = false;
};

}  // namespace Runtime::Input
