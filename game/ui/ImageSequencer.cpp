/*
 * Puts the sprite of a given frame on the target image; the index must lie within the frames.
 */
#include "game/ui/ImageSequencer.h"

namespace Game::UI {

void ImageSequencer::UpdateTarget(int frameIndex) {
    Platform::Ui::Image* image = target.Get();
    if (!image) return;
    const std::shared_ptr<Platform::Ui::Sprite>& sprite = frames[static_cast<std::size_t>(frameIndex)];
    if (image->GetSprite() != sprite) image->SetSprite(sprite);
}

}  // namespace Game::UI
