/*
 * Shapes resolver records into GraphQL answers and turns failures into error entries. Execute
 * walks the root fields, gets each record from the resolver and hands it to Complete, which
 * flattens the field's selections with Collect and starts CompleteValue. CompleteValue then
 * follows the schema type down through lists and objects, calling itself and Collect as it goes.
 * Errors gather in one vector passed by reference, so a bad value deep down becomes null in place
 * while the rest of the answer is still built.
 */
#include "tools/standin/src/GraphQlExecutor.h"

#include <map>

namespace Tools::Standin::GraphQl {

using nlohmann::json;
using Output = GraphQlExecutor::Output;

nlohmann::ordered_json GraphQlError::ToJson() const {
    Output locations = Output::array();
    for (const Location& at : Locations)
        locations.push_back({{"line", at.Line}, {"column", at.Column}, {"sourceName", nullptr}});
    return Output{{"path", Path},
                  {"data", nullptr},
                  {"errorType", ErrorType ? Output(*ErrorType) : Output(nullptr)},
                  {"errorInfo", nullptr},
                  {"locations", locations},
                  {"message", Message}};
}

// Replaces fragments by the fields they hold, in document order, appended to what the caller
// already gathered. Type conditions are not compared, since the schema model has no interfaces or
// unions. The recursion ends only if no fragment spreads itself, directly or through another, so
// that must hold beforehand.
void GraphQlExecutor::Collect(const PreparedOperation& operation, const SelectionSet& selections,
                              std::vector<const Selection*>& fields) const {
    for (const Selection& selection : selections) {
        if (selection.Type == Selection::Kind::Field) {
            fields.push_back(&selection);
        } else if (selection.Type == Selection::Kind::InlineFragment) {
            Collect(operation, selection.Children, fields);
        } else {
            for (const FragmentDefinition& fragment : operation.Document->Fragments) {
                if (fragment.Name == selection.Name) Collect(operation, fragment.Selections, fields);
            }
        }
    }
}

// The path is taken by value so that each level extends its own copy: an error in the title of a
// list's second item carries a path such as ["units",1,"title"].
Output GraphQlExecutor::CompleteValue(const PreparedOperation& operation, const json& value, const TypeRef& type,
                                      const std::vector<const Selection*>& selections, json path,
                                      const std::string& parentType, std::vector<GraphQlError>& errors) const {
    if (value.is_null()) {
        // A null in a non-null place is reported but stays where it is; the parent object or list
        // is kept, not nulled in turn.
        if (type.NonNull) {
            GraphQlError error;
            error.Message = "Cannot return null for non-nullable type: '" + type.NamedType() + "' within parent '" +
                            parentType + "' (" + path.dump() + ")";
            error.Path = path;
            errors.push_back(std::move(error));
        }
        return nullptr;
    }
    if (type.IsList()) {
        if (!value.is_array()) {
            GraphQlError error;
            error.Message = "Expected a list for type '" + type.ToString() + "' (" + path.dump() + ")";
            error.Path = path;
            errors.push_back(std::move(error));
            return nullptr;
        }
        Output list = Output::array();
        for (std::size_t i = 0; i < value.size(); ++i) {
            json itemPath = path;
            itemPath.push_back(i);
            list.push_back(CompleteValue(operation, value[i], *type.OfType, selections, itemPath, parentType, errors));
        }
        return list;
    }
    // The pointer is used unchecked, so FindType must know every type name that a field refers to,
    // scalars included.
    const TypeDefinition* definition = _schema.FindType(type.Name);
    if (definition->Type == TypeDefinition::Kind::Enum) {
        for (const std::string& member : definition->EnumValues) {
            if (value.is_string() && member == value.get<std::string>()) return value;
        }
        GraphQlError error;
        error.Message =
            "Invalid value '" + value.dump() + "' for enum '" + definition->Name + "' (" + path.dump() + ")";
        error.Path = path;
        errors.push_back(std::move(error));
        return nullptr;
    }
    if (definition->Type == TypeDefinition::Kind::Scalar) return value;

    // An object: the selected fields, those of the same response key merged.
    std::vector<std::string> keys;
    // The map sorts its keys, so the vector remembers the order in which the selection first names
    // them. For the fields b, a, b the vector holds b, a and the map holds both b selections under
    // one key.
    std::map<std::string, std::vector<const Selection*>> byKey;
    for (const Selection* selection : selections) {
        const std::string& key = selection->ResponseKey();
        if (!byKey.count(key)) keys.push_back(key);
        byKey[key].push_back(selection);
    }
    Output object = Output::object();
    for (const std::string& key : keys) {
        const Selection& first = *byKey[key].front();
        if (first.Name == "__typename") {
            object[key] = definition->Name;
            continue;
        }
        const FieldDefinition* field = _schema.FindField(definition->Name, first.Name);
        std::vector<const Selection*> children;
        // The children of all selections under one key are joined: "unit { id } unit { title }"
        // gives one unit with both members. Name and definition come from the first selection, so
        // those sharing a key must name the same field.
        for (const Selection* selection : byKey[key]) Collect(operation, selection->Children, children);
        json fieldPath = path;
        fieldPath.push_back(key);
        const auto found = value.is_object() ? value.find(first.Name) : value.end();
        // A member the record lacks counts as null, so leaving out a non-null field gives the same
        // error as an explicit null.
        const json member = (value.is_object() && found != value.end()) ? *found : json(nullptr);
        object[key] = CompleteValue(operation, member, field->Type, children, fieldPath, definition->Name, errors);
    }
    return object;
}

Output GraphQlExecutor::Complete(const PreparedOperation& operation, const RootField& field, const json& value,
                                 std::vector<GraphQlError>& errors) const {
    if (!field.Definition) return operation.RootType->Name;  // __typename
    std::vector<const Selection*> children;
    Collect(operation, field.Selections, children);
    return CompleteValue(operation, value, field.Definition->Type, children, json::array({field.ResponseKey}),
                         operation.RootType->Name, errors);
}

Output GraphQlExecutor::Execute(const PreparedOperation& operation, const Resolver& resolve) const {
    Output data = Output::object();
    std::vector<GraphQlError> errors;
    for (const RootField& field : operation.Fields) {
        if (!field.Definition) {
            data[field.ResponseKey] = operation.RootType->Name;
            continue;
        }
        json value;
        try {
            value = resolve(field);
        } catch (const FieldFailure& failure) {
            GraphQlError error;
            error.Message = failure.what();
            error.ErrorType = failure.ErrorType();
            error.Path = json::array({field.ResponseKey});
            error.Locations.push_back(field.At);
            errors.push_back(std::move(error));
            data[field.ResponseKey] = nullptr;
            continue;
        }
        data[field.ResponseKey] = Complete(operation, field, value, errors);
    }
    Output response = {{"data", data}};
    if (!errors.empty()) {
        Output list = Output::array();
        for (const GraphQlError& error : errors) list.push_back(error.ToJson());
        response["errors"] = list;
    }
    return response;
}

}  // namespace Tools::Standin::GraphQl
