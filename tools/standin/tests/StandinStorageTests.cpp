#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "tools/standin/src/RequestJournal.h"
#include "tools/standin/src/StandinServer.h"
#include "tools/standin/src/StorageService.h"

namespace Tools::Standin {
namespace {

// After "/s3/" the first segment is the bucket and the rest, slashes included, is the key.
constexpr const char* UpdateFile = "/s3/lumenspire-game-configs/korvo/configs/development/update_config.json";

class StandinStorage : public ::testing::Test {
protected:
    void SetUp() override {
        // A new server for each test keeps journal entries and injected faults from reaching the
        // next one.
        _server = std::make_unique<StandinServer>(StandinOptions{KORVO_STANDIN_FIXTURES, 0});
        _server->Start();
        // Needs the started server, whose port it asks for.
        _client = std::make_unique<httplib::Client>("127.0.0.1", _server->Port());
    }

    std::unique_ptr<StandinServer> _server;
    // Declared after the server so that it is destroyed first.
    std::unique_ptr<httplib::Client> _client;
};

TEST_F(StandinStorage, ServesTheFixturesAndKeepsWhatIsPut) {
    const auto update = _client->Get(UpdateFile);
    ASSERT_TRUE(update);
    EXPECT_EQ(update->status, 200);
    EXPECT_EQ(update->get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(nlohmann::json::parse(update->body).at("AndroidAppVersion"), "1.0.0");
    const auto picture = _client->Get("/s3/lumenspire-profile-pictures/fixture-student-ada.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
    // Skips the signature's first byte, 0x89; substr would throw on an empty body.
    EXPECT_EQ(picture->body.substr(1, 3), "PNG");

    const auto put =
        _client->Put("/s3/lumenspire-profile-pictures/avatars/new.png", std::string("\x89PNG\0x", 6), "image/png");
    ASSERT_TRUE(put);
    EXPECT_EQ(put->status, 200);
    EXPECT_FALSE(put->get_header_value("ETag").empty());
    // Read directly, not by HTTP, so it adds no journal entry.
    const auto stored = _server->Storage().Find("lumenspire-profile-pictures", "avatars/new.png");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Body, std::string("\x89PNG\0x", 6));
    const auto back = _client->Get("/s3/lumenspire-profile-pictures/avatars/new.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->body, stored->Body);
    EXPECT_EQ(back->get_header_value("ETag"), put->get_header_value("ETag"));

    const auto journal = _server->Journal().Entries();
    // Two gets, the put and the get back; the put is therefore at index 2.
    ASSERT_EQ(journal.size(), 4u);
    EXPECT_EQ(journal[2], (nlohmann::json{{"service", "storage"},
                                          {"operation", "PutObject"},
                                          {"details",
                                           {{"bucket", "lumenspire-profile-pictures"},
                                            {"key", "avatars/new.png"},
                                            {"contentType", "image/png"},
                                            {"bytes", 6}}}}));
}

TEST_F(StandinStorage, ErrorsAreTheStoragesXmlDocuments) {
    // The gets leave this fault unused, as it names PutObject. The x.png put must come before the
    // large one, which expects its own 413.
    _server->Journal().Inject({"PutObject", 403, "AccessDenied", "Access Denied", 1});
    const auto missingKey = _client->Get("/s3/lumenspire-game-configs/korvo/configs/nowhere/update_config.json");
    const auto missingBucket = _client->Get("/s3/no-such-bucket/update_config.json");
    const auto denied = _client->Put("/s3/lumenspire-profile-pictures/x.png", "x", "image/png");
    const auto large = _client->Put("/s3/lumenspire-profile-pictures/large.png",
                                    std::string(StorageService::MaxObjectBytes + 1, 'x'), "image/png");
    struct Case {
        const char* Name;
        // A reference, since a Result can't be copied; the named results outlive the array.
        const httplib::Result& Result;
        int Status;
        const char* Code;
    };
    const Case cases[] = {
        {"missing key", missingKey, 404, "NoSuchKey"},
        {"missing bucket", missingBucket, 404, "NoSuchBucket"},
        {"injected fault", denied, 403, "AccessDenied"},
        {"too large", large, 413, "EntityTooLarge"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.Result) << c.Name;
        EXPECT_EQ(c.Result->status, c.Status) << c.Name;
        EXPECT_EQ(c.Result->get_header_value("Content-Type"), "application/xml") << c.Name;
        EXPECT_NE(c.Result->body.find(std::string("<Error><Code>") + c.Code + "</Code>"), std::string::npos)
            << c.Name << ": " << c.Result->body;
    }
    // A refused put must leave nothing stored.
    EXPECT_FALSE(_server->Storage().Find("lumenspire-profile-pictures", "x.png"));
    EXPECT_FALSE(_server->Storage().Find("lumenspire-profile-pictures", "large.png"));
}

}  // namespace
}  // namespace Tools::Standin
