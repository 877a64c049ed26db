/*
 * Searches and updates a student's stack in place, walking its grades, courses, domains, clusters
 * and standards. Both lookups by id share one walk and hand back pointers into the caller's stack,
 * so such a pointer lasts no longer than the records it points to. The update writes the mastery,
 * time and learned state that the completion check later reads, so the two must agree on what
 * counts as passed: 100 or more.
 */
#include "game/tower/Entities/StackModelBridge.h"

#include <chrono>
#include <stdexcept>

namespace Game::Tower {

namespace {

using Game::PlatformData::LumenspireStackStandardState;
using Game::PlatformData::SkillsStackDataSourceOutputSignal;

// Goes depth first and stops at the first match, so with duplicate ids the earliest standard wins.
// The caller names TStack and TStandard, which lets one walk serve both const and mutable stacks.
// A level whose list is absent is skipped and the search goes on with its next sibling.
template <typename TStack, typename TStandard, typename Visit>
TStandard* FirstStandard(TStack& stack, Visit&& matches) {
    if (!stack.Grades) return nullptr;
    for (auto& grade : *stack.Grades) {
        if (!grade.Courses) continue;
        for (auto& course : *grade.Courses) {
            if (!course.Domains) continue;
            for (auto& domain : *course.Domains) {
                if (!domain.Clusters) continue;
                for (auto& cluster : *domain.Clusters) {
                    if (!cluster.Standards) continue;
                    for (auto& standard : *cluster.Standards) {
                        if (matches(standard)) return &standard;
                    }
                }
            }
        }
    }
    return nullptr;
}

bool IsLearned(const StackModelBridge::Standard& standard) {
    return standard.State == LumenspireStackStandardState::Learned ||
           standard.State == LumenspireStackStandardState::LearnedConfirmed;
}

}  // namespace

StackModelBridge::Standard* StackModelBridge::FindStandard(Stack& stack, const std::string& platformStandardId) {
    return FirstStandard<Stack, Standard>(
        stack, [&](const Standard& standard) { return standard.PlatformStandardId == platformStandardId; });
}

const StackModelBridge::Standard* StackModelBridge::RecommendedStandard(const Stack& stack) {
    if (!stack.NextRecommendedSteps || !stack.NextRecommendedSteps->Recommendations ||
        stack.NextRecommendedSteps->Recommendations->empty()) {
        return nullptr;
    }
    const auto& first = stack.NextRecommendedSteps->Recommendations->front().PlatformStandardId;
    // An absent id ends the lookup here, before it could be compared with the ids of the
    // standards.
    if (!first) return nullptr;
    return FirstStandard<const Stack, const Standard>(
        stack, [&](const Standard& standard) { return standard.PlatformStandardId == first; });
}

StackModelBridge::Intent StackModelBridge::RecommendationIntent(const Stack& stack) {
    if (stack.NextRecommendedSteps && stack.NextRecommendedSteps->Intent) return *stack.NextRecommendedSteps->Intent;
    return Intent::Learn;
}

// Looks no further than the first course; with no name there and none on the grade the result is
// an empty string.
std::string StackModelBridge::DisplayName(const Grade& grade) {
    if (grade.Courses && !grade.Courses->empty()) {
        const auto& name = grade.Courses->front().Name;
        if (name && !name->empty()) return *name;
    }
    return grade.Name.value_or("");
}

bool StackModelBridge::IsCompletedWithinFilter(const Standard& standard,
                                               Game::Startup::CompletedBlocksFilterMode filter,
                                               Base::Results::UtcDateTime now) {
    using Game::Startup::CompletedBlocksFilterMode;
    if (!standard.DataSources || !standard.DataSources->App || !standard.DataSources->App->Timestamp) return false;
    const auto& app = *standard.DataSources->App;
    // A missing mastery counts as 0. These checks run before the switch, so an unfinished standard
    // gives false even for a filter value that the switch would reject with an exception.
    if (!IsLearned(standard) || app.MasteryPercentage.value_or(0.0f) < 100.0f) return false;
    int days = 0;
    switch (filter) {
        case CompletedBlocksFilterMode::None:
            return false;
        case CompletedBlocksFilterMode::AllTime:
            return true;
        case CompletedBlocksFilterMode::LastYear:
            days = 365;
            break;
        case CompletedBlocksFilterMode::LastQuarter:
            days = 92;
            break;
        case CompletedBlocksFilterMode::LastMonth:
            days = 31;
            break;
        case CompletedBlocksFilterMode::LastWeek:
            days = 7;
            break;
        default:
            throw std::invalid_argument("Invalid range mode: " + std::to_string(static_cast<int>(filter)));
    }
    // An inclusive lower bound: with LastWeek a standard finished exactly 7 days ago passes, one
    // finished 8 days ago does not.
    return *app.Timestamp >= now - std::chrono::days(days);
}

StackModelBridge::Standard* StackModelBridge::UpdateStandardCompletion(
    Stack& stack, const std::string& platformStandardId, std::optional<Base::Results::UtcDateTime> completedAt,
    std::optional<float> completionPercentage) {
    Standard* standard = FindStandard(stack, platformStandardId);
    if (!standard) return nullptr;
    if (!standard->DataSources) standard->DataSources.emplace();
    if (!standard->DataSources->App) standard->DataSources->App.emplace();
    auto& app = *standard->DataSources->App;
    app.MasteryPercentage = completionPercentage;
    app.Timestamp = completedAt ? *completedAt : Base::Results::UtcNow();
    // Without a percentage the standard counts as not passed. For example, 100 gives Passed,
    // Learned and the full MaxStandardXp, while 99.5 gives NotPassed, Learning and 0, even if the
    // standard was learned before.
    const bool passed = completionPercentage && *completionPercentage >= 100.0f;
    app.Signal = passed ? SkillsStackDataSourceOutputSignal::Passed : SkillsStackDataSourceOutputSignal::NotPassed;
    standard->State = passed ? LumenspireStackStandardState::Learned : LumenspireStackStandardState::Learning;
    standard->StandardXp = passed ? standard->MaxStandardXp : 0;
    return standard;
}

}  // namespace Game::Tower
