#pragma once

#include "Platform/Engine/Fwd.h"
#include "Platform/Ui/Fwd.h"

namespace Game::Multiplayer {

// The multiplayer share of the UI scene: the connection status screen, which shows its
// notices and the loading popup through the scene's services, and the player count on
// the HUD, a pill under the counters at the top right, hidden until the server first
// reports its players.
class ConnectionStatusContent {
public:
    // The HUD's player count: the pill's path under the canvas.
    static constexpr const char* PlayerCountPath = "HUD/PlayerCount";
    // Said before the count on the pill.
    static constexpr const char* PlayerCountPrefix = "Players: ";

    // Under the canvas, the HUD built already (its root "HUD" holds the pill); returns the
    // object whose components take injection.
    static Platform::Engine::GameObject& BuildConnectionStatus(Platform::Ui::RectTransform& canvas);
};

}  // namespace Game::Multiplayer
