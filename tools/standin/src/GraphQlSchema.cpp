/*
 * Turns schema text into a checked, indexed set of types and answers lookups on it. Load reads a
 * file and hands its text to FromText, which parses it and passes the tree to the constructor,
 * where the checking is done; a fault at any of these stages ends in a std::runtime_error and no
 * schema object. The constructor fills the name index before it checks references, so a type may
 * name one defined further down. The lookups go through that index and return pointers into the
 * schema's own document, good only while the schema lives.
 */
#include "tools/standin/src/GraphQlSchema.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <variant>

#include "tools/standin/src/GraphQlParser.h"

namespace Tools::Standin::GraphQl {

namespace {

TypeDefinition BuiltInScalar(const char* name) {
    TypeDefinition type;
    type.Type = TypeDefinition::Kind::Scalar;
    type.Name = name;
    return type;
}

}  // namespace

GraphQlSchema GraphQlSchema::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot read the GraphQL schema " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    try {
        // Syntax errors and the constructor's faults both come back through here and gain the file
        // name; the failure to open is thrown before the try, as it names the file already.
        return FromText(text.str());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

GraphQlSchema GraphQlSchema::FromText(std::string_view text) {
    auto parsed = GraphQlParser::ParseSchema(text);
    if (const auto* error = std::get_if<SyntaxError>(&parsed)) {
        throw std::runtime_error(std::to_string(error->At.Line) + ":" + std::to_string(error->At.Column) + ": " +
                                 error->Message);
    }
    return GraphQlSchema(std::get<SchemaDocument>(std::move(parsed)));
}

GraphQlSchema::GraphQlSchema(SchemaDocument document) : _document(std::move(document)) {
    // Added before the index is built, so they are found like any other type. A schema that
    // declares one of them itself, say 'scalar ID', fails below as defined twice.
    for (const char* name : {"Int", "Float", "String", "Boolean", "ID"}) _document.Types.push_back(BuiltInScalar(name));
    for (std::size_t i = 0; i < _document.Types.size(); ++i) {
        // The index keeps positions, not pointers, so it stays right when the schema is copied or
        // moved. No type may be added after this loop.
        if (!_types.emplace(_document.Types[i].Name, i).second) {
            throw std::runtime_error("The type '" + _document.Types[i].Name + "' is defined twice");
        }
    }
    // NamedType strips list and non-null wrappers, so [Item!]! is checked as Item. Scalars and
    // enums pass both ways; an object type is refused as an input, an input object as an output.
    const auto requireType = [this](const TypeRef& type, const std::string& where, bool input) {
        const TypeDefinition* named = FindType(type.NamedType());
        if (!named) throw std::runtime_error(where + " names the unknown type '" + type.NamedType() + "'");
        const bool isInput = named->Type != TypeDefinition::Kind::Object;
        const bool isOutput = named->Type != TypeDefinition::Kind::InputObject;
        if (input ? !isInput : !isOutput) {
            throw std::runtime_error(where + " cannot be of type '" + type.NamedType() + "'");
        }
    };
    for (const TypeDefinition& type : _document.Types) {
        std::set<std::string> names;
        for (const FieldDefinition& field : type.Fields) {
            if (!names.insert(field.Name).second)
                throw std::runtime_error(type.Name + "." + field.Name + " is defined twice");
            requireType(field.Type, type.Name + "." + field.Name, false);
            for (const InputValueDefinition& argument : field.Arguments) {
                requireType(argument.Type, type.Name + "." + field.Name + "(" + argument.Name + ")", true);
            }
        }
        for (const InputValueDefinition& field : type.InputFields) {
            if (!names.insert(field.Name).second)
                throw std::runtime_error(type.Name + "." + field.Name + " is defined twice");
            requireType(field.Type, type.Name + "." + field.Name, true);
        }
    }
    for (const std::string* root : {&_document.QueryType, &_document.MutationType, &_document.SubscriptionType}) {
        const TypeDefinition* type = FindType(*root);
        // A missing mutation or subscription type is allowed and makes RootType return nullptr;
        // only the query type must exist, which is checked after the loop.
        if (type && type->Type != TypeDefinition::Kind::Object)
            throw std::runtime_error("The root type '" + *root + "' is no object type");
    }
    if (!FindType(_document.QueryType))
        throw std::runtime_error("The schema has no query type '" + _document.QueryType + "'");
}

const TypeDefinition* GraphQlSchema::FindType(const std::string& name) const {
    const auto found = _types.find(name);
    return found == _types.end() ? nullptr : &_document.Types[found->second];
}

const FieldDefinition* GraphQlSchema::FindField(const std::string& typeName, const std::string& fieldName) const {
    const TypeDefinition* type = FindType(typeName);
    if (!type) return nullptr;
    for (const FieldDefinition& field : type->Fields) {
        if (field.Name == fieldName) return &field;
    }
    return nullptr;
}

const TypeDefinition* GraphQlSchema::RootType(const std::string& operationKind) const {
    if (operationKind == "query") return FindType(_document.QueryType);
    if (operationKind == "mutation") return FindType(_document.MutationType);
    if (operationKind == "subscription") return FindType(_document.SubscriptionType);
    return nullptr;
}

bool GraphQlSchema::IsLeaf(const std::string& typeName) const {
    const TypeDefinition* type = FindType(typeName);
    return type && (type->Type == TypeDefinition::Kind::Scalar || type->Type == TypeDefinition::Kind::Enum);
}

}  // namespace Tools::Standin::GraphQl
