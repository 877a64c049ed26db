/*
 * Picks one image from the device gallery as a chain of awaited steps: permission, choice, load.
 * PickImageAsync hands its token to Pick, which passes it to each gallery call and turns the
 * outcome into an ImagePickResponse, exceptions included. LoadImageAsync logs why a load failed,
 * and Pick reports the failure to the caller.
 */
#include "game/account/Pictures/MobileImagePicker.h"

#include <exception>
#include <utility>

#include "Platform/Log/Debug.h"

namespace Game::Account {

namespace {

// Empty text and text of nothing but whitespace both count as blank.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

MobileImagePicker::MobileImagePicker(Platform::Di::IObjectResolver& resolver)
    : MobileImagePicker(resolver.Resolve<Platform::Ui::IImageGallery>()) {}

MobileImagePicker::MobileImagePicker(std::shared_ptr<Platform::Ui::IImageGallery> gallery)
    : _gallery(std::move(gallery)) {}

Platform::Async::Task<std::optional<ImagePickResponse>> MobileImagePicker::PickImageAsync(
    std::string, std::string, std::vector<ExtensionFilter>, bool, Platform::Async::CancellationToken token) {
    // Of the arguments only the token is passed on.
    return Pick(std::move(token));
}

// Permission (asked for once), the gallery's choice, then its load; every error on the
// way, a cancellation among them, becomes the response.
Platform::Async::Task<std::optional<ImagePickResponse>> MobileImagePicker::Pick(
    Platform::Async::CancellationToken token) {
    try {
        if (!_gallery->HasReadImagesPermission()) {
            Platform::Async::Task<void> asking = _gallery->RequestReadImagesPermissionAsync(token);
            co_await asking;
            // The request's task carries no result, so the permission is read again to learn the
            // answer.
            if (!_gallery->HasReadImagesPermission())
                co_return ImagePickResponse::FromError("Permission not granted to access the gallery.");
        }
        Platform::Async::Task<std::string> choosing = _gallery->PickImageAsync("", "image/*", token);
        const std::string path = co_await choosing;
        // A blank path means that nothing was chosen; it is reported as an error, not as a
        // cancellation.
        if (IsBlank(path)) co_return ImagePickResponse::FromError("No image selected.");
        Platform::Async::Task<std::shared_ptr<const Platform::Ui::Texture2D>> loading =
            LoadImageAsync(path, token, MaxSize);
        std::shared_ptr<const Platform::Ui::Texture2D> texture = co_await loading;
        // Tested before the texture, so a load that was cancelled and left no texture is reported
        // as cancelled and not as failed.
        if (token.IsCancellationRequested()) co_return ImagePickResponse::FromCancelled();
        if (!texture) co_return ImagePickResponse::FromError("Failed to load image.");
        co_return ImagePickResponse::FromResult(std::move(texture));
    } catch (...) {
        co_return ImagePickResponse::FromException(std::current_exception());
    }
}

Platform::Async::Task<std::shared_ptr<const Platform::Ui::Texture2D>> MobileImagePicker::LoadImageAsync(
    std::string path, Platform::Async::CancellationToken token, int maxSize) {
    Platform::Async::Task<Platform::Ui::TextureLoadResult> loading =
        _gallery->LoadImageAsync(std::move(path), maxSize, std::move(token));
    Platform::Ui::TextureLoadResult loaded = co_await loading;
    // A failed load is logged here but not thrown; the caller learns of it from the returned
    // pointer, which Pick tests for null.
    if (!loaded.Ok()) Platform::Log::Debug::LogWarning("The gallery's image could not be loaded: " + loaded.Error);
    co_return loaded.Loaded;
}

}  // namespace Game::Account
