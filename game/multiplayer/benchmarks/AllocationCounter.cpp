// The benchmark binary's own global allocation operators: they count, then take the memory
// from malloc as the standard ones do. Linked into the benchmarks alone, never a library.
#include "game/multiplayer/benchmarks/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace Game::Multiplayer::Benchmarks {
namespace {

// Both atomics are initialised with constants before any dynamic initialiser runs, so allocations
// made by other globals' constructors are counted too.
std::atomic<std::int64_t> allocations{0};
std::atomic<bool> watching{false};

void* Allocate(std::size_t size) {
    // Counted once per request, before malloc is tried, so retries add nothing and a failed
    // request still counts. Relaxed order is enough, as the number guards no other memory.
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (watching.load(std::memory_order_relaxed)) AllocationSeen();
    // malloc(0) may return null, which the loop below would take for running out of memory.
    if (size == 0) size = 1;
    while (true) {
        if (void* memory = std::malloc(size)) return memory;
        // The handler is fetched anew on each round, since it may free memory, install another
        // handler or throw. With none installed the request ends in bad_alloc.
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (watching.load(std::memory_order_relaxed)) AllocationSeen();
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc takes a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    while (true) {
        // For example, 20 bytes at alignment 16 ask for 32. A size of 0 rounds to 0 and asks for
        // one alignment unit instead.
        if (void* memory = std::aligned_alloc(align, rounded == 0 ? align : rounded)) return memory;
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

}  // namespace

std::int64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }
// The flag holds for the whole process, so allocations on other threads pass through
// AllocationSeen() too while it is on.
void WatchAllocations(bool on) { watching.store(on, std::memory_order_relaxed); }

// Kept out of line and doing something the optimiser must keep, so a breakpoint holds.
__attribute__((noinline)) void AllocationSeen() { asm volatile(""); }

}  // namespace Game::Multiplayer::Benchmarks

using Game::Multiplayer::Benchmarks::Allocate;
using Game::Multiplayer::Benchmarks::AllocateAligned;

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// Goes through the same counting path and turns whatever is thrown, by Allocate or by a new
// handler, into null. An exception leaving this noexcept operator would end the process.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }

// Every form of delete ends in free, which takes memory from both malloc and aligned_alloc and
// ignores null, so the size and alignment arguments go unused. Deletes leave the count alone: it
// is a total of requests, not of live blocks.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
