#pragma once

#include <string>
#include <vector>

#include "Platform/Json/Members.h"
#include "game/economy/api/EconomyEnums.h"
#include "game/questions/api/QuestionEnums.h"
#include "game/questions/api/SelectContent.h"

namespace Game::Questions {

// One reason of the report form: its line, the text under the choice, and the feedback
// kind sent with the report.
struct ReportReason {
    std::string Title;
    std::string Explanation;
    FeedbackType Type = FeedbackType::ReportOther;
};

KORVO_JSON_MEMBERS(ReportReason, Platform::Json::Member("Title", &ReportReason::Title),
                   Platform::Json::Member("Explanation", &ReportReason::Explanation),
                   Platform::Json::Member("Type", &ReportReason::Type))

// One reward of a mastered standard.
struct McqReward {
    Game::Economy::GameCurrencyType CurrencyType = Game::Economy::GameCurrencyType::Coin;
    std::int32_t Amount = 0;

    bool operator==(const McqReward&) const = default;
};

// The question module's settings (content/config/MCQConfig.json); a member missing from
// the asset keeps the default here.
struct MCQConfig {
    std::string Subject;
    // Seconds the question screen waits after an answer before the next step.
    float DelayAfterCorrectAnswer = 1.0f;
    std::vector<Game::Questions::ReportReason> ReportReasons;
    std::vector<Game::Questions::ContentTypeVersion> ContentTypeVersions;
    std::string DefaultContentTypeVersion = "0";
    // Failed fetches in a row after which the cache stops filling one standard.
    int MaxConsecutiveCacheErrors = 3;
    // The mastery percentage one question is counted to add; decides how many questions
    // the cache keeps per learning standard (100 / this at most).
    int MasteryPerCachedContent = 10;
    float TextWithoutImageWidthPercent = 0.7f;
    int MinTextLength = 80;
    int MaxTextLength = 300;
    int MaxTextLengthWithShortenWidth = 400;
    std::string XLargeTextPrefix = "\\Large\\setlength{\\baselineskip}{0.2em} ";
    std::string LargeTextPrefix = "\\large\\setlength{\\baselineskip}{0.1em} ";
    int XLargeTextLengthThreshold = 100;
    int LargeTextLengthThreshold = 200;
    // Questions in a row the question screen passes over as unanswerable (no options, or
    // none correct) before it shows its error: enough to step over a bad question or two
    // without fetching for ever from a standard whose questions are all broken.
    int MaxConsecutiveInvalidQuestions = 3;
};

KORVO_JSON_MEMBERS(MCQConfig, Platform::Json::Member("Subject", &MCQConfig::Subject),
                   Platform::Json::Member("DelayAfterCorrectAnswer", &MCQConfig::DelayAfterCorrectAnswer),
                   Platform::Json::Member("ReportReasons", &MCQConfig::ReportReasons),
                   Platform::Json::Member("ContentTypeVersions", &MCQConfig::ContentTypeVersions),
                   Platform::Json::Member("DefaultContentTypeVersion", &MCQConfig::DefaultContentTypeVersion),
                   Platform::Json::Member("MaxConsecutiveCacheErrors", &MCQConfig::MaxConsecutiveCacheErrors),
                   Platform::Json::Member("MasteryPerCachedContent", &MCQConfig::MasteryPerCachedContent),
                   Platform::Json::Member("TextWithoutImageWidthPercent", &MCQConfig::TextWithoutImageWidthPercent),
                   Platform::Json::Member("MinTextLength", &MCQConfig::MinTextLength),
                   Platform::Json::Member("MaxTextLength", &MCQConfig::MaxTextLength),
                   Platform::Json::Member("MaxTextLengthWithShortenWidth", &MCQConfig::MaxTextLengthWithShortenWidth),
                   Platform::Json::Member("XLargeTextPrefix", &MCQConfig::XLargeTextPrefix),
                   Platform::Json::Member("LargeTextPrefix", &MCQConfig::LargeTextPrefix),
                   Platform::Json::Member("XLargeTextLengthThreshold", &MCQConfig::XLargeTextLengthThreshold),
                   Platform::Json::Member("LargeTextLengthThreshold", &MCQConfig::LargeTextLengthThreshold),
                   Platform::Json::Member("MaxConsecutiveInvalidQuestions", &MCQConfig::MaxConsecutiveInvalidQuestions))

}  // namespace Game::Questions
