/*
 * Tells whether an animation has begun or finished, or neither.
 */
#pragma once

namespace Game::UI {

enum class UIElementAnimationPhase { None = 0, Began = 1, Finished = 2 };

}  // namespace Game::UI
