#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The parsed form of GraphQL texts: executable documents (the operations a client sends)
// and schema definitions (the platform's SDL). Only what the learning platform's API uses:
// object, input, enum and scalar types, fragments, variables, aliases and directives.
namespace Tools::Standin::GraphQl {

struct Location {
    int Line = 1;
    int Column = 1;
};

// A type reference: a named type, or a list of one (OfType), each possibly non-null.
struct TypeRef {
    std::string Name;  // empty for a list
    std::shared_ptr<TypeRef> OfType;
    bool NonNull = false;

    bool IsList() const { return OfType != nullptr; }
    // "[ID!]!"
    std::string ToString() const;
    // The named type at the bottom of the lists.
    const std::string& NamedType() const { return IsList() ? OfType->NamedType() : Name; }
};

struct Value {
    enum class Kind { Variable, Int, Float, String, Boolean, Null, Enum, List, Object };
    Kind Type = Kind::Null;
    std::string Text;  // the variable's name, the number's digits, the string, true/false, the enum value
    std::vector<Value> Items;
    std::vector<std::pair<std::string, Value>> Fields;
    Location At;
};

struct Argument {
    std::string Name;
    Value Content;
    Location At;
};

struct Selection;
using SelectionSet = std::vector<Selection>;

struct Selection {
    enum class Kind { Field, FragmentSpread, InlineFragment };
    Kind Type = Kind::Field;
    std::string Alias;  // empty: the field's name
    std::string Name;   // the field, or the spread fragment
    std::vector<Argument> Arguments;
    std::string TypeCondition;  // inline fragments; may be empty
    SelectionSet Children;
    Location At;

    const std::string& ResponseKey() const { return Alias.empty() ? Name : Alias; }
};

struct VariableDefinition {
    std::string Name;
    TypeRef Type;
    std::optional<Value> Default;
    Location At;
};

struct OperationDefinition {
    std::string Kind = "query";  // "query", "mutation" or "subscription"
    std::string Name;            // empty for an anonymous operation
    std::vector<VariableDefinition> Variables;
    SelectionSet Selections;
    Location At;
};

struct FragmentDefinition {
    std::string Name;
    std::string TypeCondition;
    SelectionSet Selections;
    Location At;
};

struct ExecutableDocument {
    std::vector<OperationDefinition> Operations;
    std::vector<FragmentDefinition> Fragments;
};

struct InputValueDefinition {
    std::string Name;
    TypeRef Type;
    std::optional<Value> Default;
};

struct FieldDefinition {
    std::string Name;
    std::vector<InputValueDefinition> Arguments;
    TypeRef Type;
    std::vector<std::string> Directives;  // names only: "aws_api_key", ...

    bool HasDirective(const std::string& name) const;
};

struct TypeDefinition {
    enum class Kind { Scalar, Object, InputObject, Enum };
    Kind Type = Kind::Object;
    std::string Name;
    std::vector<FieldDefinition> Fields;            // objects
    std::vector<InputValueDefinition> InputFields;  // input objects
    std::vector<std::string> EnumValues;            // enumerations
};

struct SchemaDocument {
    std::vector<TypeDefinition> Types;
    std::string QueryType = "Query";
    std::string MutationType = "Mutation";
    std::string SubscriptionType = "Subscription";
};

// A text that is not GraphQL: the message and where the parser stopped.
struct SyntaxError {
    std::string Message;
    Location At;
};

}  // namespace Tools::Standin::GraphQl
