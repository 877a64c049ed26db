#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "Platform/Json/Document.h"
#include "Platform/Json/Members.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::Questions {

// A decoded question body.
class IGeneratedContent {
public:
    virtual ~IGeneratedContent() = default;
};

// A picture shown with a question.
struct StimulusImage {
    std::string Url;
};

KORVO_RECORD_JSON(StimulusImage, Platform::Json::Member("url", &StimulusImage::Url))

// One answer choice. Skipped marks the don't-know choice the question screen adds; it
// never travels.
struct McqOption {
    std::string Id;
    std::string Answer;
    bool Correct = false;
    std::string Explanation;
    bool Skipped = false;
};

KORVO_RECORD_JSON(McqOption, Platform::Json::Member("id", &McqOption::Id),
                  Platform::Json::Member("answer", &McqOption::Answer),
                  Platform::Json::Member("correct", &McqOption::Correct),
                  Platform::Json::Member("explanation", &McqOption::Explanation))

// A multiple-choice body.
class IMcqContent : public IGeneratedContent {
public:
    virtual const std::string& Question() const = 0;
    virtual const std::vector<McqOption>& Options() const = 0;
    virtual const std::optional<Game::Questions::StimulusImage>& StimulusImage() const = 0;
};

// The body of an "MCQ Math" question; the question text is a formula text.
class McqMathContent final : public IMcqContent {
public:
    std::string QuestionText;
    std::vector<McqOption> AnswerOptions;
    std::optional<Game::Questions::StimulusImage> Image;

    const std::string& Question() const override { return QuestionText; }
    const std::vector<McqOption>& Options() const override { return AnswerOptions; }
    const std::optional<Game::Questions::StimulusImage>& StimulusImage() const override { return Image; }
};

KORVO_RECORD_JSON(McqMathContent, Platform::Json::Member("question", &McqMathContent::QuestionText),
                  Platform::Json::Member("answer_options", &McqMathContent::AnswerOptions),
                  Platform::Json::Member("stimulus_image", &McqMathContent::Image,
                                         {.NullValues = Platform::Json::Nulls::Omit}))

// One generated question as the platform serves it. The body travels as JSON text inside
// the "content" string and is decoded into Content when the record is read.
class GeneratedContent {
public:
    static constexpr const char* ContentTypeIdPropertyName = "contentTypeId";
    static constexpr const char* ContentPropertyName = "content";

    std::optional<std::string> ContentTypeId;
    std::optional<std::string> CourseName;
    std::optional<std::string> DomainDescription;
    std::optional<std::string> GeneratedContentId;
    std::optional<std::string> Grade;
    std::optional<std::string> SubjectName;
    std::optional<std::string> StandardId;
    std::optional<std::string> StandardName;
    std::optional<std::string> StandardDescription;
    std::optional<std::string> PlatformStandardId;
    std::optional<std::string> PlatformCourseId;
    std::optional<std::string> RawContentJson;
    // Not on the wire.
    std::shared_ptr<const IGeneratedContent> Content;

    // The multiple-choice body, or null when the question has none.
    const IMcqContent* McqContent() const { return dynamic_cast<const IMcqContent*>(Content.get()); }
};

inline auto GeneratedContentMembers() {
    using Platform::Json::Member;
    return std::make_tuple(
        Member("contentTypeId", &GeneratedContent::ContentTypeId), Member("courseName", &GeneratedContent::CourseName),
        Member("domainDescription", &GeneratedContent::DomainDescription),
        Member("generatedContentId", &GeneratedContent::GeneratedContentId), Member("grade", &GeneratedContent::Grade),
        Member("subjectName", &GeneratedContent::SubjectName), Member("standardId", &GeneratedContent::StandardId),
        Member("standardName", &GeneratedContent::StandardName, {.NullValues = Platform::Json::Nulls::Omit}),
        Member("standardDescription", &GeneratedContent::StandardDescription),
        Member("platformStandardId", &GeneratedContent::PlatformStandardId),
        Member("platformCourseId", &GeneratedContent::PlatformCourseId),
        Member("content", &GeneratedContent::RawContentJson));
}

// The converter of a question: fills the members, then decodes the body. A blank body
// leaves Content empty; a body of a kind other than "MCQ Math" throws
// Platform::Json::JsonError "Unknown type: <kind>", which fails the whole response.
void ReadGeneratedContent(const Platform::Json::Document& json, GeneratedContent& content);

template <typename BasicJson>
void from_json(const BasicJson& json, GeneratedContent& content) {
    if constexpr (std::is_same_v<BasicJson, Platform::Json::Document>) {
        ReadGeneratedContent(json, content);
    } else {
        ReadGeneratedContent(Platform::Json::Document(json), content);
    }
}

// Questions are only read: writing one is a programming error.
[[noreturn]] void WriteGeneratedContentNotImplemented();

template <typename BasicJson>
void to_json(BasicJson&, const GeneratedContent&) {
    WriteGeneratedContentNotImplemented();
}

}  // namespace Game::Questions
