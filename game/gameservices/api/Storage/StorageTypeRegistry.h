#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Json/Document.h"

namespace Game::GameServices {

// The type names a JSON document read from storage may carry in "$type" members: ours,
// a fixed list. Storage is outside input, so a document that names any other type is
// refused as a whole; nothing is ever created from a name it chooses.
class StorageTypeRegistry {
public:
    static constexpr const char* TypeMember = "$type";

    explicit StorageTypeRegistry(std::vector<std::string> typeNames);
    // The program's registry: the types that the game's downloads hold.
    static const StorageTypeRegistry& Fixed();

    bool Contains(std::string_view typeName) const;
    // Why the document is refused: the first "$type" member, at any depth, that is not a
    // text naming a registered type; none when every one is ours.
    std::optional<std::string> FindForeignType(const Platform::Json::Document& document) const;

private:
    std::vector<std::string> _typeNames;
};

}  // namespace Game::GameServices
