#pragma once

namespace Game::Tower {

// The level-of-detail group on a block's object, as far as the block reads it: how many
// levels it has. The engine's LOD groups stand behind it.
class ILodLevelSource {
public:
    virtual ~ILodLevelSource() = default;
    virtual int LodCount() const = 0;
};

}  // namespace Game::Tower
