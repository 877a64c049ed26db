/*
 * Completes a grade once its JSON has been read, then answers questions about its names, XP, time
 * left and completed standards. OnPostDeserialize has to run first: it walks the tree of courses,
 * domains, clusters and standards and fills flat lists of pointers into it. The XP, time and
 * completion methods read the flat Standards list, not the tree, so before that call they see a
 * grade without standards. The pointers refer to elements held inside Courses, so adding to,
 * removing from or reallocating those nested vectors later would leave the lists dangling.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "Platform/Json/JsonError.h"
#include "base/utils/CompositeFormat.h"
#include "game/platformdata/api/GradeMappings.h"
#include "game/platformdata/api/LumenspireStack.h"

namespace Game::PlatformData {

namespace {

std::int32_t ClampToInt(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A wire list the after-read step cannot do without.
template <typename List>
List& Required(std::optional<List>& list, const char* what) {
    // The word passed in names the level that owns the list, so a missing Courses reads "The stack
    // has a grade without its list". Only an absent list throws; an empty one passes.
    if (!list) throw Platform::Json::JsonError(std::string("The stack has a ") + what + " without its list");
    return *list;
}

}  // namespace

void LumenspireStackGrade::OnPostDeserialize(int order, std::int32_t masteryCurrencyReward) {
    // The name is the key of the short-name lookup: a grade without one cannot be shown.
    if (!Name) throw Platform::Json::JsonError("The stack has a grade without a name");
    // Has to come before Courses is dereferenced below: it throws when the grade or any level
    // under it lacks its list.
    InitStandards(masteryCurrencyReward);
    Clusters = GetClusters();
    Order = order;
    const auto& courses = *Courses;
    DisplayName =
        !courses.empty() && courses.front().Name && !courses.front().Name->empty() ? *courses.front().Name : *Name;
    ShortName = GetShortName();
}

// Hands each standard its full mastery reward and collects pointers to all standards of the grade.
// The list is built locally and stored at the end, so a throw halfway leaves the old Standards in
// place, though standards already visited keep their new reward.
void LumenspireStackGrade::InitStandards(std::int32_t masteryCurrencyReward) {
    std::vector<LumenspireStackStandard*> standards;
    for (LumenspireStackCourse& course : Required(Courses, "grade")) {
        const std::int32_t courseReward = course.MasteryRewards ? course.MasteryRewards->GetTotalCurrencyReward() : 0;
        for (LumenspireStackDomain& domain : Required(course.Domains, "course")) {
            for (LumenspireStackCluster& cluster : Required(domain.Clusters, "domain")) {
                for (LumenspireStackStandard& standard : Required(cluster.Standards, "cluster")) {
                    // Absent rewards count as 0. With 10 for the stack, 5 for the course and 2 for
                    // the standard, the standard is given 17.
                    const std::int32_t standardReward =
                        standard.MasteryRewards ? standard.MasteryRewards->GetTotalCurrencyReward() : 0;
                    // Three clamped ints summed in 64 bits, clamped again.
                    standard.OnPostDeserialize(
                        ClampToInt(std::int64_t{masteryCurrencyReward} + courseReward + standardReward));
                    standards.push_back(&standard);
                }
            }
        }
    }
    // Standards end up in the reverse of reading order: A, B, C is stored as C, B, A. Clusters
    // keeps the reading order, so the two lists run in opposite directions.
    std::reverse(standards.begin(), standards.end());
    Standards = std::move(standards);
}

// Skips absent lists where InitStandards throws on them, so it can also be called on a grade that
// was never checked.
std::vector<LumenspireStackCluster*> LumenspireStackGrade::GetClusters() {
    std::vector<LumenspireStackCluster*> clusters;
    if (!Courses) return clusters;
    for (LumenspireStackCourse& course : *Courses) {
        if (!course.Domains) continue;
        for (LumenspireStackDomain& domain : *course.Domains) {
            if (!domain.Clusters) continue;
            for (LumenspireStackCluster& cluster : *domain.Clusters) clusters.push_back(&cluster);
        }
    }
    return clusters;
}

// A name without a mapping is its own short name.
std::string LumenspireStackGrade::GetShortName() const {
    const std::string name = Name.value_or("");
    const auto& mappings = GradeMappings::ShortNameMappings();
    const auto found = mappings.find(name);
    return found != mappings.end() ? found->second : name;
}

// Tries the formatted mapping first, then the short-name mapping, and ends at the plain name.
std::string LumenspireStackGrade::GetFormattedDisplayName() const {
    const auto& mappings = GradeMappings::FormattedNameMappings();
    const auto found = mappings.find(Name.value_or(""));
    return found != mappings.end() ? found->second : GetShortName();
}

LumenspireStackXpDetails LumenspireStackGrade::GetXpDetails() const {
    // XP comes from the network: summed in 64 bits, clamped to an int.
    std::int64_t earned = 0;
    std::int64_t max = 0;
    for (const LumenspireStackStandard* standard : Standards) {
        earned += standard->StandardXp;
        max += standard->MaxStandardXp;
    }
    // Both sums are clamped separately, so two totals above the int range both become the int
    // maximum and compare as equal in GetRemainingTime.
    return {ClampToInt(earned), ClampToInt(max)};
}

std::string LumenspireStackGrade::GetRemainingTime() const {
    const LumenspireStackXpDetails xp = GetXpDetails();
    // Also covers a grade without standards, where both totals are 0.
    if (xp.Earned == xp.Max) return "";
    // XP reads as minutes of learning. More XP than the maximum gives a negative count.
    const std::int64_t remaining = std::int64_t{xp.Max} - xp.Earned;
    // 45 missing XP gives "45m", 60 gives "1h" and 135 gives "2h 15m"; the minutes are left out on
    // a full hour.
    if (remaining < 60) return Base::Utils::CompositeFormat::Format("{0}m", remaining % 60);
    std::string text = Base::Utils::CompositeFormat::Format("{0}h", remaining / 60);
    if (remaining % 60 > 0) text += Base::Utils::CompositeFormat::Format(" {0}m", remaining % 60);
    return text;
}

LumenspireStackCompletedStandardsInfo LumenspireStackGrade::CalculateCompletedStandardsInfo(
    std::optional<Game::Startup::CompletedBlocksFilterMode> filterMode) const {
    LumenspireStackCompletedStandardsInfo info;
    // Returns before the division below, which would otherwise be 0 by 0.
    if (Standards.empty()) return info;
    for (LumenspireStackStandard* standard : Standards) {
        // Without a filter the learned state alone is enough. With one, the standard also needs a
        // mastery percentage and a completion time inside the filter's range, so the filter mode
        // None selects nothing while an absent filter selects every learned standard.
        const bool completed = filterMode ? standard->IsCompletedWithinFilter(*filterMode) : standard->IsStateLearned();
        if (completed) info.Standards.push_back(standard);
    }
    // Three completed standards out of four give 0.75.
    info.Fraction = static_cast<float>(info.Standards.size()) / static_cast<float>(Standards.size());
    return info;
}

}  // namespace Game::PlatformData
