#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/StudentExtendedAttribute.h"

namespace Game::PlatformData {

// Extended attributes to create or change for a student.
class UpsertLumenspireStudentAttributesInput {
public:
    std::optional<std::string> PlatformStudentId;
    std::optional<std::vector<Game::PlatformData::StudentExtendedAttribute>> Attributes;
};

KORVO_RECORD_JSON(UpsertLumenspireStudentAttributesInput,
                  Platform::Json::Member("platformStudentId",
                                         &UpsertLumenspireStudentAttributesInput::PlatformStudentId),
                  Platform::Json::Member("attributes", &UpsertLumenspireStudentAttributesInput::Attributes))

// Variables of the attribute upsert.
class UpsertLumenspireStudentAttributesQueryParameters : public Game::PlatformData::GraphQlParameters {
public:
    std::optional<Game::PlatformData::UpsertLumenspireStudentAttributesInput> Input;
};

KORVO_RECORD_JSON(UpsertLumenspireStudentAttributesQueryParameters,
                  Platform::Json::Member("input", &UpsertLumenspireStudentAttributesQueryParameters::Input))

// The student's attributes after an upsert.
class LumenspireStudentAttributes {
public:
    std::optional<std::vector<Game::PlatformData::StudentExtendedAttribute>> Attributes;
};

KORVO_RECORD_JSON(LumenspireStudentAttributes,
                  Platform::Json::Member("attributes", &LumenspireStudentAttributes::Attributes))

// Response data of the attribute upsert.
class UpsertLumenspireStudentAttributesQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    std::optional<Game::PlatformData::LumenspireStudentAttributes> StudentAttributes;
};

KORVO_RECORD_JSON(UpsertLumenspireStudentAttributesQueryData,
                  Platform::Json::Member("upsertLumenspireStudentAttributes",
                                         &UpsertLumenspireStudentAttributesQueryData::StudentAttributes))

}  // namespace Game::PlatformData
