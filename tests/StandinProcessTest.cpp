#include "tests/StandinProcessTest.h"

#include <csignal>
#include <fstream>
#include <iterator>

#include "tests/StandinEnvironment.h"
#include "tools/standin/src/RequestJournal.h"

namespace App::Testing {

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

bool StandinProcessTest::RunUntilReady(ChildProcess& program) {
    const bool ready = program.ReadUntil([&program] { return program.Output().find(ReadyLine()) != std::string::npos; },
                                         ChildProcess::Clock::now() + ChildGuard);
    // Sent even when the ready line never came, so the child is asked to end either way. The wait
    // below gets a fresh guard, and exit code 0 means the program ended itself instead of dying of
    // the signal.
    program.SendSignal(SIGTERM);
    const ExitStatus status = program.WaitForExit(ChildProcess::Clock::now() + ChildGuard);
    EXPECT_TRUE(status.Exited && status.Code == 0) << "stderr:\n" << program.Errors();
    return ready;
}

int StandinProcessTest::InitiateAuthCalls(const std::string& flow) {
    int count = 0;
    for (const auto& entry : standin->Journal().Entries()) {
        // The operation is compared first, so details are looked into for InitiateAuth entries
        // alone.
        if (entry.value("operation", "") == "InitiateAuth" && entry["details"].value("AuthFlow", "") == flow) ++count;
    }
    return count;
}

void StandinProcessTest::RestartStandin() {
    standin->Stop();
    // The old server is gone before its successor is built on the same folder.
    standin.reset();
    standin.emplace(Tools::Standin::StandinOptions(KORVO_STANDIN_FIXTURES, 0, standinData.Path()));
    standin->Start();
}

ChildProcess::EnvironmentChanges StandinProcessTest::Environment() { return StandinEnvironment(*standin, data.Path()); }

}  // namespace App::Testing
