#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Ui/Texture2D.h"
#include "base/files/IImageDownloadService.h"

namespace Base::Files::Testing {

inline std::shared_ptr<const Platform::Ui::Texture2D> TestPicture(const std::string& name, int width, int height) {
    return std::make_shared<Platform::Ui::Texture2D>(
        name, width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 255));
}

// The picture service as the widgets see it: cached addresses answer at once, the
// others wait until the test answers them, in any order, and cancelled ones (as the
// real service does) are never answered.
class FakeImageDownloadService final : public Base::Files::IImageDownloadService {
public:
    struct Pending {
        std::string url;
        Platform::Async::CancellationToken token;
        Base::Files::DownloadedImageCallback callback;
    };

    bool TryGetCachedImage(const std::string& url, std::shared_ptr<const Platform::Ui::Texture2D>& image) override {
        const auto found = cache.find(url);
        if (found == cache.end()) return false;
        image = found->second;
        return true;
    }
    void UpdateCacheImage(const std::string& url, std::shared_ptr<const Platform::Ui::Texture2D> value) override {
        cache[url] = std::move(value);
    }
    void DownloadImage(std::string url, Platform::Async::CancellationToken cancellationToken,
                       Base::Files::DownloadedImageCallback callback) override {
        requested.push_back(url);
        if (url.find_first_not_of(" \t") == std::string::npos) return;
        if (const auto found = cache.find(url); found != cache.end()) {
            callback(found->second, true);
            return;
        }
        pending.push_back({std::move(url), std::move(cancellationToken), std::move(callback)});
    }

    // Answers the oldest waiting request for the address; false when there is none.
    bool Answer(const std::string& url, std::shared_ptr<const Platform::Ui::Texture2D> texture, bool success = true) {
        for (auto it = pending.begin(); it != pending.end(); ++it) {
            if (it->url != url) continue;
            Pending request = std::move(*it);
            pending.erase(it);
            if (!request.token.IsCancellationRequested()) request.callback(std::move(texture), success);
            return true;
        }
        return false;
    }

    std::map<std::string, std::shared_ptr<const Platform::Ui::Texture2D>> cache;
    std::vector<Pending> pending;
    std::vector<std::string> requested;
};

}  // namespace Base::Files::Testing
