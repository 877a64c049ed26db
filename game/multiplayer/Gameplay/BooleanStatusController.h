#pragma once

#include <cstdint>
#include <map>

#include "game/multiplayer/api/BooleanChangeEventArgs.h"

namespace Game::Multiplayer {

// A flag combined from many players' votes, each keyed by its sender's character: AND
// (true without votes) or OR (false without votes).
class BooleanStatusController {
public:
    BooleanStatusController(bool isTrue, bool usesAndLogic) : _isTrue(isTrue), _usesAndLogic(usesAndLogic) {}

    bool IsTrue() const { return _isTrue; }
    bool UsesAndLogic() const { return _usesAndLogic; }
    bool HasVote(std::uint32_t sender) const { return _votes.count(sender) > 0; }
    const std::map<std::uint32_t, bool>& Votes() const { return _votes; }

    // Records the sender's vote; whether the combined value changed.
    bool ProcessBooleanChangeRequest(const BooleanChangeRequestEventArgs& request);
    // Drops the sender's vote; whether the combined value changed.
    bool TryRemoveSender(std::uint32_t sender);
    // Recomputes the combined value; whether it changed.
    bool TryUpdateStatus();
    bool CalculateCurrentStatus() const;

private:
    bool _isTrue;
    bool _usesAndLogic;
    std::map<std::uint32_t, bool> _votes;
};

}  // namespace Game::Multiplayer
