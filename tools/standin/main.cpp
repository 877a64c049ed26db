// korvo-standin: the outside services of the game on 127.0.0.1, for the tests and for
// running the whole game on one machine. Prints "korvo-standin listening on <url>" once
// it serves, then "korvo-standin real-time on <ws url>"; SIGINT or SIGTERM stop it with
// exit code 0. With --data-dir the user pool's accounts and issued tokens and the
// platform's data last from one start to the next while the fixtures are the same, and
// without --port it comes back at the port it had. With --runs-lock it serves the runs
// that hold a shared lock on that file and stops once none does.
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include <ctime>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/standin/src/RealtimeService.h"
#include "tools/standin/src/StandinServer.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) { stopRequested = 1; }

int Usage() {
    std::cerr
        << "usage: korvo-standin [--port N] [--realtime-port N] [--fixtures DIR] [--port-file FILE] [--data-dir DIR]"
           " [--runs-lock FILE]\n";
    return 2;
}

// Whether no run holds its shared lock on the file any more. The exclusive lock won is
// kept until the process exits, so a run arriving now waits for this stand-in to be gone
// and then starts its own.
bool NoRunLeft(const std::string& runsLock) {
    const int file = ::open(runsLock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) return false;
    if (::flock(file, LOCK_EX | LOCK_NB) == 0) return true;
    ::close(file);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    Tools::Standin::StandinOptions options;
    options.FixturesDir = KORVO_STANDIN_FIXTURES;
    std::string portFile;
    std::string runsLock;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (i + 1 >= argc) return Usage();
        if (argument == "--port") options.Port = std::atoi(argv[++i]);
        else if (argument == "--realtime-port") options.RealtimePort = std::atoi(argv[++i]);
        else if (argument == "--fixtures") options.FixturesDir = argv[++i];
        else if (argument == "--port-file") portFile = argv[++i];
        else if (argument == "--data-dir") options.DataDir = argv[++i];
        else if (argument == "--runs-lock") runsLock = argv[++i];
        else return Usage();
    }
    // The stop signals are blocked everywhere but inside sigsuspend, so the server's
    // threads never take them and none can slip in between the check and the wait.
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    sigset_t stopSignals, previous;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, &previous);
    try {
        Tools::Standin::StandinServer server(options);
        server.Start();
        if (!portFile.empty()) std::ofstream(portFile) << server.Port() << "\n";
        std::cout << "korvo-standin listening on " << server.BaseUrl() << std::endl;
        std::cout << "korvo-standin real-time on " << server.Realtime().Url() << std::endl;
        if (runsLock.empty()) {
            while (!stopRequested) sigsuspend(&previous);
        } else {
            // A look every second: the stand-in outlives its last run by about that.
            const timespec second{1, 0};
            while (!stopRequested) {
                if (sigtimedwait(&stopSignals, nullptr, &second) > 0) break;
                if (NoRunLeft(runsLock)) break;
            }
        }
        server.Stop();
    } catch (const std::exception& error) {
        std::cerr << "korvo-standin: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
