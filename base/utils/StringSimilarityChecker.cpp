/*
 * Scores how alike two texts are by decoding UTF-8 into code points, folding case and marks away,
 * and counting the edits between the results. Both the similarity score and the threshold
 * comparison run on folded text, while the plain distance works on the text as given. Picking a
 * best match scores the targets one by one with the similarity. The functions share no mutable
 * state here.
 */
#include "base/utils/StringSimilarityChecker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/utils/TextFoldTable.h"

namespace Base::Utils {

namespace {

// Malformed UTF-8 bytes become U+FFFD, one per byte.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // Zero marks a byte that cannot start a character, such as a stray continuation byte. The
        // size check also catches a sequence cut off by the end of the text, so the loop below
        // never reads past it.
        if (length == 0 || i + length > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask strips the length bits from the lead byte: for two bytes 0x7F >> 2 is 0x1F, so
        // C3 89 gives 3, then 3 << 6 | 9 = U+00C9.
        char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Only the lead byte is consumed, so a valid character starting right after it is still
        // decoded.
        if (!valid) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(codePoint);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

std::u32string Normalize(std::string_view input) {
    std::u32string folded;
    for (const char32_t codePoint : DecodeUtf8(input)) {
        if (!TextFoldTable::IsNonSpacingMark(codePoint)) folded.push_back(TextFoldTable::Fold(codePoint));
    }
    return folded;
}

// Measures the text before folding, so marks that Normalize drops still count towards the length.
std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    for (const char32_t codePoint : DecodeUtf8(text)) length += codePoint > 0xFFFF ? 2 : 1;
    return length;
}

// Two-row dynamic programme over the prefixes of a and b.
int Distance(const std::u32string& a, const std::u32string& b) {
    if (a.empty()) return static_cast<int>(b.size());
    if (b.empty()) return static_cast<int>(a.size());
    std::vector<int> previous(b.size() + 1);
    std::vector<int> current(b.size() + 1);
    // Turning an empty prefix of a into the first j characters of b takes j insertions.
    for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            // The three candidates are deleting from a, inserting from b, and substituting, which
            // is free when the characters match.
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
        }
        // After the swap the finished row is in previous, which is why the result is read from
        // there; current is overwritten in the next round.
        std::swap(previous, current);
    }
    return previous[b.size()];
}

// Scores ordered with NaN below every number and equal to itself.
bool RanksAbove(float candidate, float best) {
    // Comparisons with NaN are false, so a plain > would let a NaN in first place beat every later
    // score.
    if (std::isnan(candidate)) return false;
    if (std::isnan(best)) return true;
    return candidate > best;
}

}  // namespace

std::string StringSimilarityChecker::NormalizeString(std::string_view input) {
    std::string out;
    for (const char32_t codePoint : Normalize(input)) AppendUtf8(out, codePoint);
    return out;
}

int StringSimilarityChecker::LevenshteinDistance(std::string_view s1, std::string_view s2) {
    return Distance(DecodeUtf8(s1), DecodeUtf8(s2));
}

float StringSimilarityChecker::LevenshteinSimilarity(std::string_view s1, std::string_view s2) {
    const std::size_t longer = std::max(Utf16Length(s1), Utf16Length(s2));
    if (longer == 0) return std::numeric_limits<float>::quiet_NaN();
    // Folding never lengthens a text, so the distance cannot exceed the divisor and the result
    // stays within 0 to 1. "Éclair" against "eclairs" has distance 1 and longer length 7, giving
    // about 0.857.
    const int distance = Distance(Normalize(s1), Normalize(s2));
    return 1.0f - static_cast<float>(distance) / static_cast<float>(longer);
}

std::optional<std::string> StringSimilarityChecker::GetBestMatch(std::string_view input,
                                                                 const std::vector<std::string>& targets) {
    if (targets.empty()) return std::nullopt;
    std::size_t bestIndex = 0;
    // There is no minimum score: with any targets at all, one is returned even at similarity 0.
    float best = LevenshteinSimilarity(input, targets[0]);
    for (std::size_t i = 1; i < targets.size(); ++i) {
        const float similarity = LevenshteinSimilarity(input, targets[i]);
        if (RanksAbove(similarity, best)) {
            best = similarity;
            bestIndex = i;
        }
    }
    return targets[bestIndex];
}

bool StringSimilarityChecker::CompareStrings(std::string_view command, std::string_view input,
                                             int similarityThreshold) {
    // The threshold is a number of edits, not a ratio: 0 demands equal folded texts, and a
    // negative one never matches.
    return Distance(Normalize(command), Normalize(input)) <= similarityThreshold;
}

}  // namespace Base::Utils
