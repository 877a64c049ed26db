/*
 * Picks the grade and standard to recommend and keeps the recommendations still waiting. FromStack
 * copies the platform's list into a queue, then takes the front entry, or the first standard not
 * completed when the queue is empty, and looks its id up in the stack. Grade points into the
 * stack's own Grades vector, so the stack must outlive the result and that vector must not be
 * reallocated.
 */
#include "game/platformdata/api/LumenspireStack.h"

namespace Game::PlatformData {

LumenspireStackRuntimeRecommendationInfo LumenspireStackRuntimeRecommendationInfo::FromStack(LumenspireStack& stack) {
    LumenspireStackRuntimeRecommendationInfo info;
    info.ParseInternal(stack);
    return info;
}

void LumenspireStackRuntimeRecommendationInfo::ParseInternal(LumenspireStack& stack) {
    const auto& steps = stack.NextRecommendedSteps;
    if (steps && steps->Recommendations && !steps->Recommendations->empty()) {
        _queue.assign(steps->Recommendations->begin(), steps->Recommendations->end());
    }
    ProcessNextRecommendation(stack);
}

void LumenspireStackRuntimeRecommendationInfo::ProcessNextRecommendation(LumenspireStack& stack) {
    // Leaves before the queue is touched, so the recommendations stay queued and none becomes
    // current.
    if (stack.Standards.empty()) return;
    if (!_queue.empty()) {
        // Moved out before the pop, which destroys the front element.
        _current = std::move(_queue.front());
        _queue.pop_front();
        if (stack.NextRecommendedSteps && stack.NextRecommendedSteps->Intent) {
            Intent = *stack.NextRecommendedSteps->Intent;
        }
        SetGradeAndStandard(stack, _current->PlatformStandardId.value_or(""));
        return;
    }
    const LumenspireStackStandard* first = stack.GetFirstNotCompletedStandard().Standard;
    if (first) SetGradeAndStandard(stack, first->PlatformStandardId.value_or(""));
}

void LumenspireStackRuntimeRecommendationInfo::SetGradeAndStandard(LumenspireStack& stack,
                                                                   const std::string& platformStandardId) {
    const LumenspireStackStandardLocation found = stack.GetStandard(platformStandardId);
    // An id that is not in the stack leaves the index, standard and grade as they were.
    if (!found.Standard) return;
    StandardGradeIndex = found.GradeIndex;
    Standard = found.Standard;
    Grade = &(*stack.Grades)[static_cast<std::size_t>(found.GradeIndex)];
}

// The entry already taken from the queue comes first: with A current and B, C waiting the result
// is A, B, C.
std::vector<LumenspireStackRecommendedStandard> LumenspireStackRuntimeRecommendationInfo::GetRecommendations() const {
    std::vector<LumenspireStackRecommendedStandard> recommendations;
    if (_current) recommendations.push_back(*_current);
    recommendations.insert(recommendations.end(), _queue.begin(), _queue.end());
    return recommendations;
}

}  // namespace Game::PlatformData
