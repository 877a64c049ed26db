/*
 * Carries the student id that a message subscription sends as its GraphQL variable.
 */
#pragma once

#include <optional>
#include <string>

#include "contracts/Records/GraphQlParameters.h"
#include "contracts/Records/RecordJson.h"

namespace Runtime::Push {

// The variables of the message subscription: {"studentId"}.
class StudentIdQueryParameter : public Backend::GraphQlParameters {
public:
    // Declared because the constructor below would otherwise suppress it; it leaves StudentId
    // empty.
    StudentIdQueryParameter() = default;
    explicit StudentIdQueryParameter(std::string studentId) : StudentId(std::move(studentId)) {}

    // An empty string given to the constructor still counts as present.
    std::optional<std::string> StudentId;
};

KORVO_RECORD_JSON(StudentIdQueryParameter, Platform::Json::Member("studentId", &StudentIdQueryParameter::StudentId))

}  // namespace Runtime::Push
