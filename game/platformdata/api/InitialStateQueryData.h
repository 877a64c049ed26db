/*
 * Maps two top-level fields of a GraphQL response onto one record through the member table at the
 * end.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/StudentUser.h"

namespace Game::PlatformData {

// Response data of the game-data query: the student and the friend list.
class InitialStateQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    // Copies of this record share the one student object, so a change made through one copy shows
    // in the others.
    std::shared_ptr<Game::PlatformData::LumenspireStudent> LumenspireStudent;
    // None stays distinct from a list with no friends.
    std::optional<std::vector<Game::PlatformData::StudentUser>> StudentFriendList;
};

KORVO_RECORD_JSON(InitialStateQueryData,
    Platform::Json::Member("getLumenspireStudent", &InitialStateQueryData::LumenspireStudent),
    Platform::Json::Member("getStudentFriendList", &InitialStateQueryData::StudentFriendList))

}  // namespace Game::PlatformData
