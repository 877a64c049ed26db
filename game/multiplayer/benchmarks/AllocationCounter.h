#pragma once

#include <cstdint>

namespace Game::Multiplayer::Benchmarks {

// Every allocation the benchmark binary makes through the global operator new, counted by
// the replaced operators of AllocationCounter.cpp; a benchmark reads it before and after its
// timed ticks.
std::int64_t AllocationCount();

// While on, each allocation also passes through AllocationSeen(), a call a debugger can
// break on to name the call sites of the allocations that remain in a warm tick.
void WatchAllocations(bool on);
void AllocationSeen();

}  // namespace Game::Multiplayer::Benchmarks
