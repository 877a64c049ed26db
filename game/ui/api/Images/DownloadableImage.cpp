/*
 * Each Repaint cancels the one before it, shows the default picture and starts work under a fresh
 * token. A texture already in the context is shown directly; otherwise the download service is
 * asked, and its callback ends in OnLoadFinish unless the token was cancelled or the widget is
 * gone.
 */
#include "game/ui/api/Images/DownloadableImage.h"

#include <stdexcept>
#include <utility>

#include "Platform/Engine/ObjectHandle.h"

namespace Game::UI {

void DownloadableImage::OnConstruct() {
    _uiConfig = Resolver().Resolve<UIConfig>();
    _imageDownloadService = Resolver().Resolve<Base::Files::IImageDownloadService>();
}

void DownloadableImage::Repaint(Game::PlatformData::DownloadableImageContext context) {
    Cancel();
    // Ends with the widget too: a download still running when it is destroyed must not
    // answer into it.
    _repaintCts.emplace(
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource({GetDestroyCancellationToken()}));
    // The default goes up before the work starts: a context that carries a texture may set it
    // within the next call, and the default would then cover it.
    OnLoadStart();
    RepaintInternalAsync(std::move(context), _repaintCts->Token()).Forget();
}

void DownloadableImage::Cancel() {
    if (!_repaintCts) return;
    // The callback keeps its own copy of the token and still sees the cancellation after the
    // source is dropped.
    _repaintCts->Cancel();
    _repaintCts.reset();
}

void DownloadableImage::OnLoadStart() { SetImage(GetDefaultImage()); }

void DownloadableImage::OnLoadFinish(std::shared_ptr<const Platform::Ui::Texture2D> texture, bool success) {
    SetImage(success ? std::move(texture) : GetDefaultImage());
}

void DownloadableImage::OnDisable() {
    CompositeSubscriberComponent::OnDisable();
    Cancel();
}

Platform::Async::Task<void> DownloadableImage::RepaintInternalAsync(
    Game::PlatformData::DownloadableImageContext context, Platform::Async::CancellationToken cancellationToken) {
    if (context.Texture) {
        SetImage(context.Texture);
        co_return;
    }
    // Only the download path needs the service, so a context with a texture gets by without it.
    if (!_imageDownloadService) throw std::logic_error("DownloadableImage: repainted before it was injected");
    Platform::Engine::ObjectHandle<DownloadableImage> self(this);
    _imageDownloadService->DownloadImage(
        context.Url.value_or(""), cancellationToken,
        [self, cancellationToken](std::shared_ptr<const Platform::Ui::Texture2D> texture, bool success) {
            DownloadableImage* image = self.Get();
            // A live widget is not enough: it may already be working on a newer request.
            if (!image || cancellationToken.IsCancellationRequested()) return;
            image->OnLoadFinish(std::move(texture), success);
        });
}

}  // namespace Game::UI
