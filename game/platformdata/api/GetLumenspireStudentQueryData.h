/*
 * Receives the student query's answer by mapping the "getLumenspireStudent" field to a shared
 * student object.
 */
#pragma once

#include <memory>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// Response data of the student query.
class GetLumenspireStudentQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    // Null until a student has been read; copies of this record point to the same student.
    std::shared_ptr<Game::PlatformData::LumenspireStudent> LumenspireStudent;
};

KORVO_RECORD_JSON(GetLumenspireStudentQueryData,
    Platform::Json::Member("getLumenspireStudent", &GetLumenspireStudentQueryData::LumenspireStudent))

}  // namespace Game::PlatformData
