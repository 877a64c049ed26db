#include "game/auth/api/Validation/IdnaDomain.h"

#include <cstdlib>
#include <memory>

#include <idn2.h>

namespace Game::Auth {

namespace {

// What the library lets through on its all-ASCII path but a domain name may not hold:
// control characters (a NUL would also cut the library's NUL-terminated input short) and
// empty labels ("a..b", ".a"; a single trailing dot, the root, is allowed).
bool HasEmptyLabelOrControl(std::string_view domain) {
    for (const char c : domain) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return true;
    }
    std::string_view labels = domain;
    if (!labels.empty() && labels.back() == '.') labels.remove_suffix(1);
    if (labels.empty()) return true;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = labels.find('.', start);
        const std::size_t end = dot == std::string_view::npos ? labels.size() : dot;
        if (end == start) return true;
        if (dot == std::string_view::npos) return false;
        start = dot + 1;
    }
}

}  // namespace

std::optional<std::string> IdnaDomain::ToAscii(std::string_view domain) {
    if (HasEmptyLabelOrControl(domain)) return std::nullopt;
    const std::string input(domain);
    char* output = nullptr;
    const int result = idn2_to_ascii_8z(input.c_str(), &output, IDN2_NONTRANSITIONAL | IDN2_NFC_INPUT);
    const std::unique_ptr<char, decltype(&idn2_free)> owned(output, &idn2_free);
    if (result != IDN2_OK || !output) return std::nullopt;
    return std::string(output);
}

}  // namespace Game::Auth
