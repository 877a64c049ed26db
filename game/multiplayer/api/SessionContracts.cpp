/*
 * Supplies two small helpers for the session contracts: fixed names for connection states, and a
 * check that a match id is non-empty, short enough and made only of ASCII letters, digits, hyphens
 * and underscores.
 */
#include <string>

#include "game/multiplayer/api/ConnectionStatusEventArgs.h"
#include "game/multiplayer/api/IMultiplayerSessionServices.h"

namespace Game::Multiplayer {

const char* ToString(ConnectionStatus status) {
    switch (status) {
        case ConnectionStatus::None:
            return "None";
        case ConnectionStatus::Disconnected:
            return "Disconnected";
        case ConnectionStatus::Connecting:
            return "Connecting";
        case ConnectionStatus::Failed:
            return "Failed";
        case ConnectionStatus::Connected:
            return "Connected";
    }
    // Reached only by a value outside the listed states, such as one cast from a number.
    return "Unknown";
}

bool IsValidMatchId(const std::string& matchId, int maxLength) {
    // A negative limit counts as 0 and so refuses every id; cast directly, it would become a huge
    // size.
    if (matchId.empty() || matchId.size() > static_cast<std::size_t>(maxLength < 0 ? 0 : maxLength)) return false;
    for (const char c : matchId) {
        const bool allowed =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!allowed) return false;
    }
    return true;
}

}  // namespace Game::Multiplayer
