#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "tools/standin/src/GraphQlAst.h"

namespace Tools::Standin::GraphQl {

// A checked schema: every type a field, an argument or an input field names exists, each
// name is defined once, the root types are objects. The built-in scalars (Int, Float,
// String, Boolean, ID) are always there.
class GraphQlSchema {
public:
    // Throws std::runtime_error naming the file, the line and the column, or the fault.
    static GraphQlSchema Load(const std::filesystem::path& file);
    static GraphQlSchema FromText(std::string_view text);

    const TypeDefinition* FindType(const std::string& name) const;
    const FieldDefinition* FindField(const std::string& typeName, const std::string& fieldName) const;
    // The object type of "query", "mutation" or "subscription"; nullptr when the schema
    // has none.
    const TypeDefinition* RootType(const std::string& operationKind) const;
    // Scalars and enumerations: the types that take no selection.
    bool IsLeaf(const std::string& typeName) const;

private:
    explicit GraphQlSchema(SchemaDocument document);

    SchemaDocument _document;
    std::map<std::string, std::size_t, std::less<>> _types;
};

}  // namespace Tools::Standin::GraphQl
