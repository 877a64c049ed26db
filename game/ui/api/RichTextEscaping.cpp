/*
 * Breaks up tags in outside text before a label parses it.
 */
#include "game/ui/api/RichTextEscaping.h"

#include "Platform/Ui/Label.h"

namespace Game::UI {

namespace {
constexpr std::string_view Breaker = "<noparse></noparse>";
}

// "<b>" becomes "<<noparse></noparse>b>". Escape a text once; a second pass would also split the
// inserted tags.
std::string RichTextEscaping::Escape(std::string_view outsideText) {
    std::string escaped;
    escaped.reserve(outsideText.size());
    for (const char c : outsideText) {
        escaped.push_back(c);
        if (c == '<') escaped.append(Breaker);
    }
    return escaped;
}

void RichTextEscaping::SetOutsideText(Platform::Ui::Label& label, std::string_view outsideText) {
    label.SetText(Escape(outsideText));
}

}  // namespace Game::UI
