#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "tools/standin/src/GraphQlAst.h"

namespace Tools::Standin::GraphQl {

// How much of a document is read at all. The parser and every walk over its tree recurse
// once per level of nesting, so a document nested some ten thousand levels deep would
// overflow the stack: it is refused with a syntax error instead.
struct GraphQlLimits {
    // Selection sets, inline fragments, list and object values and list types each count
    // as a level (through fragment spreads too, when the validator walks them). The
    // game's deepest operation, the learning stack, nests under twenty.
    int MaxDepth = 64;
    // Refused before it is read. The game's longest document is under two kilobytes.
    std::size_t MaxDocumentBytes = 64 * 1024;
    // The selections a validated operation may expand to, every fragment spread counted
    // where it stands, so that fragments spreading each other twice over cannot blow a
    // short document up into an endless walk. The game's largest has some sixty.
    std::size_t MaxSelections = 10000;
};

// Reads GraphQL texts (the June 2018 edition of the language, as far as GraphQlAst
// goes): comments, commas, block strings and descriptions are understood; interfaces,
// unions, schema extensions and directive definitions are not, and fail as syntax errors.
class GraphQlParser {
public:
    static std::variant<ExecutableDocument, SyntaxError> ParseExecutable(std::string_view text,
                                                                         const GraphQlLimits& limits = {});
    static std::variant<SchemaDocument, SyntaxError> ParseSchema(std::string_view text,
                                                                 const GraphQlLimits& limits = {});
};

}  // namespace Tools::Standin::GraphQl
