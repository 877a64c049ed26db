/*
 * Borrows markers for one row when it becomes visible and returns them when it is hidden.
 * SetVisible is the switch: CreateScores fills _scores with handles from the factory, and Clear
 * gives them back.
 */
#include "game/tower/Scores/ScoreGroup.h"

#include "game/tower/Entities/TowerBlock.h"
#include "game/tower/Scores/BlockScore.h"

namespace Game::Tower {

namespace {

// A row's markers hold at most two rows' worth of edges before the list grows.
constexpr std::size_t InitialScoresCapacity = 6;

// A Learning standard with a reward of 5 pays; the same reward on a Learned one does not, nor does
// a missing standard.
bool PaysMasteryReward(const Game::PlatformData::LumenspireStackStandard* standard) {
    using State = Game::PlatformData::LumenspireStackStandardState;
    if (!standard) return false;
    if (standard->State == State::Learned || standard->State == State::LearnedConfirmed) return false;
    return standard->MasteryCurrencyReward > 0;
}

}  // namespace

ScoreGroup::ScoreGroup(IBlockGroup& blockGroup, IBlockScoreFactory& blockScoreFactory, int index)
    : _blockGroup(&blockGroup), _blockScoreFactory(&blockScoreFactory), _index(index) {
    _scores.reserve(InitialScoresCapacity);
}

void ScoreGroup::SetVisible(bool visible) {
    // Without this check a repeated true would lend a second set of markers to the same blocks.
    if (visible == _isGroupVisible) return;
    _isGroupVisible = visible;
    if (visible) {
        CreateScores();
    } else {
        Clear();
    }
}

void ScoreGroup::CreateScores() {
    for (TowerBlock* block : _blockGroup->Blocks()) {
        if (!block || !PaysMasteryReward(block->DataContext())) continue;
        for (const TowerBlockEdge& edge : block->Edges) {
            IBlockScoreFactory::Handle score = _blockScoreFactory->CreateBlockScore();
            if (const auto& marker = score.Item()) marker->Repaint(*block, edge.Transform);
            // The handle is kept even when it holds no marker, so that Clear disposes of
            // everything that was borrowed.
            _scores.push_back(std::move(score));
        }
    }
}

void ScoreGroup::Clear() {
    for (IBlockScoreFactory::Handle& score : _scores) score.Dispose();
    _scores.clear();
}

}  // namespace Game::Tower
