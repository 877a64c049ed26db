/*
 * Names the stages of the local character's passage between tower base and world.
 */
#pragma once

namespace Game::World {

enum class PlayerInBaseState { LeavingBase = 0, LeftBase = 1, EnteredBase = 2 };

}  // namespace Game::World
