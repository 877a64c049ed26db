#pragma once

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/RawImage.h"
#include "presentation/UI/Images/DownloadableImage.h"

namespace Runtime::UI {

// The plain variant: the picture goes into a raw image as it is, and the default picture
// is none (an empty image) until it arrives. The dialog icon uses it.
class DownloadableRawImage : public DownloadableImage {
public:
    Platform::Engine::ObjectHandle<Platform::Ui::RawImage> image;

    void SetImage(std::shared_ptr<const Platform::Ui::Texture2D> texture) override {
        if (Platform::Ui::RawImage* target = image.Get()) target->SetTexture(std::move(texture));
    }
    std::shared_ptr<const Platform::Ui::Texture2D> GetDefaultImage() override { return nullptr; }
};

}  // namespace Runtime::UI
