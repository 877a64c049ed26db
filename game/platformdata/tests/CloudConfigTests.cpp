/*
 * Checks the cloud configuration from two sides: the JSON file in the source tree, and small
 * configurations written in the tests. The first tests parse the real file and look at its retry
 * flags, query texts and defaults, so an edit to that file can fail them. The later ones apply
 * environment variables through a lookup function backed by a map, which leaves the process's own
 * environment untouched. The last test covers how a query set is matched to an endpoint.
 */
#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "Platform/Json/ParseResult.h"
#include "Platform/Testing/SourceTree.h"
#include "game/platformdata/api/CloudConfig.h"
#include "game/platformdata/api/EnvironmentBasedQuerySet.h"

namespace Game::PlatformData {
namespace {

// Takes a bare file name and reads it from the content folder of the source tree, so the tests see
// the file as it is checked in and not a copy made for them.
std::string ReadContent(const char* name) {
    return Platform::Testing::ReadSourceFile(std::filesystem::path("content/config") / name);
}

// A failed attempt of these may still have spent or created something on the server, so
// sending it again would do it twice; everything else reads or overwrites and may retry.
TEST(CloudConfigTest, OnlyTheOperationsThatSpendOrCreateAreSentOnce) {
    const auto config = Platform::Json::Parse<CloudConfig>(ReadContent("CloudConfig.json"));
    // Stops the test here on a parse failure, since the next line already dereferences the parsed
    // value.
    ASSERT_TRUE(config.Success()) << config.Error();
    const QuerySet& queries = *config.Value().Queries;
    // The pointers lead into the parsed configuration, which has to outlive the map. The names
    // serve as failure messages and are not looked up in the file.
    const std::map<std::string, const GraphQlRequestInfo*> sentOnce{
        {"PurchaseLumenspireStoreItems", &queries.PurchaseLumenspireStoreItems},
        {"CreateStudentCurrencyTransaction", &queries.CreateStudentCurrencyTransaction},
        {"LumenspireSignUp", &queries.LumenspireSignUp},
        {"LumenspireCompleteProfile", &queries.LumenspireCompleteProfile},
    };
    for (const auto& [name, operation] : sentOnce) EXPECT_FALSE(operation->IsRetryable) << name;
    // One read and one overwrite stand for the operations that may retry; without them a file with
    // every flag off would pass.
    EXPECT_TRUE(queries.GetLumenspireStack.IsRetryable);
    EXPECT_TRUE(queries.UpdateUserDetails.IsRetryable);
}

TEST(CloudConfigTest, ShippedContentHasEveryOperationAndNoSecret) {
    const auto config = Platform::Json::Parse<CloudConfig>(ReadContent("CloudConfig.json"));
    ASSERT_TRUE(config.Success()) << config.Error();
    const CloudConfig& cloud = config.Value();
    // All four sections are pointers that stay null when the file lacks them, so they are checked
    // before the lines below dereference them.
    ASSERT_TRUE(cloud.Authentication && cloud.Database && cloud.Queries && cloud.Subscriptions);
    EXPECT_EQ(cloud.Database->AppSyncAPIKey, "") << "the key comes from the environment";
    EXPECT_EQ(cloud.Database->QueryRetryTimes, 3u);
    EXPECT_EQ(cloud.Authentication->FederatedProviders.size(), 2u);

    const QuerySet& queries = *cloud.Queries;
    const std::map<const char*, const GraphQlRequestInfo*> entries{
        {"getLumenspireStack", &queries.GetLumenspireStack},
        {"getLumenspireStack", &queries.GetNextRecommendedSteps},
        {"getLumenspireStudent", &queries.GetLumenspireStudent},
        {"getStudentFriendList", &queries.GameLoading},
        {"getStoreItems", &queries.GetStoreItems},
        {"updateUserProfileImage", &queries.UpdateProfilePicture},
        {"softDeleteUser", &queries.SoftDeleteUser},
        {"updateUserDetails", &queries.UpdateUserDetails},
        {"checkUsernameAvailability", &queries.CheckUsernameAvailability},
        {"getUserDetails", &queries.GetUserDetails},
        {"purchaseLumenspireStoreItems", &queries.PurchaseLumenspireStoreItems},
        {"getLearningAppMessages", &queries.GetLearningAppMessages},
        {"markLearningAppMessagesAsViewed", &queries.MarkLearningAppMessagesAsViewed},
        {"createStudentCurrencyTransaction", &queries.CreateStudentCurrencyTransaction},
        {"lumenspireSignUp", &queries.LumenspireSignUp},
        {"lumenspireCompleteProfile", &queries.LumenspireCompleteProfile},
        {"upsertLumenspireStudentAttributes", &queries.UpsertLumenspireStudentAttributes},
        {"onPostLearningAppMessage", &cloud.Subscriptions->OnPostLearningAppMessage}};
    // The field name has to occur somewhere in the query text, which also catches an empty query.
    // The authorization check is not idle either: parsing keeps a number outside the enum, so a
    // mistyped value in the file would get this far.
    for (const auto& [field, entry] : entries) {
        EXPECT_NE(entry->Query.find(field), std::string::npos) << field;
        EXPECT_TRUE(entry->AuthType == GraphQlAuthType::AuthorizationBearer ||
                    entry->AuthType == GraphQlAuthType::ApiKey);
    }
    EXPECT_EQ(queries.LumenspireSignUp.AuthType, GraphQlAuthType::ApiKey) << "signs up before any sign-in";
}

TEST(CloudConfigTest, DefaultsHoldForMissingMembers) {
    // Both sections are present but nearly empty, which separates two cases: a member missing from
    // a present section takes its default, such as 3 retries, while a section missing as a whole,
    // here Authentication, stays null.
    const auto config = Platform::Json::Parse<CloudConfig>(R"({"Database": {"GraphQlEndpoint": "https://x/graphql"},
                                                               "Queries": {"GetUserDetails": {"Query": "q"}}})");
    ASSERT_TRUE(config.Success()) << config.Error();
    EXPECT_EQ(config.Value().Database->AppName, "VEZ");
    EXPECT_EQ(config.Value().Database->QueryRetryTimes, 3u);
    EXPECT_EQ(config.Value().Queries->GetUserDetails.AuthType, GraphQlAuthType::AuthorizationBearer);
    EXPECT_EQ(config.Value().Authentication, nullptr);
    EXPECT_FALSE(config.Value().ConfigsS3BucketUri.empty());
}

TEST(CloudConfigTest, AnUnknownAuthTypeIsKeptForTheRequestBuilderToRefuse) {
    const auto info = Platform::Json::Parse<GraphQlRequestInfo>(R"({"AuthType": 7, "Query": "q"})");
    ASSERT_TRUE(info.Success()) << info.Error();
    // The value has no enumerator to compare with, so it is compared as a number: 7 goes in and 7
    // comes out, with the parse still a success.
    EXPECT_EQ(static_cast<int>(info.Value().AuthType), 7);
}

TEST(CloudConfigTest, EnvironmentSuppliesTheApiKeyAndEndpoint) {
    CloudConfig config;
    config.Database = std::make_shared<DatabaseConfig>();
    config.Database->GraphQlEndpoint = "https://shipped/graphql";
    // The transparent comparator lets find take the string_view that the lookup receives without
    // building a string first.
    std::map<std::string, std::string, std::less<>> environment{{"KORVO_GRAPHQL_API_KEY", "da2-secret"}};
    // Holds the map by reference, so the new contents assigned further down are what the second
    // ApplyEnvironment call sees.
    const auto lookup = [&](std::string_view name) -> std::optional<std::string> {
        const auto found = environment.find(name);
        if (found == environment.end()) return std::nullopt;
        return found->second;
    };
    // First round: the key is set and the endpoint variable is absent, so the key is filled in and
    // the endpoint keeps its earlier value.
    config.ApplyEnvironment(lookup);
    EXPECT_EQ(config.Database->AppSyncAPIKey, "da2-secret");
    EXPECT_EQ(config.Database->GraphQlEndpoint, "https://shipped/graphql");

    // Second round, the other way about: the endpoint is replaced, while the key variable exists
    // but is empty. Empty counts like absent, so the key from the first round stays.
    environment = {{"KORVO_GRAPHQL_ENDPOINT", "http://127.0.0.1:8080/graphql"}, {"KORVO_GRAPHQL_API_KEY", ""}};
    config.ApplyEnvironment(lookup);
    EXPECT_EQ(config.Database->GraphQlEndpoint, "http://127.0.0.1:8080/graphql");
    EXPECT_EQ(config.Database->AppSyncAPIKey, "da2-secret") << "an empty variable changes nothing";
}

TEST(CloudConfigTest, EnvironmentPointsSignInAndStorageElsewhere) {
    CloudConfig config;
    config.Authentication = std::make_shared<Game::Auth::AuthenticationConfig>();
    config.Authentication->AuthUrl = "https://shipped.auth";
    config.Authentication->ClientId = "shipped-client";
    config.Authentication->UserPoolId = "us-east-1_Shipped";
    // A second owner of the same settings object, as a service that took them earlier would be.
    // ApplyEnvironment has to put a new object into the configuration and not write into this one,
    // or the last check fails.
    const auto shipped = config.Authentication;
    config.ConfigsS3BucketUri = "https://configs.shipped";
    config.ProfilePicturesBucketUri = "https://pictures.shipped";
    const std::map<std::string, std::string, std::less<>> environment{
        {"KORVO_AUTH_URL", "http://127.0.0.1:9000"},
        {"KORVO_USER_POOL_ENDPOINT", "http://127.0.0.1:9000/"},
        {"KORVO_USER_POOL_ID", "us-east-1_Local"},
        {"KORVO_USER_POOL_CLIENT_ID", ""},
        {"KORVO_CONFIGS_BUCKET_URL", "http://127.0.0.1:9000/s3/configs"},
    };
    config.ApplyEnvironment([&](std::string_view name) -> std::optional<std::string> {
        const auto found = environment.find(name);
        if (found == environment.end()) return std::nullopt;
        return found->second;
    });
    EXPECT_EQ(config.Authentication->AuthUrl, "http://127.0.0.1:9000");
    EXPECT_EQ(config.Authentication->UserPoolEndpointTemplate, "http://127.0.0.1:9000/");
    EXPECT_EQ(config.Authentication->UserPoolId, "us-east-1_Local");
    EXPECT_EQ(config.Authentication->ClientId, "shipped-client") << "an empty variable changes nothing";
    EXPECT_EQ(config.ConfigsS3BucketUri, "http://127.0.0.1:9000/s3/configs");
    // No variable for the pictures bucket is in the map, so its address stays although the other
    // bucket's changes.
    EXPECT_EQ(config.ProfilePicturesBucketUri, "https://pictures.shipped");
    EXPECT_EQ(shipped->AuthUrl, "https://shipped.auth") << "a holder of the old settings keeps them whole";
}

TEST(EnvironmentBasedQuerySetTest, ShouldUse) {
    EnvironmentBasedQuerySet set;
    // A blank target, be it empty, spaces or a tab, means no restriction: the set applies to any
    // endpoint and even to none.
    for (const char* blank : {"", "   ", "\t"}) {
        set.TargetEnvironmentGraphQlEndpoint = blank;
        EXPECT_TRUE(set.ShouldUse(std::nullopt));
        EXPECT_TRUE(set.ShouldUse("https://any/graphql"));
    }
    // With a target set, the endpoint must match it exactly. A capital A in the host is enough to
    // refuse it, and so is having no endpoint at all.
    set.TargetEnvironmentGraphQlEndpoint = "https://a/graphql";
    EXPECT_TRUE(set.ShouldUse("https://a/graphql"));
    EXPECT_FALSE(set.ShouldUse("https://A/graphql"));
    EXPECT_FALSE(set.ShouldUse(std::nullopt));
}

}  // namespace
}  // namespace Game::PlatformData
