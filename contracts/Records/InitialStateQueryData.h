/*
 * Gathers two top-level response fields, "getLumenspireStudent" and "getStudentFriendList", into
 * one object, so a single query can deliver both.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "contracts/Records/GraphQlQueryData.h"
#include "contracts/Records/LumenspireStudent.h"
#include "contracts/Records/RecordJson.h"
#include "contracts/Records/StudentUser.h"

namespace Runtime::Records {

// Response data of the game-data query: the student and the friend list.
class InitialStateQueryData : public Runtime::Backend::GraphQlQueryData {
public:
    // Null until set, independently of the friend list.
    std::shared_ptr<Runtime::Records::LumenspireStudent> LumenspireStudent;
    // No list and an empty list are distinct, so check presence before iterating.
    std::optional<std::vector<Runtime::Records::StudentUser>> StudentFriendList;
};

KORVO_RECORD_JSON(InitialStateQueryData,
    Platform::Json::Member("getLumenspireStudent", &InitialStateQueryData::LumenspireStudent),
    Platform::Json::Member("getStudentFriendList", &InitialStateQueryData::StudentFriendList))

}  // namespace Runtime::Records
