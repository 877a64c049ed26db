#pragma once

#include <memory>
#include <string>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Ui/IImageGallery.h"
#include "game/account/api/IImagePicker.h"

namespace Game::Account {

// The phone's picker: one image of the device gallery, loaded by the gallery at most
// MaxSize pixels on its longer side. The title, directory, filters and multiSelect of a
// pick are not used: the gallery offers every image ("image/*").
class MobileImagePicker final : public IImagePicker {
public:
    static constexpr int MaxSize = 1024;

    // Resolves the platform's IImageGallery.
    explicit MobileImagePicker(Platform::Di::IObjectResolver& resolver);
    explicit MobileImagePicker(std::shared_ptr<Platform::Ui::IImageGallery> gallery);

    Platform::Async::Task<std::optional<ImagePickResponse>> PickImageAsync(
        std::string title, std::string directory, std::vector<ExtensionFilter> extensions, bool multiSelect,
        Platform::Async::CancellationToken token) override;

    // The gallery's texture of the path, at most maxSize pixels on its longer side; none
    // when it cannot be loaded (the reason is logged).
    Platform::Async::Task<std::shared_ptr<const Platform::Ui::Texture2D>> LoadImageAsync(
        std::string path, Platform::Async::CancellationToken token, int maxSize);

private:
    Platform::Async::Task<std::optional<ImagePickResponse>> Pick(Platform::Async::CancellationToken token);

    std::shared_ptr<Platform::Ui::IImageGallery> _gallery;
};

}  // namespace Game::Account
