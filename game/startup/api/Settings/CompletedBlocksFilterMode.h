#pragma once

namespace Game::Startup {

// How far back a completed block still counts as completed when the tower highlights
// completed blocks.
enum class CompletedBlocksFilterMode {
    None = 0,
    AllTime = 1,
    LastYear = 2,
    LastQuarter = 3,
    LastMonth = 4,
    LastWeek = 5,
};

}  // namespace Game::Startup
