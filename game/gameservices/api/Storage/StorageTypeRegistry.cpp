#include "game/gameservices/api/Storage/StorageTypeRegistry.h"

#include <algorithm>
#include <utility>

namespace Game::GameServices {

StorageTypeRegistry::StorageTypeRegistry(std::vector<std::string> typeNames) : _typeNames(std::move(typeNames)) {}

const StorageTypeRegistry& StorageTypeRegistry::Fixed() {
    // Written once, read only afterwards.
    static const StorageTypeRegistry registry({"Runtime.Update.RemoteUpdateConfig, Korvo"});
    return registry;
}

bool StorageTypeRegistry::Contains(std::string_view typeName) const {
    return std::find(_typeNames.begin(), _typeNames.end(), typeName) != _typeNames.end();
}

// Walks the document with an explicit stack, so a deeply nested document cannot exhaust
// the thread's own.
std::optional<std::string> StorageTypeRegistry::FindForeignType(const Platform::Json::Document& document) const {
    std::vector<const Platform::Json::Document*> pending{&document};
    while (!pending.empty()) {
        const Platform::Json::Document* value = pending.back();
        pending.pop_back();
        if (value->is_object()) {
            for (auto member = value->begin(); member != value->end(); ++member) {
                if (member.key() == TypeMember) {
                    if (!member->is_string()) return std::string("a \"$type\" that is not a text");
                    const auto& name = member->get_ref<const std::string&>();
                    // The name is outside input: a line shows its start only.
                    if (!Contains(name)) return "the type \"" + name.substr(0, 120) + "\", which is none of ours";
                }
                if (member->is_structured()) pending.push_back(&*member);
            }
        } else if (value->is_array()) {
            for (const auto& item : *value) {
                if (item.is_structured()) pending.push_back(&item);
            }
        }
    }
    return std::nullopt;
}

}  // namespace Game::GameServices
