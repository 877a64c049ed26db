#pragma once

namespace Base::Utils {

// Accent- and case-blind folding of single characters, for text comparisons that ignore
// both. Covers Latin, Greek and Cyrillic letters; other characters fold to themselves
// (ASCII letters to lower case).
class TextFoldTable {
public:
    static bool IsNonSpacingMark(char32_t codePoint);
    // The character without its marks, in lower case.
    static char32_t Fold(char32_t codePoint);
};

}  // namespace Base::Utils
