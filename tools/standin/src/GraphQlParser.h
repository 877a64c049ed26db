#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "tools/standin/src/GraphQlAst.h"

namespace Tools::Standin::GraphQl {

// Reads GraphQL texts (the June 2018 edition of the language, as far as GraphQlAst
// goes): comments, commas, block strings and descriptions are understood; interfaces,
// unions, schema extensions and directive definitions are not, and fail as syntax errors.
class GraphQlParser {
public:
    static std::variant<ExecutableDocument, SyntaxError> ParseExecutable(std::string_view text);
    static std::variant<SchemaDocument, SyntaxError> ParseSchema(std::string_view text);
};

}  // namespace Tools::Standin::GraphQl
