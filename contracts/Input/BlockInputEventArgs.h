#pragma once

namespace Runtime::Tower {
class TowerBlock;
}

namespace Runtime::Input {

enum class BlockInteractionEventType {
    Hovered = 0,
    UnHovered = 1,
    LeftClicked = 2,
};

// The pointer met a tower block. A LeftClicked without a block is a click on empty
// world. The block is borrowed for the publication.
struct BlockInputEventArgs {
    BlockInteractionEventType Type = BlockInteractionEventType::Hovered;
    Runtime::Tower::TowerBlock* Block = nullptr;
    bool TriggerCameraFocus = false;
};

}  // namespace Runtime::Input
