#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Vector2.h"

namespace Game::Minimap {

// What an icon stands for; only players are produced and drawn.
enum class MinimapIconType { None = 0, Player = 1, Tower = 2, Landmark = 3, Enemy = 4, Objective = 5, Other = 6 };

// One thing shown on the minimap. The empty value (all zero, no id) means none.
struct MinimapEntity {
    Game::Minimap::MinimapIconType MinimapIconType = Game::Minimap::MinimapIconType::None;
    // The text form of the player's network object id: its decimal number.
    std::string Id;
    bool IsLocal = false;
    // World x and world z.
    Platform::Engine::Vector2 Position;
    // Heading about the vertical axis in degrees, 0 to 360.
    float Rotation = 0.0f;

    bool IsValid() const;
    friend bool operator==(const MinimapEntity&, const MinimapEntity&) = default;
};

// The players of the session as the minimap shows them.
class IMinimapEntityProvider {
public:
    virtual ~IMinimapEntityProvider() = default;
    // One list reused by every call: valid until the next call. Throws
    // Platform::Net::InvalidOperationException while the state is not live in a session.
    virtual const std::vector<MinimapEntity>& GetPlayersInfo() = 0;
};

// The entries as one log line, which peers write whenever what they show changes:
// "Minimap entries (N): id x z yaw[ local]; ..." with x, z and yaw in whole units.
std::string FormatMinimapEntries(const std::vector<MinimapEntity>& entities);

}  // namespace Game::Minimap
