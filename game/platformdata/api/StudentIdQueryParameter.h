#pragma once

#include <optional>
#include <string>
#include <utility>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// Variables naming one student: the message subscription's, and the base of the
// game-data and stack inputs.
class StudentIdQueryParameter : public Game::PlatformData::GraphQlParameters {
public:
    StudentIdQueryParameter() = default;
    explicit StudentIdQueryParameter(std::string studentId) : StudentId(std::move(studentId)) {}

    std::optional<std::string> StudentId;
};

KORVO_RECORD_JSON(StudentIdQueryParameter, Platform::Json::Member("studentId", &StudentIdQueryParameter::StudentId))

}  // namespace Game::PlatformData
