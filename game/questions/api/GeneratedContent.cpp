/*
 * Reads a question from JSON in two passes: the record's members first, then the body, which is
 * parsed as a separate document from the text held in one of those members.
 */
#include "game/questions/api/GeneratedContent.h"

#include <stdexcept>

#include "Platform/Json/DocumentReader.h"
#include "Platform/Json/JsonError.h"
#include "game/questions/api/QuestionEnums.h"

namespace Game::Questions {

namespace {

// No value, "" and " \n" are all blank; " {" is not, because the loop stops at the brace.
bool IsBlank(const std::optional<std::string>& text) {
    if (!text) return true;
    for (const char c : *text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') return false;
    }
    return true;
}

}  // namespace

void ReadGeneratedContent(const Platform::Json::Document& json, GeneratedContent& content) {
    const auto members = GeneratedContentMembers();
    Platform::Json::ReadMembers(Game::PlatformData::WithExactKeys(json, members), content, members);
    // Cleared before the early return and the throws below, so an object read into twice never
    // keeps the previous question's body.
    content.Content = nullptr;
    if (IsBlank(content.RawContentJson)) return;
    // Ordinal: a kind that differs in case is another kind.
    const std::string kind = content.ContentTypeId.value_or("");
    // Reached only with a body present: an unknown kind without one is accepted.
    if (kind != ContentGenerationConstants::MCQMathContentTypeId) {
        throw Platform::Json::JsonError("Unknown type: " + kind);
    }
    const Platform::Json::Document body = Platform::Json::ReadDocument(*content.RawContentJson);
    auto decoded = std::make_shared<McqMathContent>();
    body.get_to(*decoded);
    content.Content = std::move(decoded);
}

void WriteGeneratedContentNotImplemented() {
    throw std::logic_error("GeneratedContent is read only: writing it is not implemented.");
}

}  // namespace Game::Questions
