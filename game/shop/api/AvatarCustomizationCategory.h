/*
 * Numbers the kinds of avatar customization; a zero-initialised value means None.
 */
#pragma once

namespace Game::Shop {

enum class AvatarCustomizationCategory { None = 0, Hair = 1, Glasses = 2, HatOrHelmet = 3, Mask = 4, Backpack = 5 };

}  // namespace Game::Shop
