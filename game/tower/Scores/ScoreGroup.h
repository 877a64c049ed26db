#pragma once

#include <vector>

#include "game/tower/api/IBlockScoreFactory.h"
#include "game/tower/api/ITowerEntity.h"

namespace Game::Tower {

// The score markers of one tower row: taken when the row comes into the camera's view,
// given back when it leaves it. A block gets one marker per edge when its standard still
// pays a mastery reward (not learned, reward above 0).
class ScoreGroup {
public:
    ScoreGroup(IBlockGroup& blockGroup, IBlockScoreFactory& blockScoreFactory, int index);
    ScoreGroup(const ScoreGroup&) = delete;
    ScoreGroup& operator=(const ScoreGroup&) = delete;
    ~ScoreGroup() { Clear(); }

    // Takes the markers on becoming visible and gives them back on becoming invisible;
    // nothing when unchanged.
    void SetVisible(bool visible);
    bool IsVisible() const { return _isGroupVisible; }
    int Index() const { return _index; }
    const std::vector<IBlockScoreFactory::Handle>& Scores() const { return _scores; }

private:
    void CreateScores();
    void Clear();

    IBlockGroup* _blockGroup;
    IBlockScoreFactory* _blockScoreFactory;
    int _index;
    std::vector<IBlockScoreFactory::Handle> _scores;
    bool _isGroupVisible = false;
};

}  // namespace Game::Tower
