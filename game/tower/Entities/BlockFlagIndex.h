#pragma once

#include <algorithm>
#include <vector>

#include "game/tower/api/TowerEnums.h"

namespace Game::Tower {

class TowerBlock;

// The blocks of one tower that carry the flags that pointer input moves (Selected,
// Hovered). Input and selection touch only these, so a click or a hover costs the same
// however many blocks stand in the world.
//   inputs: every flag change of the tower's blocks (TowerBlock::SetState), and the
//           block's leaving the tower (released, repainted for another, destroyed);
//   state:  the selected and the hovered blocks, each listed once, in the order they
//           took the flag;
//   output: the lists, read by the tower's input handling.
class BlockFlagIndex {
public:
    void Update(TowerBlock* block, BlockState state) {
        Keep(_selected, block, Base::Utils::HasFlag(state, BlockState::Selected));
        Keep(_hovered, block, Base::Utils::HasFlag(state, BlockState::Hovered));
    }
    void Forget(TowerBlock* block) { Update(block, BlockState::None); }
    void Clear() {
        _selected.clear();
        _hovered.clear();
    }

    const std::vector<TowerBlock*>& Selected() const { return _selected; }
    const std::vector<TowerBlock*>& Hovered() const { return _hovered; }

private:
    static void Keep(std::vector<TowerBlock*>& list, TowerBlock* block, bool listed) {
        const auto found = std::find(list.begin(), list.end(), block);
        if (listed && found == list.end()) list.push_back(block);
        if (!listed && found != list.end()) list.erase(found);
    }

    std::vector<TowerBlock*> _selected;
    std::vector<TowerBlock*> _hovered;
};

}  // namespace Game::Tower
