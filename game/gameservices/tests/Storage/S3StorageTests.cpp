#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Platform/Engine/Vector3.h"
#include "Platform/Http/CurlHttpClient.h"
#include "Platform/Json/Members.h"
#include "Platform/Testing/HandlerGate.h"
#include "Platform/Testing/LoopbackHttpServer.h"
#include "Platform/Testing/SourceTree.h"
#include "Platform/Testing/SteppedLoop.h"
#include "base/serialization/ConfigAssetLoader.h"
#include "game/gameservices/api/Storage/S3Storage.h"
#include "game/update/api/RemoteUpdateConfig.h"
#include "tools/standin/src/RequestJournal.h"
#include "tools/standin/src/StandinServer.h"
#include "tools/standin/src/StorageService.h"

#include "Platform/Json/XyzVector.h"

// The engine's vector as saved data writes it.
KORVO_JSON_XYZ(Platform::Engine::Vector3)

namespace Game::GameServices {
namespace {

using Base::Results::APIResponse;
using Platform::Async::Task;

// A record of saved data with a vector: what UploadObjectAsync writes as {"x","y","z"}.
struct PlacedBlock {
    std::string Name;
    Platform::Engine::Vector3 Position;
};
KORVO_JSON_MEMBERS(PlacedBlock, Platform::Json::Member("Name", &PlacedBlock::Name),
                   Platform::Json::Member("Position", &PlacedBlock::Position))

StorageConfig SmallLimits() {
    // Small enough for a test to exceed with a short string, and different from each other so that
    // a mix-up of the two limits would show in the error texts.
    StorageConfig config;
    config.MaxDownloadBytes = 1024;
    config.MaxUploadBytes = 4096;
    return config;
}

// The real storage over a real HTTP client against the stand-in on 127.0.0.1.
class S3StorageTest : public testing::Test {
protected:
    // The server must be running before a test builds an address from its BaseUrl.
    S3StorageTest() { Standin.Start(); }

    // The path is the bucket followed by the key: "lumenspire-game-configs/x.json" becomes the
    // base address plus "/s3/lumenspire-game-configs/x.json".
    std::string Object(const std::string& path) const { return Standin.BaseUrl() + "/s3/" + path; }
    void Put(const std::string& key, std::string body) {
        Standin.Storage().Put("lumenspire-game-configs", key, {std::move(body), "application/json"});
    }
    int JournalCount(const std::string& operation) const {
        int count = 0;
        for (const auto& entry : Standin.Journal().Entries()) count += entry.at("operation") == operation ? 1 : 0;
        return count;
    }
    template <typename T>
    T Await(Task<T> task) {
        // The transfer finishes only while the loop is pumped. This is EXPECT_TRUE because
        // ASSERT_TRUE returns without a value and cannot be used in a function that returns T.
        EXPECT_TRUE(Loop.PumpUntil([&] { return task.IsCompleted(); }));
        return task.GetResult();
    }

    // Declaration order matters: Storage is built last, from Http, and is destroyed first, while
    // the client, the server and the loop still exist.
    Platform::Testing::SteppedLoop Loop;
    // Mutable gives the const helpers Object and JournalCount non-const access to the server.
    mutable Tools::Standin::StandinServer Standin{Tools::Standin::StandinOptions{KORVO_STANDIN_FIXTURES, 0}};
    std::shared_ptr<Platform::Http::CurlHttpClient> Http = std::make_shared<Platform::Http::CurlHttpClient>();
    S3Storage Storage{Http, SmallLimits()};
};

TEST_F(S3StorageTest, UploadsPicturesAndObjectsAndReadsThemBack) {
    // The length is given because the bytes contain zeros: without it the string would end after 8
    // bytes, and the test would not show that a binary body arrives whole.
    const std::string picture("\x89PNG\r\n\x1a\n\0\0", 10);
    const auto uploaded =
        Await(Storage.UploadFileAsync(Object("lumenspire-profile-pictures/3f2a.png"), "image/png", picture, {}));
    ASSERT_TRUE(uploaded.Success()) << uploaded.Error().value_or("");
    EXPECT_NE(uploaded.Time(), Base::Results::ZeroDateTime);
    const auto stored = Standin.Storage().Find("lumenspire-profile-pictures", "3f2a.png");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Body, picture);
    EXPECT_EQ(stored->ContentType, "image/png");

    // These values have exact float forms, so the text and the value read back can be compared
    // without a tolerance.
    const PlacedBlock block{"tower", {1.5f, 2.0f, -3.0f}};
    const auto written =
        Await(Storage.UploadObjectAsync(Object("lumenspire-game-configs/blocks/tower.json"), block, {}));
    ASSERT_TRUE(written.Success()) << written.Error().value_or("");
    const auto json = Standin.Storage().Find("lumenspire-game-configs", "blocks/tower.json");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->ContentType, "application/json");
    // Pins the written layout as well as the values: two spaces of indentation for each level, and
    // the vector as an object that starts with x.
    EXPECT_NE(json->Body.find("\n  \"Position\": {\n    \"x\": 1.5,"), std::string::npos)
        << "indented, x/y/z: " << json->Body;

    const auto read =
        Await(Storage.DownloadFileAsync<PlacedBlock>(Object("lumenspire-game-configs/blocks/tower.json"), 10, {}));
    ASSERT_TRUE(read.Success()) << read.Error().value_or("");
    EXPECT_EQ(read.Data().Name, "tower");
    EXPECT_EQ(read.Data().Position.z, -3.0f);

    const auto update = Await(Storage.DownloadFileAsync<Game::Update::RemoteUpdateConfig>(
        Object("lumenspire-game-configs/korvo/configs/development/update_config.json"), 10, {}));
    ASSERT_TRUE(update.Success()) << update.Error().value_or("");
    EXPECT_EQ(update.Data().AndroidAppVersion, "1.0.0");
}

TEST_F(S3StorageTest, AFailedDownloadCarriesItsReasonAndIsNotCancelled) {
    // White space alone counts as empty, while the text null is valid JSON and gets its own error.
    Put("empty.json", " \n");
    Put("null.json", "null");
    Put("text.json", "not json");
    // The body is 7 + 1020 + 2 = 1029 bytes, just over the limit of 1024. It is valid JSON, so
    // only its size can be the reason for the failure.
    Put("large.json", "{\"a\": \"" + std::string(1020, 'x') + "\"}");
    const std::string base = Object("lumenspire-game-configs/");
    struct Case {
        std::string Key;  // under the configs bucket, or a whole address
        std::string Error;
        bool Prefix = false;  // Error is the start of the text only
    };
    // Most of these texts are compared whole. For the parser's message only the start is fixed,
    // and for the refused connection the empty prefix matches any text, so there only the check
    // for a non-empty error counts.
    const std::vector<Case> cases = {
        {"nowhere.json", "HTTP 404 (NoSuchKey)"},
        {Object("no-such-bucket/x.json"), "HTTP 404 (NoSuchBucket)"},
        {"empty.json", "The object at " + base + "empty.json is empty"},
        {"null.json", "The object at " + base + "null.json holds null"},
        {"text.json", "[json.exception.parse_error.101]", true},
        {"large.json", "The object at " + base + "large.json is larger than 1024 bytes"},
        {"http://127.0.0.1:1/refused.json", "", true},
    };
    for (const Case& c : cases) {
        // Searching backwards from position 0 can match only at the start, so a key that merely
        // contains "http" is still placed under the base.
        const std::string url = c.Key.rfind("http", 0) == 0 ? c.Key : base + c.Key;
        const auto response = Await(Storage.DownloadJsonAsync(url, 10, {}));
        EXPECT_FALSE(response.Success()) << url;
        // Callers tell a failure from a cancellation by this flag, so a failed download must leave
        // it unset.
        EXPECT_FALSE(response.Cancelled()) << url;
        const std::string error = response.Error().value_or("");
        EXPECT_FALSE(error.empty()) << url;
        if (c.Prefix) {
            EXPECT_EQ(error.rfind(c.Error, 0), 0u) << url << ": " << error;
        } else {
            EXPECT_EQ(error, c.Error) << url;
        }
    }

    // The first test downloads this same key, so the 403 can come only from the injected refusal.
    Standin.Journal().Inject({"GetObject", 403, "AccessDenied", "Access Denied", 1});
    const auto denied = Await(Storage.DownloadJsonAsync(base + "korvo/configs/development/update_config.json", 10, {}));
    EXPECT_EQ(denied.Error().value_or(""), "HTTP 403 (AccessDenied)");
    // A document that does not fit the type is the reader's failure.
    Put("array.json", "[1, 2]");
    // The body is valid JSON and downloads well; the mismatch appears only when it is read as a
    // PlacedBlock, and it still comes back as a result instead of an exception.
    const auto wrong = Await(Storage.DownloadFileAsync<PlacedBlock>(base + "array.json", 10, {}));
    EXPECT_EQ(wrong.Error().value_or(""), "Expected an object, got array");
}

// A download names types only from our fixed registry: a document that names any other,
// at any depth and whether or not the type read has such a member, is refused whole.
TEST_F(S3StorageTest, ATypeOutsideTheRegistryIsRefused) {
    const std::string base = Object("lumenspire-game-configs/");
    // A registered name at the root is accepted and the other members are read as usual.
    Put("ours.json", R"({"$type": "Runtime.Update.RemoteUpdateConfig, Korvo", "AndroidAppVersion": "2.0.0"})");
    // The unknown name sits inside an array element, under a member beside the one the test reads,
    // so a check of the root alone would miss it.
    Put("foreign.json", R"({"AndroidAppVersion": "2.0.0",
                            "Extra": [{"$type": "System.Windows.Data.ObjectDataProvider, PresentationFramework"}]})");
    Put("numbered.json", R"({"AndroidAppVersion": "2.0.0", "$type": 7})");

    const auto ours = Await(Storage.DownloadFileAsync<Game::Update::RemoteUpdateConfig>(base + "ours.json", 10, {}));
    ASSERT_TRUE(ours.Success()) << ours.Error().value_or("");
    EXPECT_EQ(ours.Data().AndroidAppVersion, "2.0.0");

    const auto foreign =
        Await(Storage.DownloadFileAsync<Game::Update::RemoteUpdateConfig>(base + "foreign.json", 10, {}));
    EXPECT_FALSE(foreign.Success());
    EXPECT_EQ(
        foreign.Error().value_or(""),
        "The object at " + base +
            "foreign.json names the type \"System.Windows.Data.ObjectDataProvider, PresentationFramework\", which "
            "is none of ours");
    // The document does hold "2.0.0" for this member, so the empty value shows that nothing was
    // partly read before the refusal.
    EXPECT_EQ(foreign.Data().AndroidAppVersion, "");

    // Read as plain JSON, without a target type, so the check on "$type" belongs to the download
    // and not to the typed reader.
    const auto numbered = Await(Storage.DownloadJsonAsync(base + "numbered.json", 10, {}));
    EXPECT_EQ(numbered.Error().value_or(""),
              "The object at " + base + "numbered.json names a \"$type\" that is not a text");

    // Another registry takes other names; the program's is the fixed one.
    const StorageTypeRegistry tests({"Korvo.Tests.Foreign, Tests"});
    S3Storage other(Http, SmallLimits(), tests);
    Put("tests.json", R"({"$type": "Korvo.Tests.Foreign, Tests"})");
    // The same document passes in one storage and fails in the other, so the names allowed depend
    // on the registry of each instance.
    EXPECT_TRUE(Await(other.DownloadJsonAsync(base + "tests.json", 10, {})).Success());
    EXPECT_FALSE(Await(Storage.DownloadJsonAsync(base + "tests.json", 10, {})).Success());
}

// Two ways of failing are kept apart. Refusals and limits come back as failed results; a bad
// address or content type given to UploadFileAsync is an exception held by the task.
TEST_F(S3StorageTest, UploadFailuresAreResultsButAMalformedRequestIsTheCallersError) {
    const std::string picture = Object("lumenspire-profile-pictures/p.png");
    Standin.Journal().Inject({"PutObject", 403, "AccessDenied", "Access Denied", 1});
    const auto denied = Await(Storage.UploadFileAsync(picture, "image/png", "png", {}));
    EXPECT_FALSE(denied.Success());
    EXPECT_EQ(denied.Error().value_or(""), "HTTP 403 (AccessDenied)");
    // The refused request itself is the one entry; a retry would make it two.
    EXPECT_EQ(JournalCount("PutObject"), 1) << "nothing is retried";

    // One byte over the limit. The count below stays at 1, so the size is checked before any
    // request is made.
    const auto large = Await(Storage.UploadFileAsync(picture, "image/png", std::string(4097, 'x'), {}));
    EXPECT_EQ(large.Error().value_or(""), "The upload of 4097 bytes is above the limit of 4096 bytes");
    EXPECT_EQ(JournalCount("PutObject"), 1) << "an oversized upload never leaves";

    // The call itself does not throw: the task is complete without the loop being pumped, and the
    // exception appears when GetResult is called.
    Task<APIResponse<>> relative =
        Storage.UploadFileAsync("/s3/lumenspire-profile-pictures/p.png", "image/png", "png", {});
    ASSERT_TRUE(relative.IsCompleted());
    EXPECT_THROW(relative.GetResult(), std::invalid_argument);
    // A content type of white space is treated like a missing one.
    Task<APIResponse<>> untyped = Storage.UploadFileAsync(picture, " ", "png", {});
    ASSERT_TRUE(untyped.IsCompleted());
    EXPECT_THROW(untyped.GetResult(), std::invalid_argument);

    // Through UploadObjectAsync the same mistakes, and a value that cannot be written, are
    // failed results.
    const auto objectRelative = Await(Storage.UploadObjectAsync("s3/x.json", PlacedBlock{}, {}));
    EXPECT_EQ(objectRelative.Error().value_or(""), "Invalid object address: \"s3/x.json\"");
    // These two bytes are not valid UTF-8, so the record cannot be written as JSON. The lookup
    // below confirms that no object was stored for it.
    const auto invalidText =
        Await(Storage.UploadObjectAsync(Object("lumenspire-game-configs/x.json"), PlacedBlock{"\xff\xfe", {}}, {}));
    EXPECT_FALSE(invalidText.Success());
    EXPECT_FALSE(Standin.Storage().Find("lumenspire-game-configs", "x.json"));
}

// Both handlers block in the gate until it is opened at the end, so a transfer can finish only
// through its timeout or its token.
TEST(S3StorageLimitsTest, ADownloadPastItsTimeoutFailsAndACancelledTransferIsCancelled) {
    Platform::Testing::SteppedLoop loop;
    Platform::Testing::LoopbackHttpServer server;
    auto http = std::make_shared<Platform::Http::CurlHttpClient>();
    S3Storage storage(http, StorageConfig{});
    Platform::Testing::HandlerGate gate;
    server.Get("/held.json", [&gate](const httplib::Request&, httplib::Response& response) {
        gate.WaitInside();
        response.set_content("{}", "application/json");
    });
    server.Put("/held.png", [&gate](const httplib::Request&, httplib::Response&) { gate.WaitInside(); });
    // Generic because downloads and uploads return tasks of different result types.
    auto await = [&loop](auto task) {
        EXPECT_TRUE(loop.PumpUntil([&] { return task.IsCompleted(); }));
        return task.GetResult();
    };

    // The handler never answers in time, so the timeout of 1 ends the transfer. It must count as a
    // failure and not as a cancellation, though both stop a running request.
    const auto late = await(storage.DownloadJsonAsync(server.Url("/held.json"), 1, {}));
    EXPECT_FALSE(late.Success());
    EXPECT_FALSE(late.Cancelled());
    EXPECT_FALSE(late.Error().value_or("").empty());

    Platform::Async::CancellationTokenSource download;
    auto downloading = storage.DownloadJsonAsync(server.Url("/held.json"), 0, download.Token());
    // The timed-out download was request 1, so a count of 2 means this one has reached the server.
    // Cancelling earlier would test a request that had not been sent.
    ASSERT_TRUE(loop.PumpUntil([&] { return server.RequestCount() == 2; }));
    download.Cancel();
    EXPECT_TRUE(await(std::move(downloading)).Cancelled());

    Platform::Async::CancellationTokenSource upload;
    auto uploading = storage.UploadFileAsync(server.Url("/held.png"), "image/png", "png", upload.Token());
    // The third request is the upload; the wait has the same purpose as for the download.
    ASSERT_TRUE(loop.PumpUntil([&] { return server.RequestCount() == 3; }));
    upload.Cancel();
    EXPECT_TRUE(await(std::move(uploading)).Cancelled());
    // Lets the handlers still blocked in the server return before the local objects are destroyed.
    gate.Open();
}

TEST(StorageConfigTest, TheShippedAssetHoldsTheCodeDefaults) {
    const auto shipped = Base::Serialization::ConfigAssetLoader::Load<StorageConfig>(
        Platform::Testing::SourceRoot() / "content/config/StorageConfig.json");
    ASSERT_TRUE(shipped.Success()) << shipped.Error();
    // Compares both as JSON documents, so each member that is written takes part. A default
    // changed in only one of the two places fails here.
    EXPECT_EQ(Platform::Json::Document(shipped.Value()), Platform::Json::Document(StorageConfig{}));
}

}  // namespace
}  // namespace Game::GameServices
