#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Platform::Ui {
class Texture2D;
}

namespace Game::PlatformData {

// An image to show: an address still to download or an image already in memory. Local
// only, never sent.
class DownloadableImageContext {
public:
    DownloadableImageContext() = default;
    DownloadableImageContext(std::optional<std::string> url, std::shared_ptr<const Platform::Ui::Texture2D> texture)
        : Url(std::move(url)), Texture(std::move(texture)) {}

    static DownloadableImageContext FromUrl(std::string url) {
        return DownloadableImageContext(std::move(url), nullptr);
    }
    static DownloadableImageContext FromTexture(std::shared_ptr<const Platform::Ui::Texture2D> texture) {
        return DownloadableImageContext(std::nullopt, std::move(texture));
    }

    std::optional<std::string> Url;
    std::shared_ptr<const Platform::Ui::Texture2D> Texture;
};

}  // namespace Game::PlatformData
