#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Json/EnumNames.h"
#include "base/results/UtcDateTime.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/StudentBalance.h"
#include "game/platformdata/api/UtcDateTimeJson.h"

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

// One grade of the stack ("Level 300", "Kindergarten"): its courses, in the platform's order.
class LumenspireStackGrade {
public:
    std::optional<std::string> Name;
    std::optional<std::vector<Game::PlatformData::LumenspireStackCourse>> Courses;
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

// One student's learning stack in one subject, as the platform sends it: grades in the
// platform's order (top grade first), recommendations, rewards, the balance and the
// checksum that the next download sends back. The tower's reading of it is its own.
class LumenspireStack {
public:
    std::optional<std::vector<Game::PlatformData::LumenspireStackGrade>> Grades;
    std::optional<std::int32_t> DefaultPointsPerBlock;
    std::optional<Game::PlatformData::LumenspireStackNextRecommendedSteps> NextRecommendedSteps;
    std::optional<Game::PlatformData::StudentBalance> StudentBalance;
    std::optional<Game::PlatformData::LumenspireStackRewards> AllRewards;
    std::optional<Game::PlatformData::LumenspireStackRewards> MasteryRewards;
    std::optional<std::string> Checksum;
};

KORVO_RECORD_JSON(LumenspireStack, Platform::Json::Member("grades", &LumenspireStack::Grades),
                  Platform::Json::Member("defaultPointsPerBlock", &LumenspireStack::DefaultPointsPerBlock),
                  Platform::Json::Member("nextRecommendedSteps", &LumenspireStack::NextRecommendedSteps),
                  Platform::Json::Member("studentBalance", &LumenspireStack::StudentBalance),
                  Platform::Json::Member("allRewards", &LumenspireStack::AllRewards),
                  Platform::Json::Member("masteryRewards", &LumenspireStack::MasteryRewards),
                  Platform::Json::Member("checksum", &LumenspireStack::Checksum))

}  // namespace Game::PlatformData
