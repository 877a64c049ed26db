#pragma once

#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Ui/TextureLoader.h"

namespace Platform::Ui {

// A device's photo gallery: its read permission, the gallery's own chooser of one image,
// and its loader. A desktop has none; a phone build registers its own. Main thread only.
class IImageGallery {
public:
    virtual ~IImageGallery() = default;

    // Whether the program may read the gallery's images now.
    virtual bool HasReadImagesPermission() = 0;
    // Asks the user once; ends when the user has answered (HasReadImagesPermission tells
    // the answer).
    virtual Async::Task<void> RequestReadImagesPermissionAsync(Async::CancellationToken token) = 0;
    // Opens the gallery's chooser of one image of the MIME type; ends with the chosen
    // image's path, or an empty one when the user chose nothing.
    virtual Async::Task<std::string> PickImageAsync(std::string title, std::string mimeType,
                                                    Async::CancellationToken token) = 0;
    // The image of the path as a texture, made smaller through
    // TextureLoader::ScaleToFit so that its longer side is at most maxSize pixels; a
    // failure when it cannot be read.
    virtual Async::Task<TextureLoadResult> LoadImageAsync(std::string path, int maxSize,
                                                          Async::CancellationToken token) = 0;
};

}  // namespace Platform::Ui
