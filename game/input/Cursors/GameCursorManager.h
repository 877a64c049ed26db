#pragma once

#include <memory>

#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/ICursor.h"
#include "game/input/api/Cursors/IGameCursorManager.h"
#include "game/startup/api/Config/CursorConfig.h"
#include "game/startup/api/Settings/IGameSettings.h"

namespace Game::Input {

// The mouse cursor: the view mode's cursor after each change of the mode or of the game
// state, the hover cursors of receivers, and the dragging cursor for the whole of a tower
// drag (nothing else may replace it meanwhile). Cursors are told apart by identity.
class GameCursorManager final : public IGameCursorManager, public Platform::Di::IDisposable {
public:
    // Resolves the settings, the cursor configuration and the platform cursor, and
    // subscribes to the settings, the game state and the tower drag.
    explicit GameCursorManager(Platform::Di::IObjectResolver& resolver);
    ~GameCursorManager() override;

    bool TrySetCursor(std::shared_ptr<const Game::Startup::CursorConfigMetadata> cursor) override;
    void Dispose() override;

    bool IsInDragState() const { return _isInDragState; }

private:
    void ApplyViewModeCursor();
    void SetPlatformCursor(const std::shared_ptr<const Game::Startup::CursorConfigMetadata>& cursor);

    std::shared_ptr<Game::Startup::IGameSettings> _gameSettings;
    std::shared_ptr<Game::Startup::CursorConfig> _cursorConfig;
    std::shared_ptr<Platform::Engine::ICursor> _platformCursor;
    Platform::Bus::SubscriptionBag _subscriptions;
    bool _isInDragState = false;
};

}  // namespace Game::Input
