#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/standin/src/GraphQlAst.h"

namespace Tools::Standin::GraphQl {

// One entry of a response's "errors", in the hosted service's shape.
struct GraphQlError {
    std::string Message;
    std::optional<std::string> ErrorType;
    nlohmann::json Path = nullptr;
    std::vector<Location> Locations;

    // {"path", "data": null, "errorType", "errorInfo": null, "locations", "message"}
    nlohmann::ordered_json ToJson() const;
};

// A root field of a checked operation, its arguments coerced to JSON (absent optional
// arguments are left out).
struct RootField {
    std::string ResponseKey;
    std::string Name;
    const FieldDefinition* Definition = nullptr;
    nlohmann::json Arguments = nlohmann::json::object();
    SelectionSet Selections;
    Location At;
};

// An operation that parsed, validated and whose variables were coerced: ready to run.
struct PreparedOperation {
    std::shared_ptr<const ExecutableDocument> Document;  // the fragments the selections spread
    std::string Kind;
    std::string Name;
    const TypeDefinition* RootType = nullptr;
    std::vector<RootField> Fields;
};

// Thrown by a resolver: its field is null in the answer and the error is listed.
class FieldFailure : public std::runtime_error {
public:
    FieldFailure(const std::string& message, std::string errorType)
        : std::runtime_error(message), _errorType(std::move(errorType)) {}
    const std::string& ErrorType() const { return _errorType; }

private:
    std::string _errorType;
};

}  // namespace Tools::Standin::GraphQl
