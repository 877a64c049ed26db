#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/EventSystemHandlers.h"
#include "Platform/Ui/Fwd.h"
#include "game/input/api/Cursors/BaseCursorReceiver.h"
#include "game/startup/api/Lifecycle/IApplicationUrlService.h"

namespace Game::UI {

// Links inside a rich text: clicking a link whose id has an entry here opens the entry's
// address, and the pointer over such a link shows the link cursor.
class LinkInteractionHandler : public Game::Input::BaseCursorReceiver,
                               public Platform::Ui::IPointerClickHandler,
                               public Platform::Ui::IPointerMoveHandler {
public:
    struct LinkInfo {
        std::string id;
        std::string url;
    };

    std::vector<LinkInfo> links;

    void Construct(Platform::Di::IObjectResolver& resolver) override;
    // For a resolver-free set-up: the cursor services and the opener.
    void Construct(std::shared_ptr<Game::Startup::CursorConfig> cursorConfig,
                   std::shared_ptr<Game::Input::IGameCursorManager> cursorManager,
                   std::shared_ptr<Game::Startup::IApplicationUrlService> applicationUrlService);

    // The entry of the link under the screen point: none without a label, without a link
    // there, for a blank link id, an id with no entry, or an entry with a blank address.
    std::optional<LinkInfo> GetIntersectingLinkInfo(Platform::Engine::Vector2 pointer) const;

    void OnPointerClick(Platform::Ui::PointerEventData& eventData) override;
    void OnPointerMove(Platform::Ui::PointerEventData& eventData) override;

protected:
    void Awake() override;
    std::shared_ptr<const Game::Startup::CursorConfigMetadata> GetHoveredCursorData() const override {
        return Config() ? Config()->LinksHoverCursor : nullptr;
    }

private:
    // The label on the same object, found when the handler wakes or on first need.
    mutable Platform::Engine::ObjectHandle<Platform::Ui::Label> _text;
    std::shared_ptr<Game::Startup::IApplicationUrlService> _applicationUrlService;
};

}  // namespace Game::UI
