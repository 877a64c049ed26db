/*
 * Stores one vote per sender and recomputes the combined flag after a vote is added, changed or
 * removed, reporting true only when the flag flips.
 */
#include "game/multiplayer/Gameplay/BooleanStatusController.h"

namespace Game::Multiplayer {

bool BooleanStatusController::ProcessBooleanChangeRequest(const BooleanChangeRequestEventArgs& request) {
    auto found = _votes.find(request.Sender);
    if (found != _votes.end()) {
        // A repeated vote cannot alter the result.
        if (found->second == request.Enable) return false;
        found->second = request.Enable;
    } else {
        _votes.emplace(request.Sender, request.Enable);
    }
    return TryUpdateStatus();
}

bool BooleanStatusController::TryRemoveSender(std::uint32_t sender) {
    if (_votes.erase(sender) == 0) return false;
    return TryUpdateStatus();
}

bool BooleanStatusController::TryUpdateStatus() {
    const bool current = CalculateCurrentStatus();
    if (current == _isTrue) return false;
    _isTrue = current;
    return true;
}

bool BooleanStatusController::CalculateCurrentStatus() const {
    for (const auto& [sender, vote] : _votes) {
        if (_usesAndLogic && !vote) return false;
        if (!_usesAndLogic && vote) return true;
    }
    // No vote decided it. Under OR, votes false and true give true; removing the true one gives
    // false.
    return _usesAndLogic;
}

}  // namespace Game::Multiplayer
