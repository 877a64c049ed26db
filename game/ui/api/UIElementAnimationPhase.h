#pragma once

namespace Runtime::UI {

enum class UIElementAnimationPhase { None = 0, Began = 1, Finished = 2 };

}  // namespace Runtime::UI
