/*
 * Pairs the variables and the response data of one GraphQL query that fetches a student's record
 * and friend list together. The caller builds the parameters from a student id and a friend limit,
 * the JSON mapping turns them into the query's variables, and the answer is read into the data
 * record. The mapped names are the contract with the query text: they must match its variables and
 * its response fields.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/platformdata/api/GetLumenspireStudent.h"
#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/StudentIdQueryParameter.h"
#include "game/platformdata/api/StudentUser.h"

namespace Game::PlatformData {

// Variables of the game-data query: the student id goes both to the friend list
// ("studentId") and to the student record ("getLumenspireStudentInput").
class GetInitialStateQueryParameters : public StudentIdQueryParameter {
public:
    GetInitialStateQueryParameters() = default;
    // Fills both places that carry the id. With "s1" and 20, StudentId and the nested
    // PlatformStudentId are both "s1" and the limit is 20. They are separate strings, so a later
    // change to one does not reach the other.
    GetInitialStateQueryParameters(const std::string& studentId, std::int32_t friendListLimit)
        : StudentIdQueryParameter(studentId), FriendListLimit(friendListLimit) {
        // The optional starts empty and has to hold a value before the next line reaches through
        // it.
        GetLumenspireStudentInput.emplace();
        GetLumenspireStudentInput->PlatformStudentId = studentId;
    }

    std::int32_t FriendListLimit = 0;
    // The type is written with its namespace because the member has the same name and would
    // otherwise hide it inside the class.
    std::optional<Game::PlatformData::GetLumenspireStudentInput> GetLumenspireStudentInput;
};

KORVO_RECORD_JSON(GetInitialStateQueryParameters,
                  Platform::Json::Member("studentId", &GetInitialStateQueryParameters::StudentId),
                  Platform::Json::Member("limit", &GetInitialStateQueryParameters::FriendListLimit),
                  Platform::Json::Member("getLumenspireStudentInput",
                                         &GetInitialStateQueryParameters::GetLumenspireStudentInput))

// Response data of the game-data query: the student and the friend list.
class InitialStateQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    // Null until a student has been read, so check it before use.
    std::shared_ptr<Game::PlatformData::LumenspireStudent> LumenspireStudent;
    // No value and an empty list are different states: the first means no list was read, the
    // second a student without listed friends.
    std::optional<std::vector<Game::PlatformData::StudentUser>> StudentFriendList;
};

KORVO_RECORD_JSON(InitialStateQueryData,
                  Platform::Json::Member("getLumenspireStudent", &InitialStateQueryData::LumenspireStudent),
                  Platform::Json::Member("getStudentFriendList", &InitialStateQueryData::StudentFriendList))

}  // namespace Game::PlatformData
