#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Ui/Texture2D.h"
#include "base/files/IImageDownloadService.h"
#include "game/platformdata/api/DownloadableImageContext.h"
#include "game/ui/api/Config/UIConfig.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::UI {

// An image widget that shows a picture given as a texture or as an address to download.
// The default picture shows at once; each repaint owns one cancellation source, so the
// answer of a request that a newer repaint, Cancel or the widget's deactivation has
// overtaken is never shown: the newest request wins whatever order the replies come in.
class DownloadableImage : public Game::World::CompositeSubscriberComponent {
public:
    // Fire and forget.
    void Repaint(Game::PlatformData::DownloadableImageContext context);
    // Stops the running repaint; the picture on screen stays.
    void Cancel();

    // Shows the picture (none: an empty image).
    virtual void SetImage(std::shared_ptr<const Platform::Ui::Texture2D> texture) = 0;
    virtual void OnLoadFinish(std::shared_ptr<const Platform::Ui::Texture2D> texture, bool success);
    virtual void OnLoadStart();
    virtual std::shared_ptr<const Platform::Ui::Texture2D> GetDefaultImage() = 0;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }
    // Subscriptions go first (base), then the running repaint is cancelled; enabling
    // again does not repaint.
    void OnDisable() override;

    virtual Platform::Async::Task<void> RepaintInternalAsync(Game::PlatformData::DownloadableImageContext context,
                                                             Platform::Async::CancellationToken cancellationToken);

    const UIConfig* Config() const { return _uiConfig.get(); }

private:
    std::shared_ptr<const UIConfig> _uiConfig;
    std::shared_ptr<Base::Files::IImageDownloadService> _imageDownloadService;
    std::optional<Platform::Async::CancellationTokenSource> _repaintCts;
};

}  // namespace Game::UI
