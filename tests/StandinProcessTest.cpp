#include "tests/StandinProcessTest.h"

#include <fstream>
#include <iterator>

#include "tests/StandinEnvironment.h"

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
    return StandinEnvironment(*standin, data.Path());
}

}  // namespace Runtime::App::Testing
