#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ServicesTestSupport.h"

namespace Platform::Services::Testing {
namespace {

constexpr int Rounds = 100;
// Large enough that a value torn by two writers would show.
constexpr std::size_t ValueBytes = 32 * 1024;

std::string ValueOf(char writer, int round) {
    return std::string(1, writer) + std::to_string(round) + std::string(ValueBytes, writer);
}

// Writes `Rounds` saves of (own key, the shared key), each one call, as fast as they go.
void WriteRounds(ServicesHarness& harness, EmbeddedGameServices& services, char writer) {
    for (int round = 0; round < Rounds; ++round) {
        const std::string own = std::string(1, writer) + "-" + std::to_string(round);
        harness.Await(services.SaveAsync({{own, ValueOf(writer, round)}, {"shared", ValueOf(writer, round)}}, {}));
    }
}

// The second process's half; it does nothing when run on its own.
TEST(SharedDatabaseChild, WritesItsRounds) {
    const char* folder = std::getenv(ChildFolderVariable);
    if (!folder) GTEST_SKIP() << "run by SharedDatabaseTest only";
    ServicesHarness harness;
    // Built by hand: the harness's own options would start a stand-in in this process too.
    EmbeddedServicesOptions options;
    options.DataFolder = folder;
    options.FixturePath = FixturePath();
    options.Providers = {{ProviderName, std::getenv(ChildIssuerVariable), {ClientId}}};
    auto services = harness.Make(options);
    harness.Await(services->InitializeAsync({"local", "ClonePlayer"}, {}));
    harness.Await(services->SignInWithOpenIdConnectAsync(ProviderName, std::getenv(ChildTokenVariable), {true}, {}));
    WriteRounds(harness, *services, 'c');
}

// Two processes write the same player's keys at once: every key of each is kept, and the
// key both write ends whole with one of the values written to it.
TEST(SharedDatabaseTest, TwoProcessesKeepEveryKeyAndWholeValues) {
    ServicesHarness harness;
    auto services = harness.Make();
    harness.Start(*services, "ada");
    const pid_t child =
        SpawnChildTest("SharedDatabaseChild.WritesItsRounds", harness.Options().DataFolder, MintIdToken("ada"));
    ASSERT_GT(child, 0);
    WriteRounds(harness, *services, 'p');
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    std::set<std::string> keys;
    std::set<std::string> written;
    for (const char writer : {'p', 'c'}) {
        for (int round = 0; round < Rounds; ++round) {
            keys.insert(std::string(1, writer) + "-" + std::to_string(round));
            written.insert(ValueOf(writer, round));
        }
    }
    keys.insert("shared");
    const auto values = harness.Await(services->LoadAsync(keys, {}));
    ASSERT_EQ(values.size(), keys.size());
    for (const auto& [key, value] : values) {
        if (key == "shared") continue;
        EXPECT_EQ(value, ValueOf(key[0], std::stoi(key.substr(2)))) << key;
    }
    EXPECT_TRUE(written.contains(values.at("shared")));
}

}  // namespace
}  // namespace Platform::Services::Testing
