/*
 * Forward declarations for code that needs only the effect types' names.
 */
#pragma once

namespace Game::Vfx {

class BaseEffect;
class EffectUtils;
struct VFXConfig;

}  // namespace Game::Vfx
