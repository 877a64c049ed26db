#pragma once

#include "Platform/Engine/Vector2.h"

namespace Base::Math {

class ImageUtils {
public:
    // The original size scaled by one factor so that it fits the box and touches it on one
    // axis: it enlarges as well as shrinks.
    static Platform::Engine::Vector2 ScaleToFit(Platform::Engine::Vector2 originalSize,
                                                Platform::Engine::Vector2 maxSize);
};

}  // namespace Base::Math
