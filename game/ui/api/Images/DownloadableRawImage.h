#pragma once

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/RawImage.h"
#include "game/ui/api/Images/DownloadableImage.h"

namespace Game::UI {

// The plain variant: the picture goes into a raw image as it is, and the default picture
// is none. The raw image draws only while it has a picture: one without a texture would
// draw as a plain white square, so it stays hidden while the picture loads and after a
// failed download. The dialog icon uses it.
class DownloadableRawImage : public DownloadableImage {
public:
    Platform::Engine::ObjectHandle<Platform::Ui::RawImage> image;

    void SetImage(std::shared_ptr<const Platform::Ui::Texture2D> texture) override {
        Platform::Ui::RawImage* target = image.Get();
        if (!target) return;
        target->SetEnabled(texture != nullptr);
        target->SetTexture(std::move(texture));
    }
    std::shared_ptr<const Platform::Ui::Texture2D> GetDefaultImage() override { return nullptr; }
};

}  // namespace Game::UI
