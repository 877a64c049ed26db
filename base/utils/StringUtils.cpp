/*
 * Builds short display strings and random strings. Numbers, colours and sizes are turned into text
 * or rich-text tags through CompositeFormat, with the tagged text inserted as it is. Random
 * strings map bytes from a source onto an alphabet; the public two-argument form supplies the
 * system source and passes the work to the other overload.
 */
#include "base/utils/StringUtils.h"

#include <cassert>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "Platform/Json/Scalars.h"
#include "Platform/SecureStore/SecureRandom.h"

#include "base/utils/CompositeFormat.h"

namespace Base::Utils {

bool StringUtils::IsNullOrWhiteSpace(std::string_view text) { return Platform::Json::IsBlank(text); }

std::string StringUtils::ToLower(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

namespace {

int ToByteChannel(float channel) {
    const float scaled = std::nearbyint(channel * 255.0f);
    // Written as a negation so that NaN also ends up as 0; both range tests come before the cast,
    // which is undefined for values an int cannot hold.
    if (!(scaled > 0.0f)) return 0;
    if (scaled > 255.0f) return 255;
    return static_cast<int>(scaled);
}

}  // namespace

std::string StringUtils::GetRankPostfix(int number) {
    // The teens must be tested before the last digit: 111 leaves 11 and takes "th", while 121
    // leaves 21 and takes "st".
    const int lastTwo = number % 100;
    if (lastTwo == 11 || lastTwo == 12 || lastTwo == 13) return "th";
    switch (number % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

std::string StringUtils::FormatNumberForDisplay(std::int64_t number) {
    // Negative numbers of any size also leave here, unshortened. Further down, 1,999,999 becomes
    // "1M".
    if (number < 10'000) return CompositeFormat::Format("{0}", number);
    if (number < 1'000'000) return CompositeFormat::Format("{0}K", number / 1'000);
    if (number < 1'000'000'000) return CompositeFormat::Format("{0}M", number / 1'000'000);
    return CompositeFormat::Format("{0}B", number / 1'000'000'000);
}

std::string StringUtils::WithColorTag(std::string_view text, Platform::Engine::Color color) {
    return CompositeFormat::Format("<color=#{0:X2}{1:X2}{2:X2}{3:X2}>{4}</color>", ToByteChannel(color.r),
                                   ToByteChannel(color.g), ToByteChannel(color.b), ToByteChannel(color.a), text);
}

std::string StringUtils::WithFontSizePercent(std::string_view text, float fontSizePercent) {
    return CompositeFormat::Format("<size={0}%>{1}</size>", fontSizePercent, text);
}

std::string StringUtils::GenerateRandom(int length, std::string_view characters) {
    return GenerateRandom(length, characters, [](std::span<unsigned char> bytes) {
        std::string error;
        if (!Platform::SecureStore::SecureRandom::Fill(bytes, error)) {
            // Throwing means no string is ever built from bytes the source failed to fill.
            throw std::runtime_error("The secure random source failed");
        }
    });
}

std::string StringUtils::GenerateRandom(int length, std::string_view characters, const ByteSource& fill) {
    // An empty alphabet would divide by zero below, and one above 256 would make the limit 0, so
    // no byte would be accepted.
    assert(length >= 0 && !characters.empty() && characters.size() <= 256);
    const std::size_t wanted = static_cast<std::size_t>(length);
    // With 62 characters, 256 % 62 is 8 and the limit 248, so bytes 248 to 255 are rejected.
    const std::size_t limit = 256 - 256 % characters.size();
    std::string result;
    result.reserve(wanted);
    std::vector<unsigned char> bytes;
    while (result.size() < wanted) {
        // Draw what is still missing in one request; rejected bytes only cost another round.
        bytes.resize(wanted - result.size());
        fill(bytes);
        for (const unsigned char byte : bytes) {
            if (byte < limit) result.push_back(characters[byte % characters.size()]);
        }
    }
    return result;
}

}  // namespace Base::Utils
