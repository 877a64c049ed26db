#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/logs/ErrorReports/SentryDsn.h"
#include "game/logs/ErrorReports/SentryOptions.h"

namespace Game::Logs {
namespace {

TEST(SentryDsnTest, AValidAddressGivesTheEndpointsAndTheAuthHeader) {
    struct Case {
        const char* Dsn;
        const char* StoreUrl;
        const char* Auth;
    };
    for (const Case& c : {
             Case{"https://abc123@o1.ingest.example.io/42", "https://o1.ingest.example.io/api/42/store/",
                  "Sentry sentry_version=7, sentry_client=c/1, sentry_key=abc123"},
             Case{"http://key@127.0.0.1:9000/7/", "http://127.0.0.1:9000/api/7/store/",
                  "Sentry sentry_version=7, sentry_client=c/1, sentry_key=key"},
             Case{"https://pub:sec@host/base/path/99", "https://host/base/path/api/99/store/",
                  "Sentry sentry_version=7, sentry_client=c/1, sentry_key=pub, sentry_secret=sec"},
         }) {
        const std::optional<SentryDsn> dsn = SentryDsn::Parse(c.Dsn);
        ASSERT_TRUE(dsn.has_value()) << c.Dsn;
        EXPECT_EQ(dsn->StoreUrl(), c.StoreUrl) << c.Dsn;
        EXPECT_EQ(dsn->AuthHeaderValue("c/1"), c.Auth) << c.Dsn;
    }
    EXPECT_EQ(SentryDsn::Parse("https://k@h/5")->EnvelopeUrl(), "https://h/api/5/envelope/");
}

TEST(SentryDsnTest, AnythingElseIsNotAnAddress) {
    for (const char* text : {"", "not a dsn", "ftp://key@host/1", "https://host/1", "https://@host/1",
                             "https://key@host", "https://key@host/", "https://key@/1", "https://a/b@host/1"}) {
        EXPECT_FALSE(SentryDsn::Parse(text).has_value()) << text;
    }
}

TEST(SentryOptionsTest, AMissingMemberKeepsItsDefault) {
    const auto empty = SentryOptions::Parse("{}");
    ASSERT_TRUE(empty) << empty.Error();
    EXPECT_EQ(empty.Value().Dsn, "");
    EXPECT_EQ(empty.Value().Environment, "production");
    EXPECT_FALSE(empty.Value().CaptureInEditor);
    EXPECT_EQ(empty.Value().MaxBreadcrumbs, 100);

    const auto some = SentryOptions::Parse(
        R"({"Dsn": "https://k@h/1", "Environment": "dev", "Release": "2.0", "CaptureInEditor": true,
            "ReportFilePath": "reports/errors.jsonl", "MaxBreadcrumbs": 10})");
    ASSERT_TRUE(some) << some.Error();
    EXPECT_EQ(some.Value().Dsn, "https://k@h/1");
    EXPECT_EQ(some.Value().Environment, "dev");
    EXPECT_EQ(some.Value().Release, "2.0");
    EXPECT_TRUE(some.Value().CaptureInEditor);
    EXPECT_EQ(some.Value().ReportFilePath, "reports/errors.jsonl");
    EXPECT_EQ(some.Value().MaxBreadcrumbs, 10);
}

TEST(SentryOptionsTest, AMalformedAssetIsAnErrorWithItsText) {
    for (const char* text :
         {"{", "[]", R"({"MaxBreadcrumbs": "many"})", R"({"MaxBreadcrumbs": -1})", R"({"CaptureInEditor": "yes"})"}) {
        const auto parsed = SentryOptions::Parse(text);
        EXPECT_FALSE(parsed) << text;
        EXPECT_FALSE(parsed.Error().empty()) << text;
    }
}

TEST(SentryOptionsTest, TheReportFileLivesInThePersistentDataFolderUnlessAbsolute) {
    SentryOptions options;
    EXPECT_EQ(options.ResolveReportFilePath("/data/game"), "/data/game/ErrorReports.jsonl");
    options.ReportFilePath = "logs/errors.jsonl";
    EXPECT_EQ(options.ResolveReportFilePath("/data/game"), "/data/game/logs/errors.jsonl");
    options.ReportFilePath = "/var/tmp/errors.jsonl";
    EXPECT_EQ(options.ResolveReportFilePath("/data/game"), "/var/tmp/errors.jsonl");
}

}  // namespace
}  // namespace Game::Logs
