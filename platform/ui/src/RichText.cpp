/*
 * Splits marked-up label text into plain text and lists of spans and links that point into it. One
 * pass copies characters to the plain text and drops the tags it knows, while the positions of
 * spans and links are taken from the length of the plain text so far. They are therefore indices
 * in code points of the stripped text, not of the input and not of UTF-8 bytes. Two stacks of
 * indices remember what is still open, and the end of the text closes the rest.
 */
#include "Platform/Ui/RichText.h"

#include <array>

#include "Platform/Ui/Utf8.h"

namespace Platform::Ui {

namespace {

// The tags a label takes out of its text; anything else in angle brackets is text.
constexpr std::array<std::u32string_view, 32> KnownTags = {
    U"b",      U"i",      U"u",           U"s",         U"color",     U"size",      U"style",   U"link",
    U"sup",    U"sub",    U"mark",        U"font",      U"alpha",     U"align",     U"br",      U"nobr",
    U"cspace", U"indent", U"line-height", U"lowercase", U"uppercase", U"smallcaps", U"voffset", U"width",
    U"margin", U"mspace", U"pos",         U"rotate",    U"space",     U"material",  U"noparse", U"strikethrough",
};

// Expects a lower-case name; Parse lowers it first, so tags match in either case.
bool IsKnown(std::u32string_view name) {
    for (auto known : KnownTags) {
        if (known == name) return true;
    }
    return false;
}

std::u32string Lower(std::u32string_view text) {
    std::u32string out(text);
    for (char32_t& c : out) {
        if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
    }
    return out;
}

}  // namespace

RichText::Parsed RichText::Parse(std::u32string_view text) {
    Parsed parsed;
    parsed.plain.reserve(text.size());
    std::vector<std::size_t> openLinks;
    // Holds indices into parsed.spans rather than pointers, since the vector may reallocate as
    // spans are added.
    std::vector<std::size_t> openSpans;
    bool noParse = false;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != U'<') {
            parsed.plain.push_back(text[i++]);
            continue;
        }
        const std::size_t close = text.find(U'>', i + 1);
        if (close == std::u32string_view::npos) {
            // A bracket that is never closed cannot start a tag, so the whole remainder is literal
            // text.
            parsed.plain.append(text.substr(i));
            break;
        }
        std::u32string_view inner = text.substr(i + 1, close - i - 1);
        const bool closing = !inner.empty() && inner.front() == U'/';
        if (closing) inner.remove_prefix(1);
        const std::size_t nameEnd = inner.find_first_of(U"= ");
        const std::u32string name = Lower(inner.substr(0, nameEnd));
        // Inside noparse only its own closing tag is recognised; another opening noparse is text
        // as well.
        if (noParse && !(closing && name == U"noparse")) {
            parsed.plain.push_back(text[i++]);
            continue;
        }
        if (!IsKnown(name)) {
            // Only the bracket itself is copied and scanning resumes right after it, so a real tag
            // that begins before the next closing bracket is still found.
            parsed.plain.push_back(text[i++]);
            continue;
        }
        if (name == U"noparse") noParse = !closing;
        if (name == U"br" && !closing) parsed.plain.push_back(U'\n');
        if (name == U"b" || name == U"color" || name == U"sup" || name == U"style") {
            if (!closing) {
                // Everything after the first '=' or space is the value, in its original case. For
                // color="red" nameEnd is 5, and the matching quotes are then stripped to leave
                // red.
                std::u32string_view value =
                    nameEnd == std::u32string_view::npos ? std::u32string_view() : inner.substr(nameEnd + 1);
                if (value.size() >= 2 && (value.front() == U'"' || value.front() == U'\'') &&
                    value.back() == value.front()) {
                    value = value.substr(1, value.size() - 2);
                }
                openSpans.push_back(parsed.spans.size());
                // The span starts out empty, with its end equal to its start, until a closing tag
                // or the end of the text sets the end.
                parsed.spans.push_back(
                    {Utf8::Encode(name), Utf8::Encode(value), parsed.plain.size(), parsed.plain.size()});
            } else {
                // Closes the innermost open span of the same tag, so that "<b><color>x</b>"
                // still ends the bold where it says.
                const std::string closingName = Utf8::Encode(name);
                for (auto open = openSpans.rbegin(); open != openSpans.rend(); ++open) {
                    if (parsed.spans[*open].name != closingName) continue;
                    parsed.spans[*open].end = parsed.plain.size();
                    // A reverse iterator's base() is one element further on, so next(open).base()
                    // is the element that open refers to.
                    openSpans.erase(std::next(open).base());
                    break;
                }
            }
        }
        if (name == U"link") {
            if (!closing) {
                std::u32string_view id =
                    nameEnd == std::u32string_view::npos ? std::u32string_view() : inner.substr(nameEnd + 1);
                if (id.size() >= 2 && (id.front() == U'"' || id.front() == U'\'') && id.back() == id.front()) {
                    id = id.substr(1, id.size() - 2);
                }
                openLinks.push_back(parsed.links.size());
                parsed.links.push_back({Utf8::Encode(id), parsed.plain.size(), parsed.plain.size()});
            } else if (!openLinks.empty()) {
                // Links carry no name to match, so a closing tag ends the latest open one; with
                // none open it is simply dropped.
                parsed.links[openLinks.back()].end = parsed.plain.size();
                openLinks.pop_back();
            }
        }
        i = close + 1;
    }
    // Whatever was left open runs to the end of the plain text.
    for (std::size_t open : openLinks) parsed.links[open].end = parsed.plain.size();
    for (std::size_t open : openSpans) parsed.spans[open].end = parsed.plain.size();
    return parsed;
}

}  // namespace Platform::Ui
