#pragma once

#include <memory>

#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/RectTransform.h"
#include "game/ui/api/Images/DownloadableImage.h"

namespace Game::Shop {

// A prize's picture in the grid: hidden while it downloads, the shop's placeholder when it
// fails (hidden when there is none), and, where the configuration asks, fitted into its
// frame with its shape kept.
class StoreItemImage : public Game::UI::DownloadableImage {
public:
    Platform::Ui::RectTransform* containerRect = nullptr;
    Platform::Ui::RectTransform* selfRect = nullptr;
    Platform::Ui::RawImage* imageComponent = nullptr;

    void SetImage(std::shared_ptr<const Platform::Ui::Texture2D> texture) override;
    void OnLoadFinish(std::shared_ptr<const Platform::Ui::Texture2D> texture, bool success) override;
    void OnLoadStart() override;
    std::shared_ptr<const Platform::Ui::Texture2D> GetDefaultImage() override;

private:
    void FitIntoContainer(const Platform::Ui::Texture2D& texture);
};

}  // namespace Game::Shop
