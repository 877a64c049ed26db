#pragma once

#include "Platform/Json/EnumNames.h"

namespace Game::Questions {

// How the platform may repeat questions already answered; only one policy exists.
enum class RepeatContentPolicy { AllowRepeatAnswered = 0 };

KORVO_JSON_ENUM(RepeatContentPolicy, {RepeatContentPolicy::AllowRepeatAnswered, "ALLOW_REPEAT_ANSWERED"})

// One answer of a mastery test. The platform reads these in lower case, unlike its other
// enumerations.
enum class MasteryTestQuestionResult { Correct = 0, Incorrect = 1, Skipped = 2 };

KORVO_JSON_ENUM(MasteryTestQuestionResult, {MasteryTestQuestionResult::Correct, "correct"},
                {MasteryTestQuestionResult::Incorrect, "incorrect"}, {MasteryTestQuestionResult::Skipped, "skipped"})

enum class FeedbackType {
    Like = 0,
    Dislike = 1,
    Bookmark = 2,
    Share = 3,
    ReportIncorrect = 4,
    ReportUnrelated = 5,
    ReportOffensive = 6,
    ReportNotInterested = 7,
    ReportOther = 8,
};

KORVO_JSON_ENUM(FeedbackType, {FeedbackType::Like, "LIKE"}, {FeedbackType::Dislike, "DISLIKE"},
                {FeedbackType::Bookmark, "BOOKMARK"}, {FeedbackType::Share, "SHARE"},
                {FeedbackType::ReportIncorrect, "REPORT_INCORRECT"},
                {FeedbackType::ReportUnrelated, "REPORT_UNRELATED"},
                {FeedbackType::ReportOffensive, "REPORT_OFFENSIVE"},
                {FeedbackType::ReportNotInterested, "REPORT_NOT_INTERESTED"},
                {FeedbackType::ReportOther, "REPORT_OTHER"})

// Where a question run stands.
enum class McqPhase { None = 0, InProgress = 1, Completed = 2 };

// What the question popup does after an answer: None keeps the answered question without
// a next button, ManualGoNext shows the next button, AutoGoNext fetches the next question
// by itself, End closes the popup and with it the run.
enum class McqNextStep { None = 0, ManualGoNext = 1, AutoGoNext = 2, End = 3 };

struct ContentGenerationConstants {
    // The one kind of generated content the game can show.
    static constexpr const char* MCQMathContentTypeId = "MCQ Math";
};

struct McqConstants {
    // The reward sources named to the coin reward service.
    static constexpr const char* McqChestRewardSourceName = "McqTreasureChest";
    static constexpr const char* McqLevelMasteredRewardSourceName = "McqLevelMastered";
};

}  // namespace Game::Questions
