// The e-mail check beside the two regular expressions it replaces (std::regex, the same
// patterns), on an ordinary address, one of the longest allowed length and a long text.
#include <regex>
#include <string>

#include <benchmark/benchmark.h>

#include "game/auth/api/Validation/EmailValidator.h"

namespace {

std::string Address(std::size_t length) {
    const std::string domain = "@example.com";
    return std::string(length - domain.size(), 'a') + domain;
}

void Scan(benchmark::State& state) {
    const std::string email = Address(static_cast<std::size_t>(state.range(0)));
    Game::Auth::EmailValidatorOptions options;
    options.MaxLength = email.size();
    for (auto _ : state) benchmark::DoNotOptimize(Game::Auth::EmailValidator::IsValidEmail(email, options));
}

// The baseline: the domain match, then the whole-address match (no IDNA step, which
// only makes the scan's side dearer).
void RegexBaseline(benchmark::State& state) {
    const std::string email = Address(static_cast<std::size_t>(state.range(0)));
    const std::regex domain("(@)(.+)$");
    const std::regex whole("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$", std::regex::icase);
    for (auto _ : state) {
        const std::string normalised = std::regex_replace(email, domain, "$1$2");
        benchmark::DoNotOptimize(std::regex_match(normalised, whole));
    }
}

}  // namespace

BENCHMARK(Scan)->Arg(20)->Arg(254)->Arg(4000);
BENCHMARK(RegexBaseline)->Arg(20)->Arg(254)->Arg(4000);
