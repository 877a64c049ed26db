/*
 * Prepares a student's tower after it is read and answers questions about it: where the student
 * stands, which grades and blocks to show, what is completed and earned. OnPostDeserialize has to
 * run first, since it puts the grades in bottom-to-top order and fills Standards and
 * Recommendation, which the other methods use. Grade indexes count from the bottom. The lookups
 * hand out raw pointers to grades and standards that the stack keeps, so they must not outlive it.
 */
#include "game/platformdata/api/LumenspireStack.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>

#include "Platform/Log/Debug.h"
#include "game/platformdata/api/KorvoStreakCounter.h"

namespace Game::PlatformData {

namespace {

// Sums are built in 64 bits and held at the int32 limits here, so a large total saturates instead
// of wrapping round.
std::int32_t ClampToInt(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

int GradeCount(const std::optional<std::vector<LumenspireStackGrade>>& grades) {
    return grades ? static_cast<int>(grades->size()) : 0;
}

}  // namespace

// Meant to run once for each stack read, because a second call would reverse the grades back
// again.
void LumenspireStack::OnPostDeserialize() {
    if (!Grades) Grades.emplace();
    std::reverse(Grades->begin(), Grades->end());
    const std::int32_t stackReward = MasteryRewards ? MasteryRewards->GetTotalCurrencyReward() : 0;
    // Numbering starts at 1 after the reversal, so the grade that arrived last is number 1.
    for (std::size_t i = 0; i < Grades->size(); ++i) {
        (*Grades)[i].OnPostDeserialize(static_cast<int>(i) + 1, stackReward);
    }
    // Collected after the reversal and the grades' own step, so the flat list runs from the bottom
    // up. Recommendation comes last because it is built from the prepared stack.
    Standards = GetStandards();
    Recommendation = LumenspireStackRuntimeRecommendationInfo::FromStack(*this);
}

bool LumenspireStack::HasGrades() const { return Grades && !Grades->empty(); }

std::vector<LumenspireStackStandard*> LumenspireStack::GetStandards() const {
    std::vector<LumenspireStackStandard*> standards;
    if (!Grades) return standards;
    for (const LumenspireStackGrade& grade : *Grades) {
        standards.insert(standards.end(), grade.Standards.begin(), grade.Standards.end());
    }
    return standards;
}

// Searches from the bottom up for a block that is Learning or Unknown. When there are grades, the
// returned index is a real one even if the standard is null.
LumenspireStackStandardLocation LumenspireStack::GetFirstNotCompletedStandard() const {
    if (!HasGrades()) return {};
    for (std::size_t g = 0; g < Grades->size(); ++g) {
        for (LumenspireStackStandard* standard : (*Grades)[g].Standards) {
            if (standard->State == LumenspireStackStandardState::Learning ||
                standard->State == LumenspireStackStandardState::Unknown) {
                return {static_cast<int>(g), standard};
            }
        }
    }
    // Every standard is learned: the top block of the tower.
    const auto& top = Grades->back().Standards;
    return {static_cast<int>(Grades->size()) - 1, top.empty() ? nullptr : top.back()};
}

LumenspireStackGradeLocation LumenspireStack::GetCurrentGrade() const {
    if (!HasGrades()) {
        Platform::Log::Debug::LogError("Grades is empty.");
        return {};
    }
    // A recommendation to learn something takes precedence over the lowest unfinished block.
    if (Recommendation.Standard && Recommendation.Intent == StandardBasedStudentRecommendationsIntent::Learn) {
        return {Recommendation.StandardGradeIndex, Recommendation.Grade};
    }
    const int index = GetFirstNotCompletedStandard().GradeIndex;
    auto& grades = const_cast<std::vector<LumenspireStackGrade>&>(*Grades);
    // The index is in range because HasGrades was checked above.
    return {index, &grades[static_cast<std::size_t>(index)]};
}

// With six grades, current 2 and one grade either side, the range starts as 1 to 3. A
// recommendation in grade 4 widens it to 4, and a started block in grade 5 widens it to 5.
LumenspireStackGradeRange LumenspireStack::CalculateVisibleGradeRange(int gradesBelowCurrent, int gradeAboveCurrent,
                                                                      bool useAll) const {
    const int count = GradeCount(Grades);
    if (useAll) return {0, std::max(count - 1, 0)};
    const int current = GetCurrentGrade().Index;
    const int last = count - 1;
    // The upper bound is applied before the lower one: with no grades last is -1, and the result
    // still ends at 0. The 64-bit argument keeps very large margins from overflowing.
    const auto clampIndex = [last](std::int64_t value) {
        if (value > last) value = last;
        if (value < 0) value = 0;
        return static_cast<int>(value);
    };
    int min = clampIndex(std::int64_t{current} - gradesBelowCurrent);
    int max = clampIndex(std::int64_t{current} + gradeAboveCurrent);
    if (Recommendation.Standard && Recommendation.StandardGradeIndex >= 0) {
        min = std::min(min, Recommendation.StandardGradeIndex);
        max = std::max(max, Recommendation.StandardGradeIndex);
    }
    // Going down from the top, the first grade with a block that is not Unknown becomes the upper
    // end.
    for (int g = last; g > max; --g) {
        const auto& standards = (*Grades)[static_cast<std::size_t>(g)].Standards;
        const bool started = std::any_of(standards.begin(), standards.end(), [](const LumenspireStackStandard* s) {
            return s->State != LumenspireStackStandardState::Unknown;
        });
        if (started) {
            max = g;
            break;
        }
    }
    return {min, max};
}

// Take grades of 4 and 5 blocks, with the anchor second in the upper one: n is 2 + 4 = 6. Rows of
// 4 round it to 8, one extra row makes 11, and the total of 9 caps it.
int LumenspireStack::CalculateTotalVisibleBlockCount(int minGrade, int maxGrade, std::uint32_t extraRows,
                                                     int blocksPerRow) const {
    // A range reaching past the grades there are counts only the grades there are.
    minGrade = std::max(minGrade, 0);
    maxGrade = std::min(maxGrade, GradeCount(Grades) - 1);
    // Also catches a stack without grades, where maxGrade has become -1.
    if (maxGrade < minGrade) return 0;
    // A width of zero would make the remainder below divide by zero.
    blocksPerRow = std::max(blocksPerRow, 1);
    const auto standardsOf = [this](int g) -> const std::vector<LumenspireStackStandard*>& {
        return (*Grades)[static_cast<std::size_t>(g)].Standards;
    };
    std::int64_t total = 0;
    for (int g = minGrade; g <= maxGrade; ++g) total += static_cast<std::int64_t>(standardsOf(g).size());

    // The anchor: the highest block of the range that is not Learning, or is recommended.
    std::int64_t n = -1;
    for (int g = maxGrade; g >= minGrade && n < 0; --g) {
        const auto& standards = standardsOf(g);
        // The test comes before the decrement, so the unsigned index stops after 0 and an empty
        // grade is skipped.
        for (std::size_t k = standards.size(); k-- > 0;) {
            const LumenspireStackStandard* standard = standards[k];
            if (standard->State != LumenspireStackStandardState::Learning || standard == Recommendation.Standard) {
                n = static_cast<std::int64_t>(k) + 1;
                for (int below = minGrade; below < g; ++below)
                    n += static_cast<std::int64_t>(standardsOf(below).size());
                break;
            }
        }
    }
    // No anchor means that every block in the range is Learning and none is recommended, so all of
    // them count.
    if (n < 0) return ClampToInt(total);
    if (const std::int64_t rest = n % blocksPerRow; rest > 0) n += blocksPerRow - rest;
    // Extra rows are rows of three whatever the row width.
    n += std::int64_t{extraRows} * 3;
    return ClampToInt(std::min(n, total));
}

// Walks the nested lists, skipping levels that are absent, and returns the first match with its
// grade index. Callers here detect an unknown id by a null Standard.
LumenspireStackStandardLocation LumenspireStack::GetStandard(const std::string& platformStandardId) const {
    if (!Grades) return {};
    for (std::size_t g = 0; g < Grades->size(); ++g) {
        auto& grade = const_cast<LumenspireStackGrade&>((*Grades)[g]);
        if (!grade.Courses) continue;
        for (LumenspireStackCourse& course : *grade.Courses) {
            if (!course.Domains) continue;
            for (LumenspireStackDomain& domain : *course.Domains) {
                if (!domain.Clusters) continue;
                for (LumenspireStackCluster& cluster : *domain.Clusters) {
                    if (!cluster.Standards) continue;
                    for (LumenspireStackStandard& standard : *cluster.Standards) {
                        if (standard.PlatformStandardId == platformStandardId) return {static_cast<int>(g), &standard};
                    }
                }
            }
        }
    }
    return {};
}

std::pair<float, std::string> LumenspireStack::GetMasteryPercentage(const std::string& platformStandardId) const {
    const LumenspireStackStandard* standard = GetStandard(platformStandardId).Standard;
    if (!standard) return {0.0f, "0%"};
    return {standard->GetMasteryPercentage(), standard->GetMasteryPercentageString()};
}

// Changes the standard in place and returns it, or null for an unknown id. Recommendation is not
// rebuilt here.
LumenspireStackStandard* LumenspireStack::UpdateStandardCompletion(
    const std::string& platformStandardId, std::optional<Base::Results::UtcDateTime> completedAt,
    std::optional<float> completionPercentage) {
    LumenspireStackStandard* standard = GetStandard(platformStandardId).Standard;
    if (standard) standard->UpdateMasteryOutput(completionPercentage, completedAt);
    return standard;
}

std::vector<LumenspireStackStandard*> LumenspireStack::GetCompletedStandards(
    std::optional<Game::Startup::CompletedBlocksFilterMode> filter) const {
    std::vector<LumenspireStackStandard*> completed;
    for (LumenspireStackStandard* standard : Standards) {
        // Without a filter the learned state decides; with one, the standard's own filter check
        // does.
        if (filter ? standard->IsCompletedWithinFilter(*filter) : standard->IsStateLearned()) {
            completed.push_back(standard);
        }
    }
    return completed;
}

void LumenspireStack::SetNextRecommendedStep(std::optional<LumenspireStackNextRecommendedSteps> steps) {
    // Stored before the rebuild, which is given this stack to work from.
    NextRecommendedSteps = std::move(steps);
    Recommendation = LumenspireStackRuntimeRecommendationInfo::FromStack(*this);
}

void LumenspireStack::ProcessNextRecommendation() { Recommendation.ProcessNextRecommendation(*this); }

LumenspireStackXpDetails LumenspireStack::GetXpDetails() const {
    std::int64_t earned = 0;
    std::int64_t max = 0;
    if (Grades) {
        for (const LumenspireStackGrade& grade : *Grades) {
            const LumenspireStackXpDetails xp = grade.GetXpDetails();
            earned += xp.Earned;
            max += xp.Max;
        }
    }
    return {ClampToInt(earned), ClampToInt(max)};
}

// The forced minimum is a floor: a streak of 2 with a minimum of 3 gives 3.
int LumenspireStack::CalculateStreakCount(int forceMinCount) const {
    std::vector<Base::Results::UtcDateTime> completions;
    for (const LumenspireStackStandard* standard : Standards) {
        // The dereference relies on a completed standard having a completion time.
        if (standard->IsCompleted()) completions.push_back(*standard->GetCompletedAt());
    }
    // Newest first, as GetStreakLength requires: it takes the front day as the latest.
    std::sort(completions.begin(), completions.end(), std::greater<>());
    return std::max(KorvoStreakCounter::GetStreakLength(completions), forceMinCount);
}

// Progress is all or nothing, as a single block completes the day.
LumenspireStackDailyStreakProgress LumenspireStack::CalculateDailyStreakProgress(bool completedDailyBlock) {
    return completedDailyBlock ? LumenspireStackDailyStreakProgress{1, 1, 1.0f}
                               : LumenspireStackDailyStreakProgress{0, 1, 0.0f};
}

}  // namespace Game::PlatformData
