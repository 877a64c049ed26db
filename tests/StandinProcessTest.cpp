#include "tests/StandinProcessTest.h"

#include <fstream>
#include <iterator>

#include "tools/standin/src/RealtimeService.h"

namespace Runtime::App::Testing {

std::filesystem::path BuiltProgramPath(const std::string& name) {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / name;
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ReadyLine() { return std::string("Settings game state to ready. ") + StudentId; }

void StandinProcessTest::SetUp() {
    standin.emplace(Tools::Standin::StandinOptions(KORVO_STANDIN_FIXTURES, 0, standinData.Path()));
    standin->Start();
}

void StandinProcessTest::TearDown() { standin->Stop(); }

ChildProcess::EnvironmentChanges StandinProcessTest::Environment() {
    const std::string base = standin->BaseUrl();
    return {{"KORVO_DATA_DIR", data.Path().string()},
            {"KORVO_CONTENT_DIR", std::nullopt},
            {"KORVO_SENTRY_DSN", std::nullopt},
            {"KORVO_SERVER_PASSWORD", std::nullopt},
            {"KORVO_AUTH_URL", base},
            {"KORVO_USER_POOL_ENDPOINT", base + "/"},
            {"KORVO_USER_POOL_ID", "us-east-1_KorvoLocal"},
            {"KORVO_USER_POOL_CLIENT_ID", "korvo-local-client"},
            {"KORVO_GRAPHQL_ENDPOINT", base + "/graphql"},
            {"KORVO_GRAPHQL_API_KEY", "korvo-local-api-key"},
            {"KORVO_GRAPHQL_REALTIME_ENDPOINT", standin->Realtime().Url()},
            {"KORVO_GRAPHQL_REALTIME_HOST", "127.0.0.1:" + std::to_string(standin->Port())},
            {"KORVO_CONFIGS_BUCKET_URL", base + "/s3/lumenspire-game-configs/korvo/configs"},
            {"KORVO_PROFILE_PICTURES_BUCKET_URL", base + "/s3/lumenspire-profile-pictures"},
            {"KORVO_GAME_SERVICES_FIXTURE", std::string(KORVO_STANDIN_FIXTURES) + "/gameservices.json"}};
}

}  // namespace Runtime::App::Testing
