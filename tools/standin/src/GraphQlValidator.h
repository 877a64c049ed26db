#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/standin/src/GraphQlOperation.h"
#include "tools/standin/src/GraphQlParser.h"
#include "tools/standin/src/GraphQlSchema.h"

namespace Tools::Standin::GraphQl {

// Checks a request against the schema the way the hosted service does before it runs
// anything: the document parses; the operation is chosen (by name when there are several);
// every field exists on its type, with known and complete arguments of the right types;
// leaves take no selection and objects need one; fragments exist, fit and do not loop;
// every variable is declared, used, and given a value of its declared type; the document
// and the walk through its fragments stay within the limits. The messages follow the
// service's ("Validation error of type FieldUndefined: ..."). A number literal too large
// for any number is a request that cannot be read: std::invalid_argument.
class GraphQlValidator {
public:
    explicit GraphQlValidator(const GraphQlSchema& schema, GraphQlLimits limits = {})
        : _schema(schema), _limits(limits) {}

    const GraphQlLimits& Limits() const { return _limits; }

    std::variant<PreparedOperation, std::vector<GraphQlError>> Prepare(
        std::string_view query, const nlohmann::json& variables, const std::optional<std::string>& operationName) const;

    // A JSON value read as the given input type: the coerced value, or the reason it is not
    // one ("Expected type 'Int' but was 'String'").
    std::variant<nlohmann::json, std::string> CoerceInput(const nlohmann::json& value, const TypeRef& type) const;

private:
    const GraphQlSchema& _schema;
    GraphQlLimits _limits;
};

}  // namespace Tools::Standin::GraphQl
