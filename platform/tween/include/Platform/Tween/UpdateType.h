#pragma once

namespace Platform::Tween {

// The point of the frame at which a tween advances: after the components' Update, or
// after their LateUpdate (for motion that follows what LateUpdate placed).
enum class UpdateType {
    Normal,
    Late,
};

}  // namespace Platform::Tween
