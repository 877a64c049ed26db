/*
 * Binds a JSON object of named GraphQL operations to typed fields, so code picks a request by
 * field instead of by a string. Each field is paired with a JSON member of the same spelling in
 * the list after the struct. A new operation needs both the field and its list entry, since a
 * field without an entry is neither read nor written.
 */
#pragma once

#include "Platform/Json/Members.h"
#include "game/platformdata/api/GraphQlRequestInfo.h"

namespace Game::PlatformData {

// The queries and mutations of the database facade, one entry per operation; the code
// knows each only by its entry, the documents are content.
struct QuerySet {
    GraphQlRequestInfo GetLumenspireStack;
    GraphQlRequestInfo GetNextRecommendedSteps;
    GraphQlRequestInfo GetLumenspireStudent;
    GraphQlRequestInfo GameLoading;
    GraphQlRequestInfo GetStoreItems;
    GraphQlRequestInfo UpdateProfilePicture;
    GraphQlRequestInfo SoftDeleteUser;
    GraphQlRequestInfo UpdateUserDetails;
    GraphQlRequestInfo CheckUsernameAvailability;
    GraphQlRequestInfo GetUserDetails;
    // Goes with PurchaseLumenspireStoreItemsQueryParameters as its variables and
    // PurchaseLumenspireStoreItemsQueryData as its response data.
    GraphQlRequestInfo PurchaseLumenspireStoreItems;
    GraphQlRequestInfo GetLearningAppMessages;
    GraphQlRequestInfo MarkLearningAppMessagesAsViewed;
    GraphQlRequestInfo CreateStudentCurrencyTransaction;
    GraphQlRequestInfo LumenspireSignUp;
    GraphQlRequestInfo LumenspireCompleteProfile;
    GraphQlRequestInfo UpsertLumenspireStudentAttributes;
};

// These names start with a capital, unlike the camelCase names of the platform's records, and this
// macro lacks the case-insensitive fallback of KORVO_RECORD_JSON: do not count on "getStoreItems"
// filling GetStoreItems. Renaming a field breaks the build at its member pointer, but a changed
// string goes unnoticed by the compiler.
KORVO_JSON_MEMBERS(
    QuerySet, Platform::Json::Member("GetLumenspireStack", &QuerySet::GetLumenspireStack),
    Platform::Json::Member("GetNextRecommendedSteps", &QuerySet::GetNextRecommendedSteps),
    Platform::Json::Member("GetLumenspireStudent", &QuerySet::GetLumenspireStudent),
    Platform::Json::Member("GameLoading", &QuerySet::GameLoading),
    Platform::Json::Member("GetStoreItems", &QuerySet::GetStoreItems),
    Platform::Json::Member("UpdateProfilePicture", &QuerySet::UpdateProfilePicture),
    Platform::Json::Member("SoftDeleteUser", &QuerySet::SoftDeleteUser),
    Platform::Json::Member("UpdateUserDetails", &QuerySet::UpdateUserDetails),
    Platform::Json::Member("CheckUsernameAvailability", &QuerySet::CheckUsernameAvailability),
    Platform::Json::Member("GetUserDetails", &QuerySet::GetUserDetails),
    Platform::Json::Member("PurchaseLumenspireStoreItems", &QuerySet::PurchaseLumenspireStoreItems),
    Platform::Json::Member("GetLearningAppMessages", &QuerySet::GetLearningAppMessages),
    Platform::Json::Member("MarkLearningAppMessagesAsViewed", &QuerySet::MarkLearningAppMessagesAsViewed),
    Platform::Json::Member("CreateStudentCurrencyTransaction", &QuerySet::CreateStudentCurrencyTransaction),
    Platform::Json::Member("LumenspireSignUp", &QuerySet::LumenspireSignUp),
    Platform::Json::Member("LumenspireCompleteProfile", &QuerySet::LumenspireCompleteProfile),
    Platform::Json::Member("UpsertLumenspireStudentAttributes", &QuerySet::UpsertLumenspireStudentAttributes))

}  // namespace Game::PlatformData
