/*
 * Checks a query against the schema and turns it into root fields with ready JSON arguments, or
 * into a list of errors. Prepare drives it in a fixed order: parse, choose the operation, run Walk
 * over the tree, coerce the variables, then build the fields; a stage that finds errors returns
 * them and the later ones do not run. That order matters, as building the fields relies on what
 * Walk has established. Literals and variables meet in plain JSON: LiteralToJson produces it and
 * CoerceInput holds it against the declared type, for Walk as well as for Prepare.
 */
#include "tools/standin/src/GraphQlValidator.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "tools/standin/src/GraphQlParser.h"

namespace Tools::Standin::GraphQl {

namespace {

using nlohmann::json;
using Coerced = std::variant<json, std::string>;

std::string KindOf(const json& value) {
    switch (value.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return "Boolean";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
            return "Int";
        case json::value_t::number_float:
            return "Float";
        case json::value_t::string:
            return "String";
        case json::value_t::array:
            return "Array";
        case json::value_t::object:
            return "Object";
        default:
            return "Unknown";
    }
}

std::string Mismatch(const std::string& expected, const json& value) {
    return "Expected type '" + expected + "' but was '" + KindOf(value) + "'.";
}

// The shape of an ISO 8601 date-time with its zone, as the service's AWSDateTime demands.
bool IsDateTime(const std::string& text) {
    // Year to seconds takes 19 characters and a zone at least one more, hence the 20; the size
    // test comes first because it keeps the fixed indexes here and below in range.
    if (text.size() < 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':') {
        return false;
    }
    for (const std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u, 11u, 12u, 14u, 15u, 17u, 18u}) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    const char zone = text.back();
    // The date's own hyphens sit at 4 and 7, so the sign of an offset counts only past index 18,
    // the last digit of the seconds. Without an offset the last hyphen is found at 7 and the text
    // is refused; fractional seconds may stand before the zone.
    return zone == 'Z' || text.find_last_of("+-") > 18;
}

// A Coerced holds json on success and a bare std::string on failure. A string value is json
// holding a string, so the two cannot be mixed up; nullptr from here means the coercion succeeded.
const std::string* Error(const Coerced& coerced) { return std::get_if<std::string>(&coerced); }

// The lexer has checked the digits; only the size can still be wrong.
double Number(const std::string& text) {
    // strtod sets errno on failure but does not clear it, so an old ERANGE has to go first. A
    // number too small, like 1e-400, may raise ERANGE too, but it is not infinite and is kept;
    // 1e400 is infinite and throws.
    errno = 0;
    const double number = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(number)) {
        throw std::invalid_argument("The number " + text + " is too large for any number type");
    }
    return number;
}

// A value of the document (variables substituted) as plain JSON; the coercion of that JSON
// then checks it against its type.
json LiteralToJson(const Value& value, const json& variables) {
    switch (value.Type) {
        case Value::Kind::Variable: {
            const auto found = variables.find(value.Text);
            return found == variables.end() ? json(nullptr) : *found;
        }
        case Value::Kind::Int: {
            std::int64_t integer = 0;
            const char* end = value.Text.data() + value.Text.size();
            // Digits beyond 64 bits fall through to a double: 9223372036854775807 stays an
            // integer, one more becomes a floating-point number. CoerceInput then decides whether
            // the type takes it.
            if (std::from_chars(value.Text.data(), end, integer).ec == std::errc()) return json(integer);
            return json(Number(value.Text));
        }
        case Value::Kind::Float:
            return json(Number(value.Text));
        case Value::Kind::String:
        case Value::Kind::Enum:
            return json(value.Text);
        case Value::Kind::Boolean:
            return json(value.Text == "true");
        case Value::Kind::Null:
            return json(nullptr);
        case Value::Kind::List: {
            json list = json::array();
            for (const Value& item : value.Items) list.push_back(LiteralToJson(item, variables));
            return list;
        }
        case Value::Kind::Object: {
            json object = json::object();
            for (const auto& [name, field] : value.Fields) {
                // An absent variable leaves its field out, as if it were not written.
                if (field.Type == Value::Kind::Variable && !variables.contains(field.Text)) continue;
                object[name] = LiteralToJson(field, variables);
            }
            return object;
        }
    }
    return nullptr;
}

// Whether a variable of `variableType` may stand where `locationType` is expected.
bool Fits(const TypeRef& variableType, const TypeRef& locationType) {
    // Non-null is settled level by level, on copies so that the document's types stay as they are.
    // A [Int!]! variable fits [Int]: the outer mark is dropped, both are lists, then Int! fits
    // Int. The other way round, [Int] fails at [Int!], because the inner Int may be null.
    if (locationType.NonNull) {
        if (!variableType.NonNull) return false;
        TypeRef inner = variableType, location = locationType;
        inner.NonNull = location.NonNull = false;
        return Fits(inner, location);
    }
    if (variableType.NonNull) {
        TypeRef inner = variableType;
        inner.NonNull = false;
        return Fits(inner, locationType);
    }
    if (variableType.IsList() != locationType.IsList()) return false;
    if (variableType.IsList()) return Fits(*variableType.OfType, *locationType.OfType);
    return variableType.Name == locationType.Name;
}

// One validation pass over one operation. It keeps references to the schema, the validator and the
// document and pointers into the operation's variables, so all of them must outlive it. Faults are
// gathered in _errors while the walk goes on, so one request can report several. The used-name
// sets and _selected are not reset, so a Walk serves a single Run.
class Walk {
public:
    Walk(const GraphQlSchema& schema, const GraphQlValidator& validator, const ExecutableDocument& document,
         const OperationDefinition& operation)
        : _schema(schema), _validator(validator), _document(document), _operation(operation) {
        for (const VariableDefinition& variable : operation.Variables) {
            if (!_variables.emplace(variable.Name, &variable).second) {
                Fail("DuplicateVariableName", "There can be only one variable named '" + variable.Name + "'", "",
                     variable.At);
            }
        }
    }

    std::vector<GraphQlError>& Errors() { return _errors; }

    void Run(const TypeDefinition& root) {
        for (const VariableDefinition& variable : _operation.Variables) {
            const TypeDefinition* type = _schema.FindType(variable.Type.NamedType());
            if (!type) {
                Fail("UnknownType", "Unknown type " + variable.Type.NamedType(), "", variable.At);
            } else if (type->Type == TypeDefinition::Kind::Object) {
                Fail("NonInputTypeOnVariable",
                     "Input variable " + variable.Name + " type " + variable.Type.ToString() + " is not an input type",
                     "", variable.At);
            }
        }
        // Selections fills _usedFragments and _usedVariables, so the two loops after it must stay
        // behind it. A fragment spread only by an unused fragment is not reached and is reported
        // as unused too.
        std::set<std::string> spreading;
        Selections(_operation.Selections, root, "", spreading);
        for (const FragmentDefinition& fragment : _document.Fragments) {
            if (!_usedFragments.count(fragment.Name))
                Fail("UnusedFragment", "Unused fragment " + fragment.Name, "", fragment.At);
        }
        for (const VariableDefinition& variable : _operation.Variables) {
            if (!_usedVariables.count(variable.Name))
                Fail("UnusedVariable", "Unused variable " + variable.Name, "", variable.At);
        }
    }

private:
    // A result reads: Validation error of type FieldUndefined: Field 'x' in type 'Query' is
    // undefined @ 'x'. An empty path, as for faults of a variable definition, drops the '@' part.
    void Fail(const std::string& kind, const std::string& detail, const std::string& path, Location at) {
        GraphQlError error;
        error.Message = "Validation error of type " + kind + ": " + detail + (path.empty() ? "" : " @ '" + path + "'");
        error.Locations.push_back(at);
        _errors.push_back(std::move(error));
    }

    const FragmentDefinition* FindFragment(const std::string& name) const {
        for (const FragmentDefinition& fragment : _document.Fragments) {
            if (fragment.Name == name) return &fragment;
        }
        return nullptr;
    }

    // Every selection set is a level, a fragment spread or an inline fragment one more:
    // what the parser let through can still nest deep through its fragments.
    void Selections(const SelectionSet& selections, const TypeDefinition& parent, const std::string& path,
                    std::set<std::string>& spreading) {
        // With MaxDepth 2, { a { ...F } } fails at F: the operation's set is entered with _depth
        // 0, a's children with 1, and F's selections would be the third level. _tooDeep keeps it
        // to one error however many branches reach the limit; siblings are still walked.
        if (_depth >= _validator.Limits().MaxDepth) {
            if (!std::exchange(_tooDeep, true)) {
                Fail("QueryTooDeep",
                     "The selection nests deeper than " + std::to_string(_validator.Limits().MaxDepth) + " levels",
                     path, selections.empty() ? Location{} : selections.front().At);
            }
            return;
        }
        ++_depth;
        VisitSelections(selections, parent, path, spreading);
        --_depth;
    }

    // Every selection counts, fragment spreads and inline fragments too, each time a
    // spread brings it in again: that is what expanding the operation would cost.
    void VisitSelections(const SelectionSet& selections, const TypeDefinition& parent, const std::string& path,
                         std::set<std::string>& spreading) {
        for (const Selection& selection : selections) {
            // With a limit of 10000 the 10001st selection is refused. _selected stays above the
            // limit from then on, so each loop still open returns at its next selection and the
            // walk unwinds quickly. Ten fragments, each spreading the next one twice, already come
            // to over a thousand selections.
            if (++_selected > _validator.Limits().MaxSelections) {
                if (!std::exchange(_tooMany, true)) {
                    Fail("QueryTooComplex",
                         "The operation expands to more than " + std::to_string(_validator.Limits().MaxSelections) +
                             " selections",
                         "", selection.At);
                }
                return;
            }
            switch (selection.Type) {
                case Selection::Kind::Field:
                    Field(selection, parent, path, spreading);
                    break;
                case Selection::Kind::FragmentSpread: {
                    const FragmentDefinition* fragment = FindFragment(selection.Name);
                    if (!fragment) {
                        Fail("UndefinedFragment", "Undefined fragment " + selection.Name, path, selection.At);
                        break;
                    }
                    // Marked before the checks below, so a fragment that is spread in the wrong
                    // place is not reported as unused as well.
                    _usedFragments.insert(fragment->Name);
                    if (!FragmentFits(fragment->TypeCondition, parent, path, selection.At)) break;
                    // spreading holds the fragments open on the way down to here, not all those
                    // seen. { ...A ...A } is fine, since A is erased after its first walk; A
                    // spreading B spreading A finds A still in the set, which stops the recursion.
                    if (spreading.count(fragment->Name)) {
                        Fail("FragmentCycle", "Fragment cycle detected: " + fragment->Name, path, selection.At);
                        break;
                    }
                    spreading.insert(fragment->Name);
                    Selections(fragment->Selections, parent, path, spreading);
                    spreading.erase(fragment->Name);
                    break;
                }
                case Selection::Kind::InlineFragment:
                    if (selection.TypeCondition.empty() ||
                        FragmentFits(selection.TypeCondition, parent, path, selection.At)) {
                        Selections(selection.Children, parent, path, spreading);
                    }
                    break;
            }
        }
    }

    // Without interfaces and unions a fragment fits only where its condition names the parent type
    // exactly; there is no overlap of types to work out. On false the caller skips the fragment's
    // selections, which would otherwise be checked against the wrong parent.
    bool FragmentFits(const std::string& condition, const TypeDefinition& parent, const std::string& path,
                      Location at) {
        const TypeDefinition* type = _schema.FindType(condition);
        if (!type || type->Type != TypeDefinition::Kind::Object) {
            Fail("UnknownType", "Unknown type " + condition, path, at);
            return false;
        }
        if (condition != parent.Name) {
            Fail("InvalidFragmentType",
                 "Fragment cannot be spread here as objects of type '" + parent.Name + "' can never be of type '" +
                     condition + "'",
                 path, at);
            return false;
        }
        return true;
    }

    void Field(const Selection& selection, const TypeDefinition& parent, const std::string& path,
               std::set<std::string>& spreading) {
        const std::string here = path + selection.Name;
        // An introspection field that schemas do not declare but that may be asked of any object
        // type, so it must be caught before FindField would call it undefined.
        if (selection.Name == "__typename") {
            if (!selection.Children.empty()) {
                Fail("SubSelectionNotAllowed", "Sub selection not allowed on leaf type String of field __typename",
                     here, selection.At);
            }
            return;
        }
        const FieldDefinition* field = _schema.FindField(parent.Name, selection.Name);
        if (!field) {
            Fail("FieldUndefined", "Field '" + selection.Name + "' in type '" + parent.Name + "' is undefined", here,
                 selection.At);
            return;
        }
        for (const Argument& argument : selection.Arguments) {
            const InputValueDefinition* definition = nullptr;
            for (const InputValueDefinition& candidate : field->Arguments) {
                if (candidate.Name == argument.Name) definition = &candidate;
            }
            if (!definition) {
                Fail("UnknownArgument", "Unknown field argument " + argument.Name, here, argument.At);
                continue;
            }
            ValueAt(argument.Content, definition->Type, argument.Name, here);
        }
        // Only a non-null argument without a default must be written. One written as null counts
        // as given here, since ValueAt has refused it already through CoerceInput.
        for (const InputValueDefinition& definition : field->Arguments) {
            if (!definition.Type.NonNull || definition.Default) continue;
            bool given = false;
            for (const Argument& argument : selection.Arguments) given = given || argument.Name == definition.Name;
            if (!given) Fail("MissingFieldArgument", "Missing field argument " + definition.Name, here, selection.At);
        }
        const std::string& typeName = field->Type.NamedType();
        if (_schema.IsLeaf(typeName)) {
            if (!selection.Children.empty()) {
                Fail("SubSelectionNotAllowed",
                     "Sub selection not allowed on leaf type " + typeName + " of field " + selection.Name, here,
                     selection.At);
            }
            return;
        }
        if (selection.Children.empty()) {
            Fail("SubSelectionRequired", "Sub selection required for type " + typeName + " of field " + selection.Name,
                 here, selection.At);
            return;
        }
        // The dereference holds because the GraphQlSchema constructor refuses fields of unknown
        // types; with leaves gone and input objects barred from output, what is left is an object
        // type.
        Selections(selection.Children, *_schema.FindType(typeName), here + "/", spreading);
    }

    // Variables inside the value must be declared and fit where they stand; a value with no
    // variable in it must be of the location's type.
    void ValueAt(const Value& value, const TypeRef& type, const std::string& argument, const std::string& path) {
        if (value.Type == Value::Kind::Variable) {
            // Noted before any check, so a variable of the wrong type is not reported as unused on
            // top.
            _usedVariables.insert(value.Text);
            // A variable that Fits refuses may still pass outside lists when it has a default and
            // the type names agree: $n: Int = 2 may stand at Int!, as the default fills in when no
            // value is sent. A null sent for it is caught later, when Prepare coerces the
            // argument.
            const auto found = _variables.find(value.Text);
            if (found == _variables.end()) {
                Fail("UndefinedVariable", "Undefined variable " + value.Text, path, value.At);
            } else if (!Fits(found->second->Type, type) &&
                       !(found->second->Default && !type.IsList() && found->second->Type.Name == type.Name)) {
                Fail("VariableTypeMismatch",
                     "Variable type '" + found->second->Type.ToString() + "' doesn't match expected type '" +
                         type.ToString() + "'",
                     path, value.At);
            }
            return;
        }
        // Items are taken one by one so that a variable in the list is checked against the item
        // type. A single value at a list type does not come here: 5 at [Int] goes on to
        // CoerceInput, which wraps it.
        if (value.Type == Value::Kind::List && type.IsList()) {
            for (const Value& item : value.Items) ValueAt(item, *type.OfType, argument, path);
            return;
        }
        const TypeDefinition* named = _schema.FindType(type.NamedType());
        if (value.Type == Value::Kind::Object && named && named->Type == TypeDefinition::Kind::InputObject &&
            !type.IsList()) {
            // Input objects are opened here and not left to CoerceInput, so that variables inside
            // are marked and checked and an unknown field is reported at its own place.
            for (const auto& [name, field] : value.Fields) {
                const InputValueDefinition* definition = nullptr;
                for (const InputValueDefinition& candidate : named->InputFields) {
                    if (candidate.Name == name) definition = &candidate;
                }
                if (!definition) {
                    Fail("WrongType",
                         "argument '" + argument + "' contains a field not in '" + named->Name + "': '" + name + "'",
                         path, field.At);
                    continue;
                }
                ValueAt(field, definition->Type, argument, path);
            }
            for (const InputValueDefinition& definition : named->InputFields) {
                if (!definition.Type.NonNull || definition.Default) continue;
                bool given = false;
                for (const auto& field : value.Fields) given = given || field.first == definition.Name;
                if (!given) {
                    Fail("WrongType",
                         "argument '" + argument + "' is missing required fields '[" + definition.Name + "]'", path,
                         value.At);
                }
            }
            return;
        }
        // Once LiteralToJson has run, RED and "RED" are the same JSON string, so the two kinds
        // must be told apart before it: here an enum name where another type is due, below a
        // quoted string where an enum is due.
        if (value.Type == Value::Kind::Enum && named && named->Type != TypeDefinition::Kind::Enum) {
            Fail("WrongType",
                 "argument '" + argument + "' with value 'EnumValue{name='" + value.Text + "'}' is not a valid '" +
                     type.NamedType() + "'",
                 path, value.At);
            return;
        }
        if (value.Type == Value::Kind::String && named && named->Type == TypeDefinition::Kind::Enum) {
            Fail("WrongType",
                 "argument '" + argument + "' with value 'StringValue{value='" + value.Text + "'}' is not a valid '" +
                     type.NamedType() + "'",
                 path, value.At);
            return;
        }
        // No variables are passed, as Walk judges the document alone, before any values are known.
        // The converted JSON is thrown away; only the error counts, and Prepare converts again.
        const Coerced coerced = _validator.CoerceInput(LiteralToJson(value, json::object()), type);
        if (const std::string* error = Error(coerced)) {
            Fail("WrongType", "argument '" + argument + "' is not a valid '" + type.ToString() + "' - " + *error, path,
                 value.At);
        }
    }

    const GraphQlSchema& _schema;
    const GraphQlValidator& _validator;
    const ExecutableDocument& _document;
    const OperationDefinition& _operation;
    std::map<std::string, const VariableDefinition*> _variables;
    std::set<std::string> _usedVariables;
    std::set<std::string> _usedFragments;
    std::vector<GraphQlError> _errors;
    int _depth = 0;
    std::size_t _selected = 0;  // selections visited, fragments expanded
    bool _tooDeep = false;
    bool _tooMany = false;
};

GraphQlError RequestError(std::string message, Location at = {}) {
    GraphQlError error;
    error.Message = std::move(message);
    error.Locations.push_back(at);
    return error;
}

// The root fields in document order, fragments on the root spread in place.
void CollectRoot(const SelectionSet& selections, const ExecutableDocument& document,
                 std::vector<const Selection*>& out) {
    // The order of out becomes the order of the prepared fields. Pointers into the document are
    // stored, so it must stay alive while they are used. There is no cycle or depth check here:
    // Prepare calls this only after Walk has come back without errors.
    for (const Selection& selection : selections) {
        if (selection.Type == Selection::Kind::Field) {
            out.push_back(&selection);
        } else if (selection.Type == Selection::Kind::InlineFragment) {
            CollectRoot(selection.Children, document, out);
        } else {
            for (const FragmentDefinition& fragment : document.Fragments) {
                if (fragment.Name == selection.Name) CollectRoot(fragment.Selections, document, out);
            }
        }
    }
}

}  // namespace

// Checks a value against a type and returns it in that type's form, or the text of the first
// fault. It calls itself for list items and input fields, and each level puts its place in front
// of the inner message: "x" as the second item of a field sizes of type [Int] gives: Field
// 'sizes': At index 1: Expected type 'Int' but was 'String'.
Coerced GraphQlValidator::CoerceInput(const json& value, const TypeRef& type) const {
    // Null is settled first, so the code below does not meet it: a nullable list given null stays
    // null and is not wrapped into [null].
    if (value.is_null()) {
        if (type.NonNull) return "Expected a non-null value for type '" + type.ToString() + "'.";
        return json(nullptr);
    }
    if (type.IsList()) {
        json list = json::array();
        // One value where a list is due becomes a list of one, at each level: 5 for [[Int]] is
        // wrapped into [5], then its item 5, due as [Int], is wrapped again, giving [[5]].
        const json items = value.is_array() ? value : json::array({value});
        for (std::size_t i = 0; i < items.size(); ++i) {
            Coerced item = CoerceInput(items[i], *type.OfType);
            if (const std::string* error = Error(item)) return "At index " + std::to_string(i) + ": " + *error;
            list.push_back(std::get<json>(std::move(item)));
        }
        return list;
    }
    const TypeDefinition* definition = _schema.FindType(type.Name);
    if (!definition) return "Unknown type '" + type.Name + "'.";
    switch (definition->Type) {
        case TypeDefinition::Kind::Scalar: {
            const std::string& name = definition->Name;
            if (name == "Int") {
                constexpr double lowest = std::numeric_limits<std::int32_t>::min();
                constexpr double highest = std::numeric_limits<std::int32_t>::max();
                if (!value.is_number()) return Mismatch("Int", value);
                // Int goes by value, not by JSON type: 3.0 is taken and stored as 3, while 2.5
                // fails the trunc test and 2147483648 the range test. A double holds each 32-bit
                // integer exactly, so the comparison and the cast lose nothing.
                const double number = value.get<double>();
                if (std::trunc(number) != number || number < lowest || number > highest) {
                    return "Expected a 32-bit integer for type 'Int' but was '" + value.dump() + "'.";
                }
                return json(static_cast<std::int32_t>(number));
            }
            if (name == "Float")
                return value.is_number() ? json(value.get<double>()) : Coerced(Mismatch("Float", value));
            if (name == "String") return value.is_string() ? value : Coerced(Mismatch("String", value));
            if (name == "Boolean") return value.is_boolean() ? value : Coerced(Mismatch("Boolean", value));
            if (name == "ID") {
                if (value.is_string()) return value;
                // A whole number becomes its text, 7 to "7", so an ID is a string from here on;
                // 7.0 is a float in JSON and is refused.
                if (value.is_number_integer()) return json(value.dump());
                return Mismatch("ID", value);
            }
            if (name == "AWSJSON") {
                if (!value.is_string()) return Mismatch("AWSJSON", value);
                // The false turns parse exceptions off, and bad text comes back as a discarded
                // value. The text itself is kept as a string, not replaced by what it parses to.
                if (json::parse(value.get<std::string>(), nullptr, false).is_discarded()) {
                    return "Unable to parse '" + value.get<std::string>() + "' as valid JSON.";
                }
                return value;
            }
            if (name == "AWSDateTime") {
                if (!value.is_string() || !IsDateTime(value.get<std::string>())) {
                    return "Unable to parse '" + (value.is_string() ? value.get<std::string>() : value.dump()) +
                           "' as a valid AWSDateTime.";
                }
                return value;
            }
            // A scalar the schema declares under some other name takes any non-null value
            // unchanged.
            return value;
        }
        case TypeDefinition::Kind::Enum: {
            if (value.is_string()) {
                for (const std::string& member : definition->EnumValues) {
                    if (member == value.get<std::string>()) return value;
                }
            }
            return "Invalid input for enum '" + definition->Name + "'. No value found for name '" +
                   (value.is_string() ? value.get<std::string>() : value.dump()) + "'";
        }
        case TypeDefinition::Kind::InputObject: {
            if (!value.is_object()) return Mismatch(definition->Name, value);
            json object = json::object();
            // Unknown keys are refused first; the loop below goes by the declared fields and would
            // drop them without a word.
            for (const auto& [key, member] : value.items()) {
                bool known = false;
                for (const InputValueDefinition& field : definition->InputFields) known = known || field.Name == key;
                if (!known) {
                    return "The variables input contains a field name '" + key +
                           "' that is not defined for input object type '" + definition->Name + "' ";
                }
            }
            for (const InputValueDefinition& field : definition->InputFields) {
                const auto found = value.find(field.Name);
                // Absent and null differ. An absent field takes its default, or stays out of the
                // object if it is nullable without one; a field sent as null skips the default and
                // goes to CoerceInput, which refuses it for a non-null type.
                if (found == value.end()) {
                    if (field.Default) {
                        Coerced fallback = CoerceInput(LiteralToJson(*field.Default, json::object()), field.Type);
                        if (!Error(fallback)) object[field.Name] = std::get<json>(std::move(fallback));
                    } else if (field.Type.NonNull) {
                        return "Field '" + field.Name + "' of required type '" + field.Type.ToString() +
                               "' was not provided.";
                    }
                    continue;
                }
                Coerced member = CoerceInput(*found, field.Type);
                if (const std::string* error = Error(member)) return "Field '" + field.Name + "': " + *error;
                object[field.Name] = std::get<json>(std::move(member));
            }
            return object;
        }
        case TypeDefinition::Kind::Object:
            break;
    }
    return "'" + definition->Name + "' is no input type.";
}

std::variant<PreparedOperation, std::vector<GraphQlError>> GraphQlValidator::Prepare(
    std::string_view query, const json& variables, const std::optional<std::string>& operationName) const {
    auto parsed = GraphQlParser::ParseExecutable(query, _limits);
    if (const auto* syntax = std::get_if<SyntaxError>(&parsed)) {
        return std::vector<GraphQlError>{RequestError("Invalid syntax: " + syntax->Message, syntax->At)};
    }
    // Shared ownership: the result keeps the document alive after Prepare returns. From here on
    // the operation, Walk and the collected fields point into it.
    auto document = std::make_shared<const ExecutableDocument>(std::get<ExecutableDocument>(std::move(parsed)));

    const OperationDefinition* operation = nullptr;
    std::set<std::string> names;
    for (const OperationDefinition& candidate : document->Operations) {
        if (!candidate.Name.empty() && !names.insert(candidate.Name).second) {
            return std::vector<GraphQlError>{RequestError(
                "Validation error of type DuplicateOperationName: There can be only one operation named '" +
                    candidate.Name + "'",
                candidate.At)};
        }
        // Without a requested name the first operation is taken for now; a document with more than
        // one is refused further down. Past those checks operation is not null.
        if (operationName ? candidate.Name == *operationName : true) operation = operation ? operation : &candidate;
    }
    if (document->Operations.empty()) return std::vector<GraphQlError>{RequestError("The document has no operation")};
    if (operationName && !operation) {
        return std::vector<GraphQlError>{RequestError("Unknown operation named '" + *operationName + "'.")};
    }
    if (!operationName && document->Operations.size() > 1) {
        return std::vector<GraphQlError>{
            RequestError("Must provide operation name if query contains multiple operations.")};
    }
    const TypeDefinition* root = _schema.RootType(operation->Kind);
    if (!root)
        return std::vector<GraphQlError>{
            RequestError("Schema is not configured for " + operation->Kind + "s.", operation->At)};

    Walk walk(_schema, *this, *document, *operation);
    walk.Run(*root);
    if (!walk.Errors().empty()) return std::move(walk.Errors());

    // The variables: the given values of the declared types, defaults for the absent ones.
    if (!variables.is_null() && !variables.is_object()) {
        return std::vector<GraphQlError>{RequestError("The variables must be a JSON object.")};
    }
    json coerced = json::object();
    std::vector<GraphQlError> errors;
    for (const VariableDefinition& variable : operation->Variables) {
        // True for a variable sent as null as well, so null does not bring in the default but goes
        // to CoerceInput, to be kept or refused there. With $n: Int = 2, sending null for n gives
        // null; leaving n out gives 2.
        const bool given = variables.is_object() && variables.contains(variable.Name);
        if (!given) {
            if (variable.Default) {
                Coerced fallback = CoerceInput(LiteralToJson(*variable.Default, json::object()), variable.Type);
                if (const std::string* error = Error(fallback)) {
                    errors.push_back(RequestError("Variable '" + variable.Name + "' has an invalid default: " + *error,
                                                  variable.At));
                } else {
                    coerced[variable.Name] = std::get<json>(std::move(fallback));
                }
            } else if (variable.Type.NonNull) {
                errors.push_back(RequestError("Variable '" + variable.Name +
                                                  "' has coerced Null value for NonNull type '" +
                                                  variable.Type.ToString() + "'",
                                              variable.At));
            }
            // An absent nullable variable without a default gets no entry in coerced, and that gap
            // is what absentVariable tests further down.
            continue;
        }
        Coerced value = CoerceInput(variables.at(variable.Name), variable.Type);
        if (const std::string* error = Error(value)) {
            errors.push_back(
                RequestError("Variable '" + variable.Name + "' has an invalid value: " + *error, variable.At));
        } else {
            coerced[variable.Name] = std::get<json>(std::move(value));
        }
    }
    if (!errors.empty()) return errors;

    PreparedOperation prepared;
    prepared.Document = document;
    prepared.Kind = operation->Kind;
    prepared.Name = operation->Name;
    // Points into the schema, as each field's Definition does, so the prepared operation is good
    // only while the schema is.
    prepared.RootType = root;
    std::vector<const Selection*> fields;
    CollectRoot(operation->Selections, *document, fields);
    for (const Selection* selection : fields) {
        RootField field;
        field.ResponseKey = selection->ResponseKey();
        field.Name = selection->Name;
        field.Selections = selection->Children;
        field.At = selection->At;
        field.Definition = _schema.FindField(root->Name, selection->Name);
        // Null only for __typename, which Walk lets through without a schema entry; it gets no
        // arguments.
        if (field.Definition) {
            for (const InputValueDefinition& definition : field.Definition->Arguments) {
                const Argument* given = nullptr;
                for (const Argument& argument : selection->Arguments) {
                    if (argument.Name == definition.Name) given = &argument;
                }
                // An argument whose variable has no value counts as not written and falls back to
                // the argument's own default. With neither, the name stays out of field.Arguments,
                // which keeps absent apart from null.
                const bool absentVariable =
                    given && given->Content.Type == Value::Kind::Variable && !coerced.contains(given->Content.Text);
                if (!given || absentVariable) {
                    if (definition.Default)
                        field.Arguments[definition.Name] = LiteralToJson(*definition.Default, json::object());
                    continue;
                }
                // Coerced anew although Walk checked the literals and the variables are coerced:
                // only here are the two put together. With $n: Int = 2 standing at Int!, a request
                // sending null for n passes both earlier checks and is refused by this one.
                Coerced value = CoerceInput(LiteralToJson(given->Content, coerced), definition.Type);
                if (const std::string* error = Error(value)) {
                    errors.push_back(
                        RequestError("Argument '" + definition.Name + "' has an invalid value: " + *error, given->At));
                } else {
                    field.Arguments[definition.Name] = std::get<json>(std::move(value));
                }
            }
        }
        prepared.Fields.push_back(std::move(field));
    }
    if (!errors.empty()) return errors;
    return prepared;
}

}  // namespace Tools::Standin::GraphQl
