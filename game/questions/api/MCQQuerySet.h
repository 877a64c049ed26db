/*
 * Gives each GraphQL operation of the question module a named GraphQlRequestInfo, filled from
 * configuration through the member list at the end. The struct holds only the request
 * descriptions; the variables and responses are separate types.
 */
#pragma once

#include "Platform/Json/Members.h"
#include "game/platformdata/api/GraphQlRequestInfo.h"

namespace Game::Questions {

// The question module's GraphQL operations (content/config/MCQQuerySet.json).
struct MCQQuerySet {
    Game::PlatformData::GraphQlRequestInfo GeneratedContentFeedbackMutation;
    Game::PlatformData::GraphQlRequestInfo RecordGeneratedContentViewMutation;
    Game::PlatformData::GraphQlRequestInfo SelectContentQuery;
    Game::PlatformData::GraphQlRequestInfo UpsertLumenspireQuestionMutation;
    Game::PlatformData::GraphQlRequestInfo UpsertLumenspireMasteryTestMutation;
};

// Each key must match the configuration asset's spelling, and a new operation needs both a field
// above and an entry here.
KORVO_JSON_MEMBERS(
    MCQQuerySet,
    Platform::Json::Member("GeneratedContentFeedbackMutation", &MCQQuerySet::GeneratedContentFeedbackMutation),
    Platform::Json::Member("RecordGeneratedContentViewMutation", &MCQQuerySet::RecordGeneratedContentViewMutation),
    Platform::Json::Member("SelectContentQuery", &MCQQuerySet::SelectContentQuery),
    Platform::Json::Member("UpsertLumenspireQuestionMutation", &MCQQuerySet::UpsertLumenspireQuestionMutation),
    Platform::Json::Member("UpsertLumenspireMasteryTestMutation", &MCQQuerySet::UpsertLumenspireMasteryTestMutation))

}  // namespace Game::Questions
