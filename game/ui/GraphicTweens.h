#pragma once

#include <memory>

#include "Platform/Tween/TweenManager.h"
#include "Platform/Tween/Tweener.h"
#include "Platform/Ui/Graphic.h"

namespace Game::UI {

// Tweens of a graphic's colour on a tween manager.
class GraphicTweens {
public:
    // The graphic's alpha from where it stands to `endValue`, its colour kept. Linked to
    // the graphic, so it dies with it; it reads and writes nothing once the graphic is gone.
    static std::shared_ptr<Platform::Tween::Tweener<float>> Fade(Platform::Tween::TweenManager& tweens,
                                                                 Platform::Ui::Graphic& graphic, float endValue,
                                                                 float duration);
};

}  // namespace Game::UI
