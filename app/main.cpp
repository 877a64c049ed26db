/*
 * Checks the command line, builds the program and runs it, turning a standard exception from any
 * of these steps into one line on stderr and exit code 1.
 */
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ClientLaunchOptions.h"
#include "app/GameProgram.h"
#include "app/StopSignals.h"
#include "app/Windowed/WindowedGame.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv, argv + argc);
    try {
        // Before anything starts: a bad command line ends here with its reason, and
        // "--help" only shows the options.
        if (App::ClientLaunchOptions::Parse(arguments).Help) {
            // The argument list can be empty (argc of 0), and front() would then be undefined;
            // otherwise "/opt/bin/korvo" is shown as "korvo".
            const std::string program =
                arguments.empty() ? std::string("korvo") : std::filesystem::path(arguments.front()).filename().string();
            std::fputs(App::ClientLaunchOptions::HelpText(program).c_str(), stdout);
            return 0;
        }
        App::GameProgramOptions options;
        options.Arguments = arguments;
        App::GameProgram program(std::move(options));
        // Declared after the program it refers to, so it is destroyed first.
        App::StopSignals signals(program);
        return App::RunGame(program, arguments);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korvo: %s\n", e.what());
        return 1;
    }
}
