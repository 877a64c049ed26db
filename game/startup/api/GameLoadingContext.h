#pragma once

#include <string>
#include <utility>

namespace Game::Startup {

// The context of one game load: which student, and whether to join a given match. No
// student id is the empty id, and so is no match.
class GameLoadingContext {
public:
    GameLoadingContext() = default;
    GameLoadingContext(std::string studentId, std::string matchId, bool joinGivenMatch)
        : _studentId(std::move(studentId)), _matchId(std::move(matchId)), _joinGivenMatch(joinGivenMatch) {}

    const std::string& StudentId() const { return _studentId; }
    void SetStudentId(std::string studentId) { _studentId = std::move(studentId); }
    const std::string& MatchId() const { return _matchId; }
    void SetMatchId(std::string matchId) { _matchId = std::move(matchId); }
    bool JoinGivenMatch() const { return _joinGivenMatch; }
    void SetJoinGivenMatch(bool joinGivenMatch) { _joinGivenMatch = joinGivenMatch; }

    // A new context for the same student that joins the given match; this one is unchanged.
    GameLoadingContext WithMatch(std::string matchId) const {
        return GameLoadingContext(_studentId, std::move(matchId), true);
    }

    // "StudentId: s1, MatchId: m9, JoinGivenMatch: True"
    std::string ToString() const;

    bool operator==(const GameLoadingContext&) const = default;

private:
    std::string _studentId;
    std::string _matchId;
    bool _joinGivenMatch = false;
};

}  // namespace Game::Startup
