#pragma once

#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/standin/src/GraphQlOperation.h"
#include "tools/standin/src/GraphQlSchema.h"

namespace Tools::Standin::GraphQl {

// Runs a prepared operation: each root field's resolver gives the whole record as JSON
// (or null), and the answer keeps of it exactly what the selection asks for, under the
// response keys (aliases), with "__typename" where asked. A resolver's FieldFailure makes
// its field null and adds its error; a null where the schema promises a value is an error
// too. Mutations run their root fields one after another, in document order.
class GraphQlExecutor {
public:
    using Resolver = std::function<nlohmann::json(const RootField& field)>;
    // Answers keep the selection's order.
    using Output = nlohmann::ordered_json;

    explicit GraphQlExecutor(const GraphQlSchema& schema) : _schema(schema) {}

    // {"data": {...}} with "errors" when there are any.
    Output Execute(const PreparedOperation& operation, const Resolver& resolve) const;

    // One root field's value shaped by its selection (the data of a pushed message).
    Output Complete(const PreparedOperation& operation, const RootField& field, const nlohmann::json& value,
                    std::vector<GraphQlError>& errors) const;

private:
    Output CompleteValue(const PreparedOperation& operation, const nlohmann::json& value, const TypeRef& type,
                         const std::vector<const Selection*>& selections, nlohmann::json path,
                         const std::string& parentType, std::vector<GraphQlError>& errors) const;
    void Collect(const PreparedOperation& operation, const SelectionSet& selections,
                 std::vector<const Selection*>& fields) const;

    const GraphQlSchema& _schema;
};

}  // namespace Tools::Standin::GraphQl
