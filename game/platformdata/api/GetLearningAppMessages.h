/*
 * Holds the records for asking which learning-app messages a student has and for reading the
 * answer. The filter record is wrapped in a parameters record, because the query takes one
 * variable named "input", and the reply's list is read into the query-data record. The JSON names
 * follow the GraphQL schema, so renaming a C++ member is harmless as long as its mapped name
 * stays.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/LearningAppMessage.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// Asks for the student's messages of these kinds that are (or are not) viewed.
class GetLearningAppMessagesInput {
public:
    std::optional<std::string> PlatformStudentId;
    std::optional<std::string> LearningAppName;
    std::optional<std::vector<Game::PlatformData::LearningAppMessageType>> MessageTypes;
    // A plain bool, so one query selects either viewed or unviewed messages; getting both takes
    // two queries. The default asks for the unviewed ones.
    bool Viewed = false;
};

KORVO_RECORD_JSON(GetLearningAppMessagesInput,
                  Platform::Json::Member("platformStudentId", &GetLearningAppMessagesInput::PlatformStudentId),
                  Platform::Json::Member("learningAppName", &GetLearningAppMessagesInput::LearningAppName),
                  Platform::Json::Member("messageTypes", &GetLearningAppMessagesInput::MessageTypes),
                  Platform::Json::Member("viewed", &GetLearningAppMessagesInput::Viewed))

// Variables of the message query.
class GetLearningAppMessagesParameters : public Game::PlatformData::GraphQlParameters {
public:
    // Starts empty; set it before sending, since the student and the filters travel inside it.
    std::optional<Game::PlatformData::GetLearningAppMessagesInput> Input;
};

KORVO_RECORD_JSON(GetLearningAppMessagesParameters,
                  Platform::Json::Member("input", &GetLearningAppMessagesParameters::Input))

// Response data of the message query.
class GetLearningAppMessagesQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    std::optional<std::vector<Game::PlatformData::LearningAppMessage>> LearningAppMessages;
};

KORVO_RECORD_JSON(GetLearningAppMessagesQueryData,
                  Platform::Json::Member("getLearningAppMessages",
                                         &GetLearningAppMessagesQueryData::LearningAppMessages))

}  // namespace Game::PlatformData
