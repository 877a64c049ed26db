/*
 * Chooses the platform cursor from three event streams and from direct requests. Setting and
 * game-state events go through ApplyViewModeCursor, which writes the cursor unconditionally, while
 * drag events and outside callers go through TrySetCursor, which a running drag can refuse. Both
 * paths end in SetPlatformCursor, the one place that touches the platform.
 */
#include "game/input/Cursors/GameCursorManager.h"

#include <utility>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "game/input/api/InputEventArgs.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"

namespace Game::Input {

using Game::Startup::CursorConfigMetadata;

GameCursorManager::GameCursorManager(Platform::Di::IObjectResolver& resolver)
    : _gameSettings(resolver.Resolve<Game::Startup::IGameSettings>()),
      _cursorConfig(resolver.Resolve<Game::Startup::CursorConfig>()),
      _platformCursor(resolver.Resolve<Platform::Engine::ICursor>()) {
    auto settings = resolver.Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameSettingChangedEventArgs>>();
    auto states = resolver.Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>();
    auto drags = resolver.Resolve<Platform::Bus::ISubscriber<TowerDragStateChangeEventArgs>>();
    // The callbacks capture this, so the subscriptions must not outlive the manager; they are kept
    // in the bag that Dispose empties.
    _subscriptions.Add(
        settings->Subscribe([this](std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> args,
                                   Platform::Async::CancellationToken) -> Platform::Async::Task<void> {
            if (args && args->ChangedSetting() == Game::Startup::GameSetting::GameViewMode) ApplyViewModeCursor();
            return Platform::Async::CompletedTask();
        }));
    _subscriptions.Add(states->Subscribe([this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs>,
                                                Platform::Async::CancellationToken) -> Platform::Async::Task<void> {
        ApplyViewModeCursor();
        return Platform::Async::CompletedTask();
    }));
    _subscriptions.Add(drags->Subscribe([this](const TowerDragStateChangeEventArgs& args) {
        // The flag has to change before the call: at the end of a drag TrySetCursor gets null,
        // which it would refuse if the flag were still true.
        _isInDragState = args.IsDragging();
        TrySetCursor(args.IsDragging() ? _cursorConfig->TowerDraggingCursor : nullptr);
    }));
}

// Covers an owner that never called Dispose; after one that did, this is a second call on the same
// bag.
GameCursorManager::~GameCursorManager() { Dispose(); }

void GameCursorManager::Dispose() { _subscriptions.Dispose(); }

bool GameCursorManager::TrySetCursor(std::shared_ptr<const CursorConfigMetadata> cursor) {
    // Compares pointers, so during a drag even a separate object with the same texture is refused,
    // and so is null.
    if (_isInDragState && cursor != _cursorConfig->TowerDraggingCursor) return false;
    // Null asks for the default cursor. The result is true even when there is no platform cursor
    // to set.
    SetPlatformCursor(cursor ? cursor : _cursorConfig->DefaultCursor);
    return true;
}

// Applied as it is: a change of mode or of state is not held back by a drag.
void GameCursorManager::ApplyViewModeCursor() {
    const bool roaming = _gameSettings->GameViewMode() == Game::Startup::GameViewMode::Roaming;
    SetPlatformCursor(roaming ? _cursorConfig->RoamingModeCursor : _cursorConfig->DefaultCursor);
}

void GameCursorManager::SetPlatformCursor(const std::shared_ptr<const CursorConfigMetadata>& cursor) {
    if (!_platformCursor) return;
    // Reached when the configuration has no entry for the chosen cursor.
    if (!cursor) {
        _platformCursor->SetCursor("", {0.0f, 0.0f}, Platform::Engine::CursorMode::Auto);
        return;
    }
    _platformCursor->SetCursor(cursor->Texture, cursor->Hotspot, Platform::Engine::CursorMode::Auto);
}

}  // namespace Game::Input
