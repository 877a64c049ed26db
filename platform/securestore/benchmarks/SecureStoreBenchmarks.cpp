// A protected read and write (lock, file, AES-256-GCM) beside the in-memory store.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "Platform/SecureStore/FileSecureStore.h"
#include "Platform/SecureStore/MemorySecureStore.h"

namespace {

using namespace Platform::SecureStore;

// A session's JSON is some 3 KB (three tokens); a password a few bytes.
const std::string Session(3000, 't');

std::filesystem::path TemporaryFolder() {
    char pattern[] = "/tmp/korvo-securestore-bench-XXXXXX";
    return mkdtemp(pattern);
}

void FileGet(benchmark::State& state) {
    const auto folder = TemporaryFolder();
    FileSecureStore store(FileSecureStoreOptions::InFolder(folder));
    store.Set("SessionTokens", Session);
    for (auto _ : state) benchmark::DoNotOptimize(store.Get("SessionTokens"));
    std::filesystem::remove_all(folder);
}

void FileSet(benchmark::State& state) {
    const auto folder = TemporaryFolder();
    FileSecureStore store(FileSecureStoreOptions::InFolder(folder));
    for (auto _ : state) benchmark::DoNotOptimize(store.Set("SessionTokens", Session));
    std::filesystem::remove_all(folder);
}

void MemoryGet(benchmark::State& state) {
    MemorySecureStore store;
    store.Set("SessionTokens", Session);
    for (auto _ : state) benchmark::DoNotOptimize(store.Get("SessionTokens"));
}

}  // namespace

BENCHMARK(FileGet);
BENCHMARK(FileSet);
BENCHMARK(MemoryGet);
