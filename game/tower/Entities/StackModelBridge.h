#pragma once

#include <optional>
#include <string>

#include "base/results/UtcDateTime.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/startup/api/StartupEnums.h"

namespace Game::Tower {

// The few readings and one update of a stack that the tower entities need, over the
// stack's wire records. The stack model grows the same operations; these stay the
// entities' single way to them until then.
class StackModelBridge {
public:
    using Stack = Game::PlatformData::LumenspireStack;
    using Standard = Game::PlatformData::LumenspireStackStandard;
    using Grade = Game::PlatformData::LumenspireStackGrade;
    using Intent = Game::PlatformData::StandardBasedStudentRecommendationsIntent;

    // The standard of that platform id, over every grade; null when there is none.
    static Standard* FindStandard(Stack& stack, const std::string& platformStandardId);
    // The recommended standard: the first recommended id that the stack holds; null when
    // none is recommended or the first recommended id is not in the stack.
    static const Standard* RecommendedStandard(const Stack& stack);
    // The recommendation's intent; Learn when the platform named none.
    static Intent RecommendationIntent(const Stack& stack);
    // The first course's name when it is not empty, else the grade's name.
    static std::string DisplayName(const Grade& grade);
    // Learned (or confirmed), mastered to 100 and with a completion time that lies within
    // the filter's window before now. None is never within; AllTime always is.
    static bool IsCompletedWithinFilter(const Standard& standard, Game::Startup::CompletedBlocksFilterMode filter,
                                        Base::Results::UtcDateTime now);
    // Writes the mastery and the completion time (now when none) into the standard of
    // that id and returns it; null, changing nothing, when the id is not found.
    static Standard* UpdateStandardCompletion(Stack& stack, const std::string& platformStandardId,
                                              std::optional<Base::Results::UtcDateTime> completedAt,
                                              std::optional<float> completionPercentage);
};

}  // namespace Game::Tower
