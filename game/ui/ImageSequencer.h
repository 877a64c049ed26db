#pragma once

#include <memory>
#include <vector>

#include "Platform/Ui/Image.h"
#include "Platform/Ui/Sprite.h"
#include "game/startup/api/Config/ImageSequencerConfig.h"
#include "game/ui/BaseSequencer.h"

namespace Game::UI {

// A flip-book of sprites on a UI image. The configuration gives the rate and names the
// frames' pictures; the content that builds the object loads them into `frames`, in the
// configuration's order.
class ImageSequencer final : public BaseSequencer<Platform::Ui::Image> {
public:
    std::shared_ptr<const Game::Startup::ImageSequencerConfig> config;
    std::vector<std::shared_ptr<Platform::Ui::Sprite>> frames;

protected:
    // Sets the image's sprite only when it differs, so a still frame costs the renderer
    // nothing.
    void UpdateTarget(int frameIndex) override;
    int FrameCount() const override { return static_cast<int>(frames.size()); }
    int FrameRate() const override { return config ? config->FrameRate : 0; }
};

}  // namespace Game::UI
