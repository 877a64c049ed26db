#pragma once

#include <optional>
#include <string>

namespace Game::Tower {

// The daily streak's progress: done (0 or 1) of target (1).
struct DailyStreakProgress {
    int Done = 0;
    int Target = 1;
    float Progress = 0.0f;
};

// Earned and reachable XP.
struct XpDetails {
    int Earned = 0;
    int Max = 0;
};

// A grade as the HUD reads it: its XP, the remaining time ("1h 5m", empty when finished)
// and the display name with its markup ("1<sup>st</sup> Grade").
struct LumenspireGradeProgress {
    int Index = -1;
    std::string ShortName;
    Game::Tower::XpDetails XpDetails;
    std::string RemainingTime;
    std::string FormattedDisplayName;
};

// The tower's reading of a student's learning stack: its streaks, completed standards,
// XP and current grade. The tower subsystem computes them from the stack record.
class ILumenspireStackProgress {
public:
    virtual ~ILumenspireStackProgress() = default;
    virtual bool CompletedDailyBlock() const = 0;
    virtual DailyStreakProgress CalculateDailyStreakProgress(bool completedDailyBlock) const = 0;
    // The daily learning streak in days, at least forceMinCount.
    virtual int CalculateStreakCount(int forceMinCount) const = 0;
    // How many standards are completed, all time.
    virtual int CompletedStandardsCount() const = 0;
    virtual Game::Tower::XpDetails GetXpDetails() const = 0;
    // The recommended standard's grade, else the first grade not completed; none for a
    // stack without grades.
    virtual std::optional<LumenspireGradeProgress> GetCurrentGrade() const = 0;
};

}  // namespace Game::Tower
