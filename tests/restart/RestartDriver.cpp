// The game, as `korvo` runs it headless, with a scenario that plays through its own root
// scope once the game is ready:
//   korvo-restart-driver play|check <korvo's arguments...>
// (see RestartScenario). The integration tests stop and start it over one data folder.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/GameProgram.h"
#include "app/StopSignals.h"
#include "tests/restart/RestartScenario.h"

int main(int argc, char** argv) {
    using App::Testing::RestartScenario;
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode != "play" && mode != "check") {
        std::fprintf(stderr, "usage: korvo-restart-driver play|check <korvo's arguments...>\n");
        return 2;
    }
    std::vector<std::string> arguments{argv[0]};
    for (int i = 2; i < argc; ++i) arguments.emplace_back(argv[i]);
    // Before the program: the engine's teardown may still reach the scenario.
    RestartScenario scenario(mode == "play" ? RestartScenario::Mode::Play : RestartScenario::Mode::Check);
    try {
        App::GameProgramOptions options;
        options.Arguments = arguments;
        App::GameProgram program(std::move(options));
        if (program.HandedOff()) {
            std::fprintf(stderr, "korvo-restart-driver: another program runs over this data folder\n");
            return 2;
        }
        App::StopSignals signals(program);
        scenario.Start(program.Engine());
        return program.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korvo-restart-driver: %s\n", e.what());
        return 1;
    }
}
