/*
 * Declares the question types by name, so that headers can use pointers and references to them
 * without including their definitions.
 */
#pragma once

namespace Game::Questions {

// Keep class or struct the same as in the definition, since some compilers warn about a mismatch.
// Code that creates one of these or touches its members needs the defining header.
class GeneratedContent;
class IGeneratedContent;
class IMcqContent;
class McqMathContent;
struct McqOption;
struct MCQConfig;
struct MCQQuerySet;
struct MCQLocalizationDatabase;
class IMcqDatabaseService;
class IMcqContentCacheService;
class IMcqGeneratedContentService;
class IMcqTowerService;
class LevelMasteredEventArgs;
class BaseMcqEventArgs;
class McqPhaseChangeEventArgs;
class McqStartEventArgs;
class LessonMcqStartEventArgs;
class WorldEntityMcqStartEventArgs;
class TreasureChestMcqStartEventArgs;
class McqEndEventArgs;
class McqChoiceSelectEventArgs;
class MCQItemAnswersChangedEventArgs;
struct McqLearningSessionEventArgs;
struct McqLevelChangeEventArgs;
class McqReportEventArgs;
class McqReportStartEventArgs;
class McqReportCompleteEventArgs;
struct ChestClaimedEventArgs;
class McqRewardsEarnedEventArgs;
class ICustomMcqHandler;
struct ChestData;
struct CoinsReward;
struct TreasureChestMcqConfig;
class IMcqChestSpawnService;
class TreasureChestMcqTrigger;

}  // namespace Game::Questions
