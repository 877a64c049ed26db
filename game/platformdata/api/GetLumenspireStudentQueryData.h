#pragma once

#include <memory>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/platformdata/api/RecordJson.h"

namespace Runtime::Records {

// Response data of the student query.
class GetLumenspireStudentQueryData : public Runtime::Backend::GraphQlQueryData {
public:
    std::shared_ptr<Runtime::Records::LumenspireStudent> LumenspireStudent;
};

KORVO_RECORD_JSON(GetLumenspireStudentQueryData,
    Platform::Json::Member("getLumenspireStudent", &GetLumenspireStudentQueryData::LumenspireStudent))

}  // namespace Runtime::Records
