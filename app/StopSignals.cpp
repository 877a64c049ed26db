#include "app/StopSignals.h"

#include <atomic>
#include <csignal>
#include <stdexcept>

#include "app/GameProgram.h"

namespace App {

namespace {

// A signal handler has no other way to the program than a pointer of the process; it is
// set and cleared only by StopSignals.
std::atomic<GameProgram*> g_stopTarget{nullptr};

using Handler = void (*)(int);
Handler g_previousTerminate = SIG_DFL;
Handler g_previousInterrupt = SIG_DFL;

// Only an atomic load and an atomic increment happen here: the frame loop notices the
// request at the end of its frame.
extern "C" void OnStopSignal(int) {
    if (GameProgram* program = g_stopTarget.load()) program->RequestStop();
}

}  // namespace

StopSignals::StopSignals(GameProgram& program) {
    GameProgram* expected = nullptr;
    if (!g_stopTarget.compare_exchange_strong(expected, &program))
        throw std::logic_error("The stop signals already go to another program");
    g_previousTerminate = std::signal(SIGTERM, OnStopSignal);
    g_previousInterrupt = std::signal(SIGINT, OnStopSignal);
}

StopSignals::~StopSignals() {
    std::signal(SIGTERM, g_previousTerminate == SIG_ERR ? SIG_DFL : g_previousTerminate);
    std::signal(SIGINT, g_previousInterrupt == SIG_ERR ? SIG_DFL : g_previousInterrupt);
    g_stopTarget.store(nullptr);
}

}  // namespace App
