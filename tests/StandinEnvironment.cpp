#include "tests/StandinEnvironment.h"

#include <cstdlib>

#include "tests/ProgramContent.h"
#include "tools/standin/src/RealtimeService.h"
#include "tools/standin/src/StandinServer.h"

namespace App::Testing {

namespace {

void Apply(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
        // The 1 lets setenv overwrite; with 0 a value already set on the machine would win.
        setenv(name.c_str(), value->c_str(), 1);
    } else {
        unsetenv(name.c_str());
    }
}

}  // namespace

EnvironmentChanges StandinEnvironment(Tools::Standin::StandinServer& standin,
                                      const std::filesystem::path& dataDirectory) {
    const std::string base = standin.BaseUrl();
    return {{"KORVO_DATA_DIR", dataDirectory.string()},
            {"KORVO_CONTENT_DIR", SinglePlayerContentDirectory().string()},
            {"KORVO_SENTRY_DSN", std::nullopt},
            {"KORVO_SERVER_PASSWORD", std::nullopt},
            {"KORVO_AUTH_URL", base},
            {"KORVO_USER_POOL_ENDPOINT", base + "/"},
            {"KORVO_USER_POOL_ID", "us-east-1_KorvoLocal"},
            {"KORVO_USER_POOL_CLIENT_ID", "korvo-local-client"},
            {"KORVO_GRAPHQL_ENDPOINT", base + "/graphql"},
            {"KORVO_GRAPHQL_API_KEY", "korvo-local-api-key"},
            {"KORVO_GRAPHQL_REALTIME_ENDPOINT", standin.Realtime().Url()},
            {"KORVO_GRAPHQL_REALTIME_HOST", "127.0.0.1:" + std::to_string(standin.Port())},
            {"KORVO_CONFIGS_BUCKET_URL", base + "/s3/lumenspire-game-configs/korvo/configs"},
            {"KORVO_PROFILE_PICTURES_BUCKET_URL", base + "/s3/lumenspire-profile-pictures"},
            {"KORVO_GAME_SERVICES_FIXTURE", std::string(KORVO_STANDIN_FIXTURES) + "/gameservices.json"}};
}

ScopedEnvironment::ScopedEnvironment(const EnvironmentChanges& changes) {
    for (const auto& [name, value] : changes) {
        const char* present = std::getenv(name.c_str());
        // Copied into a string before Apply, since changing the environment may invalidate
        // getenv's pointer. An absent variable is saved as none, so the destructor unsets it; one
        // set to empty text comes back empty, not removed.
        _previous[name] = present ? std::optional<std::string>(present) : std::nullopt;
        Apply(name, value);
    }
}

ScopedEnvironment::~ScopedEnvironment() {
    for (const auto& [name, value] : _previous) Apply(name, value);
}

}  // namespace App::Testing
