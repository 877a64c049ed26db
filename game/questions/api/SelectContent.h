/*
 * Describes the request that selects questions for a set of standards and the response that brings
 * them back. The request nests three deep: the parameters hold the input, the input holds the
 * content types, and those hold a list of weights. The request types use the record macro, whereas
 * the response has a hand-written member list and reader, because it is only ever read.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/questions/api/GeneratedContent.h"
#include "game/questions/api/QuestionEnums.h"

namespace Game::Questions {

// How much of one kind (and version) of content to select; the game always asks 100.
struct ContentTypeWeight {
    std::string ContentTypeId;
    // When unset, the "version" key is left out of the request instead of being sent as null. With
    // the id "MCQ Math", a weight of 100 and no version, the entry has just contentTypeId and
    // weight.
    std::optional<std::string> Version;
    float Weight = 0.0f;
};

KORVO_RECORD_JSON(ContentTypeWeight, Platform::Json::Member("contentTypeId", &ContentTypeWeight::ContentTypeId),
                  Platform::Json::Member("version", &ContentTypeWeight::Version,
                                         {.NullValues = Platform::Json::Nulls::Omit}),
                  Platform::Json::Member("weight", &ContentTypeWeight::Weight))

// A kind of content with the version to ask for (configuration, not sent as such).
struct ContentTypeVersion {
    std::string ContentTypeId;
    std::string Version;

    // Spelled out because the two-argument constructor below would otherwise suppress the implicit
    // default constructor.
    ContentTypeVersion() = default;
    ContentTypeVersion(std::string contentTypeId, std::string version)
        : ContentTypeId(std::move(contentTypeId)), Version(std::move(version)) {}
};

// These keys start with a capital letter, as the configuration spells them, unlike the camelCase
// keys of the request types around it.
KORVO_JSON_MEMBERS(ContentTypeVersion, Platform::Json::Member("ContentTypeId", &ContentTypeVersion::ContentTypeId),
                   Platform::Json::Member("Version", &ContentTypeVersion::Version))

struct SelectContentInputContentTypes {
    std::vector<ContentTypeWeight> ContentTypeWeights;
};

KORVO_RECORD_JSON(SelectContentInputContentTypes,
                  Platform::Json::Member("contentTypeWeights", &SelectContentInputContentTypes::ContentTypeWeights))

struct SelectContentInput {
    std::string LearningAppName;
    std::vector<std::string> PlatformStandardIds;
    SelectContentInputContentTypes ContentTypes;
    // The member has the same name as its enumeration, hence the qualified type. The default is
    // written as "ALLOW_REPEAT_ANSWERED".
    Game::Questions::RepeatContentPolicy RepeatContentPolicy = RepeatContentPolicy::AllowRepeatAnswered;
};

KORVO_RECORD_JSON(SelectContentInput, Platform::Json::Member("learningAppName", &SelectContentInput::LearningAppName),
                  Platform::Json::Member("platformStandardIds", &SelectContentInput::PlatformStandardIds),
                  Platform::Json::Member("contentTypes", &SelectContentInput::ContentTypes),
                  Platform::Json::Member("repeatContentPolicy", &SelectContentInput::RepeatContentPolicy))

class SelectContentParameters : public Game::PlatformData::GraphQlParameters {
public:
    SelectContentInput Input;
};

KORVO_RECORD_JSON(SelectContentParameters, Platform::Json::Member("input", &SelectContentParameters::Input))

class SelectContentAPIResponse : public Game::PlatformData::GraphQlQueryData {
public:
    // An unset list and an empty one are different states: the first means that no list was read,
    // the second that the selection held no content. Check for a value before iterating.
    std::optional<std::vector<GeneratedContent>> GeneratedContents;
};

// Declares the member list by hand, without a writer beside it. The pointer parameter is unnamed
// and serves only to pick the overload for this type.
inline auto KorvoJsonMembers(const SelectContentAPIResponse*) {
    return std::make_tuple(Platform::Json::Member("selectContent", &SelectContentAPIResponse::GeneratedContents));
}

// Read only, as its questions are.
template <typename BasicJson>
void from_json(const BasicJson& json, SelectContentAPIResponse& value) {
    // The null pointer is never dereferenced; it only carries the type to overload resolution.
    const auto members = KorvoJsonMembers(static_cast<const SelectContentAPIResponse*>(nullptr));
    // The same member list goes to both calls, so the keys handed to WithExactKeys cannot drift
    // from those that ReadMembers fills.
    Platform::Json::ReadMembers(Game::PlatformData::WithExactKeys(json, members), value, members);
}

}  // namespace Game::Questions
