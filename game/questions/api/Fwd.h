#pragma once

namespace Game::Questions {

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

}  // namespace Game::Questions
