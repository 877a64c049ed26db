/*
 * Holds the records of the query for one student's platform record: the id goes out inside an
 * "input" variable, and the student comes back under "getLumenspireStudent". The id record is also
 * used on its own by the game-data query, so a change to its JSON name affects both queries.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// Names the student whose platform record is asked for.
class GetLumenspireStudentInput {
public:
    std::optional<std::string> PlatformStudentId;
};

KORVO_RECORD_JSON(GetLumenspireStudentInput,
                  Platform::Json::Member("platformStudentId", &GetLumenspireStudentInput::PlatformStudentId))

// Variables of the student query.
class GetLumenspireStudentParameters : public Game::PlatformData::GraphQlParameters {
public:
    // Starts empty, so create the input before setting the id in it.
    std::optional<Game::PlatformData::GetLumenspireStudentInput> Input;
};

KORVO_RECORD_JSON(GetLumenspireStudentParameters,
                  Platform::Json::Member("input", &GetLumenspireStudentParameters::Input))

// Response data of the student query.
class GetLumenspireStudentQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    // Null until a student has been read. The namespace in the type is needed because the member
    // bears the type's own name.
    std::shared_ptr<Game::PlatformData::LumenspireStudent> LumenspireStudent;
};

KORVO_RECORD_JSON(GetLumenspireStudentQueryData,
                  Platform::Json::Member("getLumenspireStudent", &GetLumenspireStudentQueryData::LumenspireStudent))

}  // namespace Game::PlatformData
