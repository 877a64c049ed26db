#pragma once

namespace Game::UI {

// What a toast reports; each kind has its own look.
enum class NotificationType : int { Success = 0, Error = 1, Warning = 2, Info = 3 };

// The enumerator's own name ("Success"); "Unknown" outside the four.
const char* ToString(NotificationType type);

}  // namespace Game::UI
