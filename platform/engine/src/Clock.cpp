/*
 * Reads the steady clock as fractional seconds, so successive readings never go backwards.
 */
#include "Platform/Engine/Clock.h"

#include <chrono>

namespace Platform::Engine {

double SystemClock::Now() const {
    const auto sinceEpoch = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}

}  // namespace Platform::Engine
