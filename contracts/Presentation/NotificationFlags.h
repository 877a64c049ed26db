#pragma once

namespace Runtime::Presentation {

// How a notification toast behaves; All is both.
enum class NotificationFlags : int { None = 0, ShowDismissButton = 2, AutoDismiss = 4, All = 6 };

}  // namespace Runtime::Presentation
