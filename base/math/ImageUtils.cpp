/*
 * Scales by the smaller axis ratio: 100 x 50 in a 50 x 50 box becomes 50 x 25.
 */
#include "base/math/ImageUtils.h"

#include "Platform/Engine/Mathf.h"

namespace Base::Math {

using Platform::Engine::Vector2;

Vector2 ImageUtils::ScaleToFit(Vector2 originalSize, Vector2 maxSize) {
    const float scale = Platform::Engine::Mathf::Min(maxSize.x / originalSize.x, maxSize.y / originalSize.y);
    return originalSize * scale;
}

}  // namespace Base::Math
