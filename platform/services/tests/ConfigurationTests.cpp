/*
 * Drives the embedded game-services backend through its start: where its configuration values come
 * from, which environment names and database files it accepts, and what a refused start leaves
 * behind. A test puts a fixture or a database file in place, makes a backend on it through a
 * harness of its own and waits there for the calls to finish. Await takes a call that must
 * succeed, FailureOf one that must fail and gives its reason. Order matters: an environment's
 * database keeps the values it was first seeded with, so a fixture has to be written before the
 * first start that uses it.
 */
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ServicesTestSupport.h"

namespace Platform::Services::Testing {
namespace {

// Returns the smallest fixture these tests need, as JSON text. The greeting tells one fixture from
// another; serverTime false leaves the Cloud Code function list an empty array rather than
// dropping the key.
std::string Fixture(const std::string& greeting, bool serverTime = true) {
    nlohmann::json fixture = {
        {"RemoteConfig", {{"greeting", greeting}, {"limits", {{"max", 3}}}}},
        {"CloudCode", {{"Functions", serverTime ? nlohmann::json{"GetServerTime"} : nlohmann::json::array()}}},
        {"Economy", {{"Currencies", {{{"Id", "COINS"}}}}}}};
    return fixture.dump();
}

TEST(ConfigurationTest, RemoteConfigurationComesFromTheFixture) {
    ServicesHarness harness;
    auto services = harness.Make();
    // Fetching before the start is an error of its own, not an empty set of values.
    EXPECT_EQ(harness.FailureOf(services->FetchConfigsAsync({}, {})), ServicesErrorReason::NotInitialized);
    harness.Await(services->InitializeAsync({"local", "MainPlayer"}, {}));
    const RemoteConfigValues values = harness.Await(services->FetchConfigsAsync({}, {}));
    EXPECT_TRUE(values.HasKey("world_events"));
    EXPECT_TRUE(values.HasKey("world_events_100"));
    // The stored value is an empty array, so getting "[]" and not the fallback "{}" shows that the
    // key was really read; the missing key below gives the fallback.
    EXPECT_EQ(values.GetJson("offer_board_offers", "{}"), "[]");
    EXPECT_FALSE(values.HasKey("nothing"));
    EXPECT_EQ(values.GetJson("nothing", "{}"), "{}");
}

// The fixture fills a fresh database once; a database in use keeps its data when the
// fixture changes, and each environment has a database of its own.
TEST(ConfigurationTest, TheFixtureSeedsEachFreshDatabaseOnce) {
    ServicesHarness harness;
    auto options = harness.Options();
    options.FixturePath = harness.Folder.Path() / "fixture.json";
    WriteFile(options.FixturePath, Fixture("hello"));
    // GetJson returns JSON text, so a string comes back with its quotes: hello is compared as
    // "\"hello\"".
    auto greeting = [&harness](EmbeddedGameServices& services) {
        return harness.Await(services.FetchConfigsAsync({}, {})).GetJson("greeting", "");
    };
    {
        // The inner scope destroys this backend before the fixture is rewritten, so the next one
        // has to open the existing file and cannot share anything with a live object.
        auto services = harness.Make(options);
        harness.Await(services->InitializeAsync({"staging", "MainPlayer"}, {}));
        EXPECT_EQ(greeting(*services), "\"hello\"");
    }
    WriteFile(options.FixturePath, Fixture("bye"));
    auto again = harness.Make(options);
    harness.Await(again->InitializeAsync({"staging", "MainPlayer"}, {}));
    EXPECT_EQ(greeting(*again), "\"hello\"");
    // Same options and same rewritten fixture as the backend above; only the environment differs.
    // Its database is new, so it takes "bye" where staging kept "hello".
    auto production = harness.Make(options);
    harness.Await(production->InitializeAsync({"production", "MainPlayer"}, {}));
    EXPECT_EQ(greeting(*production), "\"bye\"");
    EXPECT_TRUE(std::filesystem::exists(options.DataFolder / "staging.sqlite3"));
    EXPECT_TRUE(std::filesystem::exists(options.DataFolder / "production.sqlite3"));
}

// A start that fails (here a malformed fixture) says why, leaves the backend
// uninitialised and may be tried again.
TEST(ConfigurationTest, AFailedStartSaysWhyAndMayBeTriedAgain) {
    ServicesHarness harness;
    auto options = harness.Options();
    options.FixturePath = harness.Folder.Path() / "fixture.json";
    // This is well-formed JSON; what makes it unusable is a currency without an Id. The start
    // therefore has to check the content and not just parse it.
    WriteFile(options.FixturePath, "{\"Economy\": {\"Currencies\": [{\"Name\": \"no id\"}]}}");
    auto services = harness.Make(options);
    std::string message;
    EXPECT_EQ(harness.FailureOf(services->InitializeAsync({"local", "MainPlayer"}, {}), &message),
              ServicesErrorReason::InvalidArgument);
    EXPECT_NE(message.find("fixture.json"), std::string::npos) << message;
    EXPECT_EQ(services->State(), ServicesState::Uninitialized);

    // The retry uses the same backend object and the same path, so it passes only if the file is
    // read again and the failed start left nothing that blocks a second one.
    WriteFile(options.FixturePath, Fixture("fixed"));
    harness.Await(services->InitializeAsync({"local", "MainPlayer"}, {}));
    EXPECT_EQ(services->State(), ServicesState::Initialized);
    EXPECT_EQ(services->Options().EnvironmentName, "local");
}

// Reads the whole file unchanged: binary mode avoids newline translation and the stream buffer
// iterators skip no whitespace. A file that cannot be opened gives an empty string.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A database file as another version (or a damage) left it: a meta table holding the
// schema mark, written by SQLite itself with its default journal.
void WriteDatabaseWithMark(const std::filesystem::path& file, const std::string& mark) {
    std::filesystem::create_directories(file.parent_path());
    sqlite3* raw = nullptr;
    // A failed ASSERT returns from this helper only, which is why the caller wraps the call in
    // ASSERT_NO_FATAL_FAILURE to stop its own test too.
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    // Closes the connection on every way out, including a failed ASSERT below.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(raw, sqlite3_close);
    ASSERT_EQ(
        sqlite3_exec(raw, "CREATE TABLE meta (name TEXT PRIMARY KEY, value TEXT NOT NULL)", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "INSERT INTO meta VALUES ('schema_version', ?1)", -1, &insert, nullptr),
              SQLITE_OK);
    // The mark is bound with its length and needs no quoting, whatever bytes it holds. An empty
    // string still has a non-null data pointer, so it is stored as empty text; a null pointer
    // would bind NULL, which the NOT NULL column refuses.
    sqlite3_bind_text(insert, 1, mark.data(), static_cast<int>(mark.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
    // The statement must be finalized before the connection closes, as sqlite3_close refuses while
    // a statement is open.
    sqlite3_finalize(insert);
}

// A database this version cannot use fails the start with the file's name and what is
// wrong, and is left byte for byte as it was; a good mark starts.
TEST(ConfigurationTest, ADatabaseThisVersionCannotUseIsRefusedByNameAndLeftAsItWas) {
    struct Case {
        const char* Name;
        std::string Mark;  // none: the file is no database at all
        const char* Said;  // empty: the start succeeds
    };
    const std::vector<Case> cases{
        {"a mark that is no number", "abc", "its schema mark \"abc\" is no version number"},
        {"a number with more after it", "1x", "its schema mark \"1x\" is no version number"},
        {"an empty mark", "", "its schema mark \"\" is no version number"},
        {"a mark of control bytes", std::string("\x01\n", 2), "its schema mark \"\\x01\\x0A\" is no version number"},
        {"a newer version", "4", "it was made by a newer version of the game (schema 4; this one reads schema 3)"},
        {"the first version", "1", ""},
        {"the version before", "2", ""},
        {"no database", "<none>", "it is no database or a damaged one"},
        {"this version", "3", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ServicesHarness harness;
        auto services = harness.Make();
        // The path is known before the start, so the file can be put where the backend will look
        // for it.
        const auto file = services->DatabasePath("local");
        if (c.Mark == "<none>") {
            // 4096 bytes of one letter lack the header that SQLite expects at the start of a
            // database file.
            WriteFile(file, std::string(4096, 'k'));
        } else {
            ASSERT_NO_FATAL_FAILURE(WriteDatabaseWithMark(file, c.Mark));
        }
        const std::string before = Bytes(file);
        // The start is made once and its task kept, because the two outcomes below are awaited
        // differently.
        auto start = services->InitializeAsync({"local", "MainPlayer"}, {});
        // A start that succeeds leaves here; the comparison of bytes applies to refused files
        // only.
        if (*c.Said == '\0') {
            harness.Await(std::move(start));
            EXPECT_EQ(services->State(), ServicesState::Initialized);
            continue;
        }
        std::string message;
        EXPECT_EQ(harness.FailureOf(std::move(start), &message), ServicesErrorReason::DataUnusable);
        EXPECT_NE(message.find("The game-services database " + file.string() + " cannot be used: "), std::string::npos)
            << message;
        EXPECT_NE(message.find(c.Said), std::string::npos) << message;
        EXPECT_EQ(services->State(), ServicesState::Uninitialized);
        // The backend is destroyed before the file is compared, so a write made while closing
        // would be noticed as well.
        services.reset();
        EXPECT_EQ(Bytes(file), before) << "the file was changed";
    }
}

TEST(ConfigurationTest, StartsAreSharedAndEnvironmentNamesAreFileNamesOnly) {
    ServicesHarness harness;
    auto services = harness.Make();
    const std::vector<std::string> refused = {"", "../escape", "a/b", "dot.ted", std::string(65, 'e')};
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        EXPECT_EQ(harness.FailureOf(services->InitializeAsync({name, "MainPlayer"}, {})),
                  ServicesErrorReason::InvalidArgument);
    }
    // The error reason alone would not show whether a file had been made before the name was
    // refused.
    EXPECT_FALSE(std::filesystem::exists(harness.Folder.Path() / "escape.sqlite3"));

    // Both calls are made before either is awaited, so the second arrives while the first is still
    // running; each must complete. The state has to be checked before the first Await, which lets
    // the start finish.
    auto first = services->InitializeAsync({"local", "MainPlayer"}, {});
    auto second = services->InitializeAsync({"local", "MainPlayer"}, {});
    EXPECT_EQ(services->State(), ServicesState::Initializing);
    harness.Await(std::move(first));
    harness.Await(std::move(second));
    // Once started, the backend stays with its environment: another one is refused, while starting
    // again in "local" succeeds even with a different second name.
    EXPECT_EQ(harness.FailureOf(services->InitializeAsync({"production", "MainPlayer"}, {})),
              ServicesErrorReason::InvalidArgument);
    harness.Await(services->InitializeAsync({"local", "Server"}, {}));
}

TEST(ConfigurationTest, CloudCodeAnswersTheServerTimeWhenTheFixtureListsIt) {
    ServicesHarness harness;
    auto options = harness.Options();
    auto services = harness.Make(options);
    harness.Await(services->InitializeAsync({"local", "MainPlayer"}, {}));
    EXPECT_EQ(harness.FailureOf(services->CallEndpointAsync("GetServerTime", "{}", {})),
              ServicesErrorReason::NotSignedIn);
    harness.Await(services->SignInWithOpenIdConnectAsync(ProviderName, MintIdToken("ada"), {true}, {}));
    // Taken before the call, and the upper bound is read after the answer has come, so the
    // timestamp must lie between the two whichever second the call falls in.
    const std::int64_t before = NowSeconds();
    const auto answer = nlohmann::json::parse(harness.Await(services->CallEndpointAsync("GetServerTime", "{}", {})));
    EXPECT_GE(answer.at("timestamp").get<std::int64_t>(), before);
    EXPECT_LE(answer.at("timestamp").get<std::int64_t>(), NowSeconds());
    // Compares the length only, 20 characters, since the date itself changes with each run.
    EXPECT_EQ(answer.at("formattedDate").get<std::string>().size(), std::string("2026-01-01T00:00:00Z").size());
    EXPECT_EQ(harness.FailureOf(services->CallEndpointAsync("Unknown", "{}", {})), ServicesErrorReason::NotFound);

    options.FixturePath = harness.Folder.Path() / "fixture.json";
    WriteFile(options.FixturePath, Fixture("x", false));
    auto without = harness.Make(options);
    // A new environment is needed here: "local" was already seeded with the function listed and
    // would keep it. The unlisted function then fails just like an unknown name.
    harness.Await(without->InitializeAsync({"other", "MainPlayer"}, {}));
    harness.Await(without->SignInWithOpenIdConnectAsync(ProviderName, MintIdToken("ada"), {true}, {}));
    EXPECT_EQ(harness.FailureOf(without->CallEndpointAsync("GetServerTime", "{}", {})), ServicesErrorReason::NotFound);
}

}  // namespace
}  // namespace Platform::Services::Testing
