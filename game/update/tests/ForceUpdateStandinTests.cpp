/*
 * Runs the forced update check against a local server and judges it by the response, the published
 * outcomes and the object keys the server saw requested. File builds the JSON text, Publish stores
 * it under an environment's folder, and Program builds a check whose configs address points at the
 * same bucket and prefix. Check then fetches the file over HTTP, and FetchedKeys reads the request
 * back from the server's journal. Published files and journal entries last for the whole test, so
 * the order of steps within a test matters.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Http/CurlHttpClient.h"
#include "Platform/Log/ILogHandler.h"
#include "game/gameservices/api/Storage/S3Storage.h"
#include "game/update/tests/ForceUpdateProgram.h"
#include "tools/standin/src/RequestJournal.h"
#include "tools/standin/src/StandinServer.h"
#include "tools/standin/src/StorageService.h"

// The forced update end to end: the update file served by the stand-in on 127.0.0.1,
// read through the real storage service and HTTP client, on the platform the test sets.
namespace Game::Update {
namespace {

using Game::Startup::UpdateCheckResult;
using Platform::Engine::RuntimePlatform;
using Testing::ForceUpdateOptions;
using Testing::ForceUpdateProgram;

// GoogleTest builds a new fixture object per test, so the server, its stored files and its journal
// do not carry over from one test to the next.
class ForceUpdateStandinTest : public testing::Test {
protected:
    ForceUpdateStandinTest() { Standin.Start(); }

    // This build is 1.4.2 on every platform.
    std::unique_ptr<ForceUpdateProgram> Program(RuntimePlatform platform, std::string environment = "Development") {
        ForceUpdateOptions options;
        options.Platform = platform;
        options.AppVersion = "1.4.2";
        // After /s3/ comes the bucket, then the key prefix korvo/configs. The check appends the
        // lower-cased environment and update_config.json, which has to give the key that Publish
        // writes, so change the two together.
        options.ConfigsBucketUri = Standin.BaseUrl() + "/s3/lumenspire-game-configs/korvo/configs";
        auto storage = std::make_shared<Game::GameServices::S3Storage>(
            std::make_shared<Platform::Http::CurlHttpClient>(), Game::GameServices::StorageConfig{});
        auto program = std::make_unique<ForceUpdateProgram>(storage, options);
        program->GameServices->Environment = std::move(environment);
        return program;
    }
    // The folder goes into the key as given, so it must already be in lower case to match what a
    // check requests.
    void Publish(const std::string& folder, std::string text) {
        Standin.Storage().Put("lumenspire-game-configs", "korvo/configs/" + folder + "/update_config.json",
                              {std::move(text), "application/json"});
    }
    static std::string File(const char* ios, const char* android, const char* windows) {
        // Plain concatenation without escaping: a quote or a backslash in a version would break
        // the JSON.
        return std::string("{\"IOSAppVersion\": \"") + ios + "\", \"AndroidAppVersion\": \"" + android +
               "\", \"WindowsAppVersion\": \"" + windows + "\"}";
    }
    std::vector<std::string> FetchedKeys() const {
        std::vector<std::string> keys;
        for (const auto& entry : Standin.Journal().Entries()) {
            // Keys come out in journal order and without the bucket name.
            if (entry.at("operation") == "GetObject") keys.push_back(entry.at("details").at("key").get<std::string>());
        }
        return keys;
    }

    mutable Tools::Standin::StandinServer Standin{Tools::Standin::StandinOptions{KORVO_STANDIN_FIXTURES, 0}};
};

TEST_F(ForceUpdateStandinTest, NewerSameAndMalformedVersionsOfTheRunningPlatform) {
    struct Case {
        const char* Name;
        RuntimePlatform Platform;
        std::string File;  // empty: the fixture as shipped (1.0.0 everywhere)
        // Selects which of the next two fields counts: Expected when true, Error when false.
        bool Succeeds;
        UpdateCheckResult Expected;
        const char* Error;
    };
    // The row that keeps the shipped fixture has to stay first: the loop shares one server, and
    // once a row has published, later ones would find that file instead. There 1.0.0 is below
    // 1.4.2, hence UpToDate. 1.4.10 is newer since 10 > 2, and 1..4 matches on 1 and then fails on
    // its empty second part.
    const std::vector<Case> cases = {
        {"the shipped fixture", RuntimePlatform::Android, "", true, UpdateCheckResult::UpToDate, ""},
        {"Android, same", RuntimePlatform::Android, File("1.4.2", "1.4.2", "1.4.2"), true, UpdateCheckResult::UpToDate,
         ""},
        {"Android, newer", RuntimePlatform::Android, File("1.4.2", "2.0.0", "1.4.2"), true,
         UpdateCheckResult::NewerVersionAvailable, ""},
        {"Android, malformed", RuntimePlatform::Android, File("1.4.2", "1.x", "1.4.2"), false,
         UpdateCheckResult::UpToDate, "The version '1.x' has a part that is not a number: 'x'"},
        // A desktop build reads its own entry: a newer Android build is no reason to stop it.
        {"Windows, Android newer", RuntimePlatform::WindowsPlayer, File("1.4.2", "9.0.0", "1.4.2"), true,
         UpdateCheckResult::UpToDate, ""},
        {"Windows, newer", RuntimePlatform::WindowsPlayer, File("1.4.2", "1.4.2", "1.4.10"), true,
         UpdateCheckResult::NewerVersionAvailable, ""},
        {"Windows, malformed", RuntimePlatform::WindowsPlayer, File("1.4.2", "1.4.2", "1..4"), false,
         UpdateCheckResult::UpToDate, "The version '1..4' has a part that is not a number: ''"},
    };
    for (const Case& c : cases) {
        if (!c.File.empty()) Publish("development", c.File);
        // Leaves the journal with this row's request alone, so the comparison below proves exactly
        // one fetch.
        Standin.Journal().Clear();
        auto program = Program(c.Platform);
        const auto response = program->Check();
        EXPECT_EQ(FetchedKeys(), std::vector<std::string>{"korvo/configs/development/update_config.json"}) << c.Name;
        if (c.Succeeds) {
            ASSERT_TRUE(response.Success()) << c.Name << ": " << response.Error().value_or("");
            EXPECT_EQ(response.Data(), c.Expected) << c.Name;
            EXPECT_EQ(program->Published, std::vector<UpdateCheckResult>{c.Expected}) << c.Name;
        } else {
            EXPECT_FALSE(response.Success()) << c.Name;
            EXPECT_EQ(response.Error().value_or(""), c.Error) << c.Name;
            EXPECT_TRUE(program->Published.empty()) << c.Name;
        }
        EXPECT_FALSE(program->Popup->Open) << c.Name;
    }
}

TEST_F(ForceUpdateStandinTest, ALinuxBuildFetchesNothingAndSaysWhy) {
    // A file that is newer for all three platforms shows that the outcome comes from the skip and
    // not from a comparison.
    Publish("development", File("9.0.0", "9.0.0", "9.0.0"));
    auto program = Program(RuntimePlatform::LinuxPlayer);
    const auto response = program->Check();
    ASSERT_TRUE(response.Success());
    EXPECT_EQ(response.Data(), UpdateCheckResult::UpToDate);
    EXPECT_TRUE(FetchedKeys().empty());
    EXPECT_EQ(program->Log.Count(Platform::Log::LogType::Log,
                                 "Skipping the forced update: LinuxPlayer has no store page to update from."),
              1u);
}

TEST_F(ForceUpdateStandinTest, TheEnvironmentNamesTheFolderInLowerCase) {
    Publish("production", File("1.4.2", "3.0.0", "1.4.2"));
    {
        auto production = Program(RuntimePlatform::Android, "Production");
        EXPECT_EQ(production->Check().Data(), UpdateCheckResult::NewerVersionAvailable);
        EXPECT_EQ(FetchedKeys().back(), "korvo/configs/production/update_config.json");
    }

    // Nothing was published under preview, so the server's 404 becomes the response's error: a
    // missing file is a failed check, not an up-to-date one.
    auto unknown = Program(RuntimePlatform::Android, "Preview");
    const auto response = unknown->Check();
    EXPECT_FALSE(response.Success());
    EXPECT_EQ(response.Error().value_or(""), "HTTP 404 (NoSuchKey)");
    EXPECT_TRUE(unknown->Published.empty());
}

}  // namespace
}  // namespace Game::Update
