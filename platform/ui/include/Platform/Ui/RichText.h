#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {

// Rich-text markup: the tags a label understands are taken out of what is measured and
// drawn ("<b>", "<color=#FF0000>", "<style=Title>", "<link=\"id\">", "<br>" for a line
// break, and their closing forms); any other text in angle brackets is shown as typed.
// Links keep the range of plain code points they cover.
class RichText {
public:
    struct Link {
        std::string id;
        std::size_t begin = 0;  // code points of the plain text
        std::size_t end = 0;
    };
    // A styling tag and the plain code points it covers ("b", "color" with "#FF0000",
    // "sup", "style" with "Title"); the renderer reads these, the layout does not.
    struct Span {
        std::string name;  // lower case
        std::string value;
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    struct Parsed {
        std::u32string plain;
        std::vector<Link> links;
        std::vector<Span> spans;
    };

    static Parsed Parse(std::u32string_view text);
};

}  // namespace Platform::Ui
