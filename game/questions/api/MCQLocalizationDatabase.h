/*
 * Maps the question module's text asset onto a plain struct with one LocalizedText per entry, and
 * the macro at the end ties each JSON key to its field. Nothing is formatted here, so the code
 * that shows a text has to supply the arguments its placeholders expect. The shapes differ: for 2
 * answered of 5, CorrectAnswerCount takes the single argument "2/5", while the two titles take 2
 * and 5 separately.
 */
#pragma once

#include "Platform/Json/Members.h"
#include "game/ui/api/Localization/LocalizedText.h"

namespace Game::Questions {

// The question module's texts (content/localization/MCQLocalizationDatabase.json); the
// text shown is each entry's default value, a composite format where it has placeholders.
struct MCQLocalizationDatabase {
    // {0}: answered + "/" + required.
    Game::UI::LocalizedText CorrectAnswerCount;
    Game::UI::LocalizedText IncorrectAnswer;
    // {0} answered, {1} required.
    Game::UI::LocalizedText McqTreasureChestQuestionTitle;
    // {0} answered, {1} required.
    Game::UI::LocalizedText McqItemTitle;
    Game::UI::LocalizedText McqNoQuestionsFoundTooltip;
    Game::UI::LocalizedText McqInvalidContentTooltip;
    Game::UI::LocalizedText McqInvalidContentTypeTooltip;
    // {0}: the standard's name.
    Game::UI::LocalizedText McqRewardsPopupDescription;
    Game::UI::LocalizedText McqAdaptivePlacementTitle;
    Game::UI::LocalizedText McqMasteryPrefix;
    Game::UI::LocalizedText McqIDontKnow;
};

// The keys are string literals independent of the C++ names, so renaming a field does not rename
// its key in the asset. A field added above also needs an entry here, or it stays outside the JSON
// mapping.
KORVO_JSON_MEMBERS(
    MCQLocalizationDatabase, Platform::Json::Member("CorrectAnswerCount", &MCQLocalizationDatabase::CorrectAnswerCount),
    Platform::Json::Member("IncorrectAnswer", &MCQLocalizationDatabase::IncorrectAnswer),
    Platform::Json::Member("McqTreasureChestQuestionTitle", &MCQLocalizationDatabase::McqTreasureChestQuestionTitle),
    Platform::Json::Member("McqItemTitle", &MCQLocalizationDatabase::McqItemTitle),
    Platform::Json::Member("McqNoQuestionsFoundTooltip", &MCQLocalizationDatabase::McqNoQuestionsFoundTooltip),
    Platform::Json::Member("McqInvalidContentTooltip", &MCQLocalizationDatabase::McqInvalidContentTooltip),
    Platform::Json::Member("McqInvalidContentTypeTooltip", &MCQLocalizationDatabase::McqInvalidContentTypeTooltip),
    Platform::Json::Member("McqRewardsPopupDescription", &MCQLocalizationDatabase::McqRewardsPopupDescription),
    Platform::Json::Member("McqAdaptivePlacementTitle", &MCQLocalizationDatabase::McqAdaptivePlacementTitle),
    Platform::Json::Member("McqMasteryPrefix", &MCQLocalizationDatabase::McqMasteryPrefix),
    Platform::Json::Member("McqIDontKnow", &MCQLocalizationDatabase::McqIDontKnow))

}  // namespace Game::Questions
