/*
 * Binds a pooled view to one block at a time and switches the view object on or off as that
 * block's state changes.
 */
#include "game/tower/Owners/RecommendedBlockView.h"

#include "Platform/Engine/GameObject.h"
#include "game/tower/Entities/TowerBlock.h"
#include "game/tower/Owners/RecommendedBlockArrow.h"

namespace Game::Tower {

void RecommendedBlockView::Repaint(TowerBlock* block) {
    _dataContext = block;
    hasBlock = block != nullptr;
    if (view) view->SetActive(true);
    if (recommendedBlockArrow) recommendedBlockArrow->Repaint(block);
    // Dropped before the null test, so a view given another block or none no longer reacts to the
    // former one.
    _blockStateChanged.Dispose();
    if (!block) return;
    _blockStateChanged = block->StateChanged.Add([this](TowerBlock& changed, BlockState) {
        if (view) view->SetActive(changed.IsVisible());
    });
}

void RecommendedBlockView::OnDisable() {
    // Released: the block's changes no longer concern this view.
    _blockStateChanged.Dispose();
}

}  // namespace Game::Tower
