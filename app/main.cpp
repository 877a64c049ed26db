#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/GameProgram.h"
#include "app/StopSignals.h"
#include "app/Windowed/WindowedGame.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv, argv + argc);
    try {
        Runtime::App::GameProgramOptions options;
        options.Arguments = arguments;
        Runtime::App::GameProgram program(std::move(options));
        Runtime::App::StopSignals signals(program);
        return Runtime::App::RunGame(program, arguments);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korvo: %s\n", e.what());
        return 1;
    }
}
