/*
 * Works out rewards, mastery and completion for a single standard. Most answers rest on two
 * sources that can disagree: State, and the percentage and timestamp under DataSources->App.
 * IsCompleted demands both, and UpdateMasteryOutput writes both together so that they agree after
 * a new result. The reward total at the top serves courses as well as standards.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/utils/CompositeFormat.h"
#include "base/utils/StringUtils.h"
#include "game/platformdata/api/LumenspireStack.h"

namespace Game::PlatformData {

using Base::Results::UtcDateTime;
using Game::Startup::CompletedBlocksFilterMode;

namespace {

// Folds only A to Z, so letters outside ASCII have to match byte for byte.
char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Tries the query at each start position of the text. An empty query would match at once;
// SearchContent turns blank queries away before calling.
bool ContainsIgnoringAsciiCase(std::string_view text, std::string_view query) {
    if (query.size() > text.size()) return false;
    for (std::size_t start = 0; start + query.size() <= text.size(); ++start) {
        std::size_t i = 0;
        while (i < query.size() && FoldAscii(text[start + i]) == FoldAscii(query[i])) ++i;
        if (i == query.size()) return true;
    }
    return false;
}

// The days a completion filter looks back.
int FilterDays(CompletedBlocksFilterMode filter) {
    switch (filter) {
        case CompletedBlocksFilterMode::LastYear:
            return 365;
        case CompletedBlocksFilterMode::LastQuarter:
            return 92;
        case CompletedBlocksFilterMode::LastMonth:
            return 31;
        case CompletedBlocksFilterMode::LastWeek:
            return 7;
        default:
            // Modes without a day count end here; IsCompletedWithinFilter answers None and AllTime
            // itself and never asks for their days.
            return 0;
    }
}

}  // namespace

// An absent list is worth 0. Two rewards of 2000000000 add up to 4000000000 and are returned as
// 2147483647.
std::int32_t LumenspireStackRewards::GetTotalCurrencyReward() const {
    if (!CurrencyRewards) return 0;
    std::int64_t total = 0;
    for (const CurrencyReward& reward : *CurrencyRewards) total += reward.Amount;
    // At most 2^32 amounts of 31 bits each fit in 64 bits; clamp the sum to an int.
    if (total > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (total < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(total);
}

// A learned standard reads as 100 whatever percentage is stored, so a stored 80 becomes 100.
// Without a stored percentage the result is 0 even when the state is learned.
float LumenspireStackStandard::GetMasteryPercentage() const {
    if (!DataSources || !DataSources->App || !DataSources->App->MasteryPercentage) return 0.0f;
    return IsStateLearned() ? 100.0f : *DataSources->App->MasteryPercentage;
}

std::string LumenspireStackStandard::GetMasteryPercentageString() const {
    const float percentage = GetMasteryPercentage();
    if (percentage == 0.0f) return "0%";
    // Rounded down to one decimal, in single precision.
    const float floored = std::floor(percentage * 10.0f) / 10.0f;
    // Rounding down keeps an unfinished standard from reading as finished: 99.96 becomes 99.9%. A
    // zero decimal is dropped, so 85 shows as 85%.
    return Base::Utils::CompositeFormat::Format("{0:0.#}%", floored);
}

bool LumenspireStackStandard::IsStateLearned() const {
    return State == LumenspireStackStandardState::Learned || State == LumenspireStackStandardState::LearnedConfirmed;
}

bool LumenspireStackStandard::IsCompleted() const {
    // For a learned standard the percentage check fails only when no percentage is stored, since
    // GetMasteryPercentage raises any stored one to 100.
    return IsStateLearned() && GetMasteryPercentage() >= 100.0f && GetCompletedAt().has_value();
}

bool LumenspireStackStandard::IsCompletedWithinFilter(CompletedBlocksFilterMode filter) const {
    const std::optional<UtcDateTime> completedAt = GetCompletedAt();
    if (!completedAt || !IsCompleted()) return false;
    switch (filter) {
        case CompletedBlocksFilterMode::None:
            return false;
        case CompletedBlocksFilterMode::AllTime:
            return true;
        case CompletedBlocksFilterMode::LastYear:
        case CompletedBlocksFilterMode::LastQuarter:
        case CompletedBlocksFilterMode::LastMonth:
        case CompletedBlocksFilterMode::LastWeek:
            // The range rolls back from the present moment and includes its start; LastWeek means
            // the last 7 times 24 hours, not a calendar week.
            return *completedAt >= Base::Results::UtcNow() - std::chrono::days(FilterDays(filter));
    }
    // Reached only by a completed standard with a mode that no case handles; one not completed has
    // already returned false.
    throw std::invalid_argument(
        Base::Utils::CompositeFormat::Format("Invalid range mode: {0}", static_cast<int>(filter)));
}

std::optional<UtcDateTime> LumenspireStackStandard::GetCompletedAt() const {
    if (!DataSources || !DataSources->App) return std::nullopt;
    return DataSources->App->Timestamp;
}

// Records a new result and brings percentage, time, signal, state and XP into line. 100 or more
// gives Learned and the full MaxStandardXp; 99.9 or an absent percentage gives Learning and 0 XP,
// even if the standard was learned before.
void LumenspireStackStandard::UpdateMasteryOutput(std::optional<float> masteryPercentage,
                                                  std::optional<UtcDateTime> completedAt) {
    if (!DataSources) DataSources.emplace();
    if (!DataSources->App) DataSources->App.emplace();
    SkillsStackDataSourceWithMasteryOutput& app = *DataSources->App;
    app.MasteryPercentage = masteryPercentage;
    // Set for a failed result too, so a timestamp alone does not mean completion; IsCompleted
    // checks the state as well.
    app.Timestamp = completedAt ? *completedAt : Base::Results::UtcNow();
    const bool passed = masteryPercentage && *masteryPercentage >= 100.0f;
    app.Signal = passed ? SkillsStackDataSourceOutputSignal::Passed : SkillsStackDataSourceOutputSignal::NotPassed;
    State = passed ? LumenspireStackStandardState::Learned : LumenspireStackStandardState::Learning;
    StandardXp = passed ? MaxStandardXp : 0;
}

bool LumenspireStackStandard::SearchContent(const std::string& query) const {
    // A blank query finds nothing instead of everything.
    if (Base::Utils::StringUtils::IsNullOrWhiteSpace(query)) return false;
    return ContainsIgnoringAsciiCase(Name.value_or(""), query);
}

// Receives the sum of stack, course and standard rewards that the grade has already clamped.
void LumenspireStackStandard::OnPostDeserialize(std::int32_t masteryCurrencyReward) {
    MasteryCurrencyReward = masteryCurrencyReward;
}

}  // namespace Game::PlatformData
