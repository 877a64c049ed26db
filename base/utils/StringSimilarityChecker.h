#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Base::Utils {

// Accent- and case-blind text similarity for typed commands. Texts are UTF-8; distances
// count characters (code points), lengths count UTF-16 code units (a character beyond
// U+FFFF counts two).
class StringSimilarityChecker {
public:
    // Marks removed from each character (canonical decomposition without non-spacing
    // marks, recomposed), then lower case: "Éclair" -> "eclair". Letters beyond Latin,
    // Greek and Cyrillic keep their marks unless the marks are separate characters.
    static std::string NormalizeString(std::string_view input);
    // Unit-cost insertions, deletions and substitutions.
    static int LevenshteinDistance(std::string_view s1, std::string_view s2);
    // 1 - distance of the normalised texts / the longer original length; NaN for two
    // empty texts.
    static float LevenshteinSimilarity(std::string_view s1, std::string_view s2);
    // The most similar target, the first of equals; a NaN similarity ranks below every
    // number. None without targets.
    static std::optional<std::string> GetBestMatch(std::string_view input, const std::vector<std::string>& targets);
    static bool CompareStrings(std::string_view command, std::string_view input, int similarityThreshold);
};

}  // namespace Base::Utils
