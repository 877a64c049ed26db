/*
 * Converts between text and form encoding one byte at a time, with no shared state. Join encodes
 * names and values before adding its separators, and ParseQuery splits at separators before
 * decoding. That order lets an encoded "&" or "=" inside a value survive the round trip.
 */
#include "game/auth/Federated/FormUrlEncoding.h"

#include <algorithm>

namespace Game::Auth {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool StaysAsIs(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
           c == '.' || c == '_';
}

}  // namespace

std::string FormUrlEncoding::Encode(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        if (StaysAsIs(c)) {
            encoded.push_back(c);
        } else if (c == ' ') {
            encoded.push_back('+');
        } else {
            // Unsigned, so that the shift yields an index from 0 to 15 for bytes above 0x7F too:
            // 0xE9 becomes "%E9".
            const auto byte = static_cast<unsigned char>(c);
            encoded.push_back('%');
            encoded.push_back(Hex[byte >> 4]);
            encoded.push_back(Hex[byte & 0x0F]);
        }
    }
    return encoded;
}

std::string FormUrlEncoding::Decode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            decoded.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            // For "%2B", 2 * 16 + 11 = 43, a plus sign. The result is not read again, so "%2525"
            // gives "%25", not "%".
            decoded.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else {
            decoded.push_back(c);
        }
    }
    return decoded;
}

std::string FormUrlEncoding::Join(const std::vector<std::pair<std::string, std::string>>& parameters) {
    std::string joined;
    for (const auto& [name, value] : parameters) {
        // Each pair adds at least "=", so joined is empty only before the first one.
        if (!joined.empty()) joined.push_back('&');
        joined += Encode(name);
        joined.push_back('=');
        joined += Encode(value);
    }
    return joined;
}

std::map<std::string, std::string> FormUrlEncoding::ParseQuery(std::string_view query) {
    std::map<std::string, std::string> parameters;
    std::size_t start = 0;
    while (start <= query.size()) {
        const std::size_t end = std::min(query.find('&', start), query.size());
        const std::string_view pair = query.substr(start, end - start);
        if (!pair.empty()) {
            const std::size_t equals = pair.find('=');
            // Only the first "=" separates: "a=b=c" gives "a" and "b=c". With none, npos makes the
            // whole pair the name.
            std::string name = Decode(pair.substr(0, equals));
            std::string value = equals == std::string_view::npos ? std::string() : Decode(pair.substr(equals + 1));
            // emplace leaves an existing entry untouched, which keeps the first of repeated names.
            parameters.emplace(std::move(name), std::move(value));
        }
        // After the last pair this is size + 1, which ends the loop.
        start = end + 1;
    }
    return parameters;
}

}  // namespace Game::Auth
