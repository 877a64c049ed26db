#include "game/shop/StoreItemImage.h"

#include <algorithm>
#include <utility>

namespace Game::Shop {

void StoreItemImage::OnLoadStart() {
    // An empty frame reads better than the placeholder flashing before every picture.
    if (imageComponent) imageComponent->SetEnabled(false);
}

void StoreItemImage::OnLoadFinish(std::shared_ptr<const Platform::Ui::Texture2D> texture, bool success) {
    if (imageComponent) imageComponent->SetEnabled(true);
    DownloadableImage::OnLoadFinish(std::move(texture), success);
}

std::shared_ptr<const Platform::Ui::Texture2D> StoreItemImage::GetDefaultImage() {
    return Config() ? Config()->NoStoreItemPictureImage.Texture : nullptr;
}

void StoreItemImage::SetImage(std::shared_ptr<const Platform::Ui::Texture2D> texture) {
    if (texture && Config() && Config()->ShopItemIconsPreserveAspectRatio) FitIntoContainer(*texture);
    if (!imageComponent) return;
    // Without a picture (none downloaded and no placeholder configured) the frame stays
    // empty: an image with no texture would draw as a plain white square.
    if (!texture) imageComponent->SetEnabled(false);
    imageComponent->SetTexture(std::move(texture));
}

void StoreItemImage::FitIntoContainer(const Platform::Ui::Texture2D& texture) {
    // A texture of no size has no shape to keep.
    if (!containerRect || !selfRect || texture.GetWidth() <= 0 || texture.GetHeight() <= 0) return;
    const Platform::Engine::Vector2 container = containerRect->GetSize();
    const float width = static_cast<float>(texture.GetWidth());
    const float height = static_cast<float>(texture.GetHeight());
    const float scale = std::min(container.x / width, container.y / height);
    const Platform::Engine::Vector2 centre{0.5f, 0.5f};
    selfRect->SetPivot(centre);
    selfRect->SetAnchorMin(centre);
    selfRect->SetAnchorMax(centre);
    selfRect->SetSizeDelta({width * scale, height * scale});
}

}  // namespace Game::Shop
