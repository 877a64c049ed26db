#pragma once

namespace Platform::Tween {

// What a tween linked to a game object or a component does with it. Either way the
// tween is killed (not completed) when the linked object is destroyed.
enum class LinkBehaviour {
    // Runs whether the object is active or not (a closing popup animates a hidden view).
    KillOnDestroy,
    // Also stands still while the object is inactive in the hierarchy (a component: while
    // it is not active and enabled), and goes on where it stood when it is active again.
    PauseWhileInactive,
};

// How a looping tween begins its next loop: from the start again, or back the way it came.
enum class LoopType {
    Restart,
    Yoyo,
};

// The point of the frame at which a tween advances: after the components' Update, or
// after their LateUpdate (for motion that follows what LateUpdate placed).
enum class UpdateType {
    Normal,
    Late,
};

}  // namespace Platform::Tween
