#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "app/GameProgram.h"
#include "app/Windowed/WindowedGame.h"

namespace {

Runtime::App::GameProgram* g_program = nullptr;

// Only an atomic store happens here: the frame loop notices it at the end of the frame.
extern "C" void OnStopSignal(int) {
    if (g_program) g_program->RequestStop();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv, argv + argc);
    try {
        Runtime::App::GameProgramOptions options;
        options.Arguments = arguments;
        Runtime::App::GameProgram program(std::move(options));
        g_program = &program;
        std::signal(SIGINT, OnStopSignal);
        std::signal(SIGTERM, OnStopSignal);
        const int exitCode = Runtime::App::RunGame(program, arguments);
        g_program = nullptr;
        return exitCode;
    } catch (const std::exception& e) {
        g_program = nullptr;
        std::fprintf(stderr, "korvo: %s\n", e.what());
        return 1;
    }
}
