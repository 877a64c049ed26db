#pragma once

#include "game/input/api/BlockInteractionEventType.h"
#include "game/tower/api/Fwd.h"

namespace Game::Input {

// A block was hovered, left or clicked; a LeftClicked without a block is a click on empty
// world. The block is borrowed for the publish: a handler that keeps it past the call
// must hold its own reference to the block's object.
class BlockInputEventArgs {
public:
    BlockInputEventArgs(BlockInteractionEventType type, Game::Tower::TowerBlock* block, bool triggerCameraFocus)
        : _type(type), _block(block), _triggerCameraFocus(triggerCameraFocus) {}

    BlockInteractionEventType Type() const { return _type; }
    // Null for a click on empty world.
    Game::Tower::TowerBlock* Block() const { return _block; }
    bool TriggerCameraFocus() const { return _triggerCameraFocus; }

private:
    BlockInteractionEventType _type;
    Game::Tower::TowerBlock* _block;
    bool _triggerCameraFocus;
};

}  // namespace Game::Input
