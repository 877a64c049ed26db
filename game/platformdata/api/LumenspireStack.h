#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Json/EnumNames.h"
#include "base/results/UtcDateTime.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/StudentBalance.h"
#include "game/platformdata/api/UtcDateTimeJson.h"
#include "game/startup/api/StartupEnums.h"

namespace Game::PlatformData {

// One reward amount of the learning stack's reward lists.
class BaseReward {
public:
    virtual ~BaseReward() = default;

    std::int32_t Amount = 0;
};

KORVO_RECORD_JSON(BaseReward, Platform::Json::Member("amount", &BaseReward::Amount))

// An asset reward of the learning stack (its amount of assets).
class AssetReward : public BaseReward {};

KORVO_RECORD_JSON(AssetReward, Platform::Json::Member("amount", &AssetReward::Amount))

// A currency reward of the learning stack (its amount of currency).
class CurrencyReward : public BaseReward {};

KORVO_RECORD_JSON(CurrencyReward, Platform::Json::Member("amount", &CurrencyReward::Amount))

// Reward amounts of the learning stack (of the stack, a course or a standard).
class LumenspireStackRewards {
public:
    // The sum of the currency rewards' amounts (asset rewards do not count); 0 without a
    // list. The amounts come from the network: they are summed in 64 bits and the sum is
    // clamped to the range of an int, so no list of amounts can wrap it.
    std::int32_t GetTotalCurrencyReward() const;

    std::optional<std::vector<Game::PlatformData::AssetReward>> AssetRewards;
    std::optional<std::vector<Game::PlatformData::CurrencyReward>> CurrencyRewards;
};

KORVO_RECORD_JSON(LumenspireStackRewards, Platform::Json::Member("assetRewards", &LumenspireStackRewards::AssetRewards),
                  Platform::Json::Member("currencyRewards", &LumenspireStackRewards::CurrencyRewards))

// What a course, a domain and a cluster of the stack share: a name and the mastery
// reached in it (0 to 100).
class LumenspireStackBase {
public:
    virtual ~LumenspireStackBase() = default;

    std::optional<std::string> Name;
    float MasteryPercentage = 0;
};

KORVO_RECORD_JSON(LumenspireStackBase, Platform::Json::Member("name", &LumenspireStackBase::Name),
                  Platform::Json::Member("masteryPercentage", &LumenspireStackBase::MasteryPercentage))

// The verdict of one source of mastery evidence.
enum class SkillsStackDataSourceOutputSignal { Passed = 0, NotPassed = 1, Unknown = 2 };

KORVO_JSON_ENUM(SkillsStackDataSourceOutputSignal, {SkillsStackDataSourceOutputSignal::Passed, "PASSED"},
                {SkillsStackDataSourceOutputSignal::NotPassed, "NOT_PASSED"},
                {SkillsStackDataSourceOutputSignal::Unknown, "UNKNOWN"})

// One source of mastery evidence on a standard: its verdict and when it was given.
class SkillsStackDataSourceOutput {
public:
    virtual ~SkillsStackDataSourceOutput() = default;

    std::optional<Game::PlatformData::SkillsStackDataSourceOutputSignal> Signal;
    std::optional<Base::Results::UtcDateTime> Timestamp;
};

KORVO_RECORD_JSON(SkillsStackDataSourceOutput, Platform::Json::Member("signal", &SkillsStackDataSourceOutput::Signal),
                  Platform::Json::Member("timestamp", &SkillsStackDataSourceOutput::Timestamp))

// The learning app's own evidence: the verdict, when the standard was completed, and
// the mastery reached (0 to 100).
class SkillsStackDataSourceWithMasteryOutput : public SkillsStackDataSourceOutput {
public:
    std::optional<float> MasteryPercentage;
};

KORVO_RECORD_JSON(SkillsStackDataSourceWithMasteryOutput,
                  Platform::Json::Member("signal", &SkillsStackDataSourceWithMasteryOutput::Signal),
                  Platform::Json::Member("timestamp", &SkillsStackDataSourceWithMasteryOutput::Timestamp),
                  Platform::Json::Member("masteryPercentage",
                                         &SkillsStackDataSourceWithMasteryOutput::MasteryPercentage))

// Mastery evidence on a standard by source.
class StandardBasedSkillsStackDataSources {
public:
    std::optional<Game::PlatformData::SkillsStackDataSourceWithMasteryOutput> App;
    std::optional<Game::PlatformData::SkillsStackDataSourceOutput> ExternalTest;
    std::optional<Game::PlatformData::SkillsStackDataSourceOutput> InternalTest;
};

KORVO_RECORD_JSON(StandardBasedSkillsStackDataSources,
                  Platform::Json::Member("app", &StandardBasedSkillsStackDataSources::App),
                  Platform::Json::Member("externalTest", &StandardBasedSkillsStackDataSources::ExternalTest),
                  Platform::Json::Member("internalTest", &StandardBasedSkillsStackDataSources::InternalTest))

// The student's state on one standard of the learning stack (one tower block).
enum class LumenspireStackStandardState { Learned = 0, LearnedConfirmed = 1, Learning = 2, Unknown = 3 };

KORVO_JSON_ENUM(LumenspireStackStandardState, {LumenspireStackStandardState::Learned, "LEARNED"},
                {LumenspireStackStandardState::LearnedConfirmed, "LEARNED_CONFIRMED"},
                {LumenspireStackStandardState::Learning, "LEARNING"},
                {LumenspireStackStandardState::Unknown, "UNKNOWN"})

// One learning standard of the stack: one tower block, with the student's state on it.
class LumenspireStackStandard {
public:
    std::optional<std::string> Name;
    std::optional<std::string> StandardId;
    std::optional<std::string> PlatformStandardId;
    std::optional<std::string> ThirdPartyLevelId;
    Game::PlatformData::LumenspireStackStandardState State = Game::PlatformData::LumenspireStackStandardState::Unknown;
    std::optional<Game::PlatformData::StandardBasedSkillsStackDataSources> DataSources;
    std::optional<Game::PlatformData::LumenspireStackRewards> MasteryRewards;
    std::int32_t StandardXp = 0;
    std::int32_t MaxStandardXp = 0;
    // Coins for mastering the standard: the stack's, the course's and its own currency
    // rewards (set after reading).
    std::int32_t MasteryCurrencyReward = 0;

    // The app source's mastery: 0 without one, 100 for a learned standard.
    float GetMasteryPercentage() const;
    // "0%" for exactly 0, else the mastery rounded down to one decimal ("45.6%", "100%").
    std::string GetMasteryPercentageString() const;
    // Learned or LearnedConfirmed.
    bool IsStateLearned() const;
    // Learned, mastery at least 100 and a completion time.
    bool IsCompleted() const;
    // Completed, and within the filter's window counted back from now (UTC). Throws
    // std::invalid_argument "Invalid range mode: {0}" for a value outside the enumeration.
    bool IsCompletedWithinFilter(Game::Startup::CompletedBlocksFilterMode filter) const;
    // The app source's completion time (UTC); none without one.
    std::optional<Base::Results::UtcDateTime> GetCompletedAt() const;
    // Writes the result of answered questions: mastery at least 100 passes the standard
    // (Learned, Passed, full XP), anything else leaves it Learning (NotPassed, XP 0). The
    // completion time is completedAt, or now (UTC) when empty.
    void UpdateMasteryOutput(std::optional<float> masteryPercentage,
                             std::optional<Base::Results::UtcDateTime> completedAt);
    // The name contains the query (ordinal, ASCII letters compared without case); false
    // for a blank query.
    bool SearchContent(const std::string& query) const;
    void OnPostDeserialize(std::int32_t masteryCurrencyReward);
};

KORVO_RECORD_JSON(LumenspireStackStandard, Platform::Json::Member("name", &LumenspireStackStandard::Name),
                  Platform::Json::Member("standardId", &LumenspireStackStandard::StandardId),
                  Platform::Json::Member("platformStandardId", &LumenspireStackStandard::PlatformStandardId),
                  Platform::Json::Member("thirdPartyLevelId", &LumenspireStackStandard::ThirdPartyLevelId),
                  Platform::Json::Member("state", &LumenspireStackStandard::State),
                  Platform::Json::Member("dataSources", &LumenspireStackStandard::DataSources),
                  Platform::Json::Member("masteryRewards", &LumenspireStackStandard::MasteryRewards),
                  Platform::Json::Member("standardXP", &LumenspireStackStandard::StandardXp),
                  Platform::Json::Member("maxStandardXP", &LumenspireStackStandard::MaxStandardXp))

// A cluster of standards inside a domain.
class LumenspireStackCluster : public LumenspireStackBase {
public:
    std::optional<std::string> ClusterId;
    std::optional<std::string> PlatformClusterId;
    std::optional<std::vector<Game::PlatformData::LumenspireStackStandard>> Standards;
};

KORVO_RECORD_JSON(LumenspireStackCluster, Platform::Json::Member("name", &LumenspireStackCluster::Name),
                  Platform::Json::Member("masteryPercentage", &LumenspireStackCluster::MasteryPercentage),
                  Platform::Json::Member("clusterId", &LumenspireStackCluster::ClusterId),
                  Platform::Json::Member("platformClusterId", &LumenspireStackCluster::PlatformClusterId),
                  Platform::Json::Member("standards", &LumenspireStackCluster::Standards))

// A domain of a course: its clusters.
class LumenspireStackDomain : public LumenspireStackBase {
public:
    std::optional<std::string> DomainId;
    std::optional<std::string> PlatformDomainId;
    std::optional<std::vector<Game::PlatformData::LumenspireStackCluster>> Clusters;
};

KORVO_RECORD_JSON(LumenspireStackDomain, Platform::Json::Member("name", &LumenspireStackDomain::Name),
                  Platform::Json::Member("masteryPercentage", &LumenspireStackDomain::MasteryPercentage),
                  Platform::Json::Member("domainId", &LumenspireStackDomain::DomainId),
                  Platform::Json::Member("platformDomainId", &LumenspireStackDomain::PlatformDomainId),
                  Platform::Json::Member("clusters", &LumenspireStackDomain::Clusters))

// A course of a grade: its domains and its reward for mastery.
class LumenspireStackCourse : public LumenspireStackBase {
public:
    std::optional<std::vector<Game::PlatformData::LumenspireStackDomain>> Domains;
    std::optional<Game::PlatformData::LumenspireStackRewards> MasteryRewards;
};

KORVO_RECORD_JSON(LumenspireStackCourse, Platform::Json::Member("name", &LumenspireStackCourse::Name),
                  Platform::Json::Member("masteryPercentage", &LumenspireStackCourse::MasteryPercentage),
                  Platform::Json::Member("domains", &LumenspireStackCourse::Domains),
                  Platform::Json::Member("masteryRewards", &LumenspireStackCourse::MasteryRewards))

// Earned and reachable XP of a grade or a stack.
struct LumenspireStackXpDetails {
    std::int32_t Earned = 0;
    std::int32_t Max = 0;
};

// A grade's completed standards and their share of all its standards (0 to 1).
struct LumenspireStackCompletedStandardsInfo {
    std::vector<Game::PlatformData::LumenspireStackStandard*> Standards;
    float Fraction = 0.0f;
};

// One grade of the stack ("Level 300", "Kindergarten"): its courses, in the platform's
// order, and after reading its standards bottom block first.
//
// Standards and Clusters point into the grade's own courses, so a grade moves but is never
// copied (a copy would point into the original).
class LumenspireStackGrade {
public:
    LumenspireStackGrade() = default;
    LumenspireStackGrade(const LumenspireStackGrade&) = delete;
    LumenspireStackGrade& operator=(const LumenspireStackGrade&) = delete;
    LumenspireStackGrade(LumenspireStackGrade&&) = default;
    LumenspireStackGrade& operator=(LumenspireStackGrade&&) = default;

    std::optional<std::string> Name;
    std::optional<std::vector<Game::PlatformData::LumenspireStackCourse>> Courses;

    // Not on the wire: set after reading.
    std::vector<Game::PlatformData::LumenspireStackStandard*> Standards;
    std::vector<Game::PlatformData::LumenspireStackCluster*> Clusters;
    int Order = 0;
    std::string DisplayName;
    std::string ShortName;

    // The after-read step. Throws Platform::Json::JsonError for a grade without a name or
    // with a missing list of courses, domains, clusters or standards.
    void OnPostDeserialize(int order, std::int32_t masteryCurrencyReward);
    void InitStandards(std::int32_t masteryCurrencyReward);
    // Every cluster of every domain of every course, in wire order (rebuilt).
    std::vector<Game::PlatformData::LumenspireStackCluster*> GetClusters();
    std::string GetShortName() const;
    std::string GetFormattedDisplayName() const;
    LumenspireStackXpDetails GetXpDetails() const;
    // The XP still to earn read as minutes: "2h 5m", "2h", "59m"; empty when all is earned.
    std::string GetRemainingTime() const;
    LumenspireStackCompletedStandardsInfo CalculateCompletedStandardsInfo(
        std::optional<Game::Startup::CompletedBlocksFilterMode> filterMode) const;
};

KORVO_RECORD_JSON(LumenspireStackGrade, Platform::Json::Member("name", &LumenspireStackGrade::Name),
                  Platform::Json::Member("courses", &LumenspireStackGrade::Courses))

// Whether a recommended standard is to be tested or learned.
enum class StandardBasedStudentRecommendationsIntent { Test = 0, Learn = 1 };

KORVO_JSON_ENUM(StandardBasedStudentRecommendationsIntent, {StandardBasedStudentRecommendationsIntent::Test, "Test"},
                {StandardBasedStudentRecommendationsIntent::Learn, "Learn"})

// What the platform's recommended next steps point at.
enum class LumenspireStackNextRecommendedStepType { Standard = 0 };

KORVO_JSON_ENUM(LumenspireStackNextRecommendedStepType, {LumenspireStackNextRecommendedStepType::Standard, "standard"})

// One standard the platform recommends next.
class LumenspireStackRecommendedStandard {
public:
    std::optional<std::string> PlatformStandardId;
};

KORVO_RECORD_JSON(LumenspireStackRecommendedStandard,
                  Platform::Json::Member("platformStandardId", &LumenspireStackRecommendedStandard::PlatformStandardId))

// The platform's recommended next standards, in its order of preference.
class LumenspireStackNextRecommendedSteps {
public:
    std::optional<Game::PlatformData::StandardBasedStudentRecommendationsIntent> Intent;
    std::optional<Game::PlatformData::LumenspireStackNextRecommendedStepType> Type;
    std::optional<std::vector<Game::PlatformData::LumenspireStackRecommendedStandard>> Recommendations;
};

KORVO_RECORD_JSON(LumenspireStackNextRecommendedSteps,
                  Platform::Json::Member("intent", &LumenspireStackNextRecommendedSteps::Intent),
                  Platform::Json::Member("type", &LumenspireStackNextRecommendedSteps::Type),
                  Platform::Json::Member("recommendations", &LumenspireStackNextRecommendedSteps::Recommendations))

class LumenspireStack;

// The recommendation the tower follows: the recommended standard with its grade, the
// intent, and the platform's recommendations still to come. It points into its stack.
class LumenspireStackRuntimeRecommendationInfo {
public:
    Game::PlatformData::LumenspireStackGrade* Grade = nullptr;
    // The recommended standard's grade index; -1 while there is no standard.
    int StandardGradeIndex = -1;
    Game::PlatformData::LumenspireStackStandard* Standard = nullptr;
    Game::PlatformData::StandardBasedStudentRecommendationsIntent Intent =
        Game::PlatformData::StandardBasedStudentRecommendationsIntent::Learn;

    static LumenspireStackRuntimeRecommendationInfo FromStack(LumenspireStack& stack);
    // Queues the stack's recommendations (when it has any) and takes the first.
    void ParseInternal(LumenspireStack& stack);
    // Takes the next queued recommendation, or with none left points at the first standard
    // not completed (keeping the intent).
    void ProcessNextRecommendation(LumenspireStack& stack);
    // Points at the standard with that id; an id not in the stack changes nothing.
    void SetGradeAndStandard(LumenspireStack& stack, const std::string& platformStandardId);
    bool HasNextRecommendations() const { return !_queue.empty(); }
    // The current recommended standard, if any, then the queued ones in order.
    std::vector<Game::PlatformData::LumenspireStackRecommendedStandard> GetRecommendations() const;
    const std::optional<Game::PlatformData::LumenspireStackRecommendedStandard>& CurrentRecommendedStandard() const {
        return _current;
    }

private:
    std::deque<Game::PlatformData::LumenspireStackRecommendedStandard> _queue;
    std::optional<Game::PlatformData::LumenspireStackRecommendedStandard> _current;
};

// A standard of the stack with its grade's index; (-1, null) when there is none.
struct LumenspireStackStandardLocation {
    int GradeIndex = -1;
    Game::PlatformData::LumenspireStackStandard* Standard = nullptr;
};

// A grade of the stack with its index; (-1, null) when there is none.
struct LumenspireStackGradeLocation {
    int Index = -1;
    Game::PlatformData::LumenspireStackGrade* Grade = nullptr;
};

// The grades the tower shows, lowest and highest index, both included.
struct LumenspireStackGradeRange {
    int Min = 0;
    int Max = 0;

    friend bool operator==(const LumenspireStackGradeRange&, const LumenspireStackGradeRange&) = default;
};

// The daily streak's progress: done (0 or 1) of target (1).
struct LumenspireStackDailyStreakProgress {
    int Done = 0;
    int Target = 1;
    float Progress = 0.0f;
};

// One student's learning stack in one subject. The platform sends the grades top grade
// first and each grade's standards top block first; after reading, both run bottom-up
// (index 0 is the bottom grade, and its standard 0 the bottom block), and the stack
// carries its flattened standards and its current recommendation.
//
// The derived lists and the recommendation point into the stack's own grades, so a stack
// moves but is never copied.
class LumenspireStack {
public:
    LumenspireStack() = default;
    LumenspireStack(const LumenspireStack&) = delete;
    LumenspireStack& operator=(const LumenspireStack&) = delete;
    LumenspireStack(LumenspireStack&&) = default;
    LumenspireStack& operator=(LumenspireStack&&) = default;

    std::optional<std::vector<Game::PlatformData::LumenspireStackGrade>> Grades;
    std::optional<std::int32_t> DefaultPointsPerBlock;
    std::optional<Game::PlatformData::LumenspireStackNextRecommendedSteps> NextRecommendedSteps;
    std::optional<Game::PlatformData::StudentBalance> StudentBalance;
    std::optional<Game::PlatformData::LumenspireStackRewards> AllRewards;
    std::optional<Game::PlatformData::LumenspireStackRewards> MasteryRewards;
    std::optional<std::string> Checksum;

    // Not on the wire.
    // Every standard, grade by grade, bottom to top (set after reading).
    std::vector<Game::PlatformData::LumenspireStackStandard*> Standards;
    // A block was completed today (set by the tower's post-processing).
    bool CompletedDailyBlock = false;
    Game::PlatformData::LumenspireStackRuntimeRecommendationInfo Recommendation;

    // The after-read processing: runs once when the reader has filled the stack. Throws
    // Platform::Json::JsonError for a grade that cannot be processed, failing the read.
    void OnPostDeserialize();
    bool HasGrades() const;
    std::vector<Game::PlatformData::LumenspireStackStandard*> GetStandards() const;
    // The lowest standard still Learning or Unknown; with every standard learned, the top
    // block of the tower.
    LumenspireStackStandardLocation GetFirstNotCompletedStandard() const;
    // The recommended standard's grade while the intent is Learn, else the grade of the
    // first standard not completed. Logs "Grades is empty." for a stack without grades.
    LumenspireStackGradeLocation GetCurrentGrade() const;
    LumenspireStackGradeRange CalculateVisibleGradeRange(int gradesBelowCurrent, int gradeAboveCurrent,
                                                         bool useAll) const;
    // How many blocks from the bottom of grade minGrade up stay unlocked: up to the highest
    // block that is not Learning (or is recommended), in whole rows, plus extraRows rows
    // of three, at most every block of the range.
    int CalculateTotalVisibleBlockCount(int minGrade, int maxGrade, std::uint32_t extraRows, int blocksPerRow) const;
    LumenspireStackStandardLocation GetStandard(const std::string& platformStandardId) const;
    // The standard's mastery and its text; (0, "0%") for an id not in the stack.
    std::pair<float, std::string> GetMasteryPercentage(const std::string& platformStandardId) const;
    LumenspireStackStandard* UpdateStandardCompletion(const std::string& platformStandardId,
                                                      std::optional<Base::Results::UtcDateTime> completedAt,
                                                      std::optional<float> completionPercentage);
    // With a filter, the standards completed within it; without one, the learned ones.
    std::vector<Game::PlatformData::LumenspireStackStandard*> GetCompletedStandards(
        std::optional<Game::Startup::CompletedBlocksFilterMode> filter) const;
    void SetNextRecommendedStep(std::optional<Game::PlatformData::LumenspireStackNextRecommendedSteps> steps);
    void ProcessNextRecommendation();
    LumenspireStackXpDetails GetXpDetails() const;
    // The days in a row, up to today or yesterday, on which a standard was completed; at
    // least forceMinCount.
    int CalculateStreakCount(int forceMinCount) const;
    static LumenspireStackDailyStreakProgress CalculateDailyStreakProgress(bool completedDailyBlock);
};

// The stack's wire members; reading runs the after-read processing.
inline auto KorvoJsonMembers(const LumenspireStack*) {
    return std::make_tuple(Platform::Json::Member("grades", &LumenspireStack::Grades),
                           Platform::Json::Member("defaultPointsPerBlock", &LumenspireStack::DefaultPointsPerBlock),
                           Platform::Json::Member("nextRecommendedSteps", &LumenspireStack::NextRecommendedSteps),
                           Platform::Json::Member("studentBalance", &LumenspireStack::StudentBalance),
                           Platform::Json::Member("allRewards", &LumenspireStack::AllRewards),
                           Platform::Json::Member("masteryRewards", &LumenspireStack::MasteryRewards),
                           Platform::Json::Member("checksum", &LumenspireStack::Checksum));
}

template <typename BasicJson>
void to_json(BasicJson& json, const LumenspireStack& value) {
    ::Platform::Json::WriteMembers(json, value, KorvoJsonMembers(static_cast<const LumenspireStack*>(nullptr)));
}

template <typename BasicJson>
void from_json(const BasicJson& json, LumenspireStack& value) {
    const auto members = KorvoJsonMembers(static_cast<const LumenspireStack*>(nullptr));
    ::Platform::Json::ReadMembers(::Game::PlatformData::WithExactKeys(json, members), value, members);
    value.OnPostDeserialize();
}

}  // namespace Game::PlatformData
