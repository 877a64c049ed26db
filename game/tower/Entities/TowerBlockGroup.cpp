/*
 * Keeps a grade's blocks as a list of pool handles whose order stands for height, and answers
 * walks and height queries from it. Heights are read from the first and last block only, so blocks
 * must be added bottom to top. A row, by contrast, holds plain pointers and gives nothing back
 * when emptied.
 */
#include "game/tower/Entities/TowerBlockGroup.h"

#include <cstddef>
#include <memory>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "game/tower/Entities/TowerBlock.h"
#include "game/tower/api/IKorvoTower.h"

namespace Game::Tower {

void TowerBlockGroup::Repaint(IKorvoTower* tower, Grade* grade) {
    _dataContext = grade;
    _tower = tower;
    if (grade) GetGameObject().SetName(grade->DisplayName);
}

void TowerBlockGroup::AddBlock(Base::Pools::ExtendedPooledObject<TowerBlock*> block) {
    _blocks.push_back(std::move(block));
}

void TowerBlockGroup::Clear() {
    for (auto& block : _blocks) block.Dispose();
    _blocks.clear();
}

LazySequence<TowerBlock> TowerBlockGroup::GetBlocks(bool visibleOnly) const {
    return LazySequence<TowerBlock>([this, visibleOnly] {
        // The position lives behind a shared pointer, so copies of the returned function advance
        // together. The group must outlive the sequence, which reads its list live.
        auto next = std::make_shared<std::size_t>(0);
        return [this, visibleOnly, next]() -> TowerBlock* {
            while (*next < _blocks.size()) {
                TowerBlock* block = _blocks[(*next)++].Item();
                if (block && (!visibleOnly || block->IsVisible())) return block;
            }
            return nullptr;
        };
    });
}

TowerGradeHeightInformation TowerBlockGroup::GetHeightInformation() const {
    TowerGradeHeightInformation information;
    if (_blocks.empty()) return information;
    information.LowestRow = _blocks.front().Item()->GetHeightInformation();
    information.HighestRow = _blocks.back().Item()->GetHeightInformation();
    Platform::Engine::Transform* center = _tower ? _tower->CenterOfMass() : nullptr;
    const Platform::Engine::Vector3 line = center ? center->GetPosition() : Platform::Engine::Vector3{};
    // Only the height comes from the blocks: a lowest edge of 2 and a highest of 8 give 5. Without
    // a tower, x and z are 0.
    information.Center = {line.x, (information.LowestRow.Min + information.HighestRow.Max) / 2, line.z};
    return information;
}

float TowerBlockGroup::GetTotalHeight() const {
    const TowerGradeHeightInformation information = GetHeightInformation();
    return information.HighestRow.Max - information.LowestRow.Min;
}

void TowerRow::Repaint(IKorvoTower* tower, int index) {
    _tower = tower;
    _index = index;
    _blocks.clear();
}

}  // namespace Game::Tower
