#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Platform/Log/ExceptionInfo.h"
#include "base/utils/MarkerAttributes.h"
#include "base/utils/ReflectionHelper.h"
#include "base/utils/TypeDescription.h"

namespace Base::Utils {

// One type of a catalog, with what its description tells at run time.
class TypeInfo {
public:
    std::type_index Type;
    // The full name, "Game::Offers::VisitCriteria".
    std::string Name;
    // The part of the program it was added for; empty when none was given.
    std::string Module;
    // Abstract classes (interfaces among them) are listed but never found as derived types.
    bool IsAbstract = false;
    // Itself and every class it derives from, as far as the descriptions tell.
    std::vector<std::type_index> AssignableTo;
    // ReflectionHelper::GetAllInstanceFields of the type.
    std::vector<FieldInfo> InstanceFields;
    // The methods it and its bases declare, the type's own first, then its bases' depth first.
    std::vector<MethodInfo> Methods;

    bool IsAssignableTo(std::type_index type) const {
        return std::find(AssignableTo.begin(), AssignableTo.end(), type) != AssignableTo.end();
    }
    template <typename T>
    bool IsAssignableTo() const {
        return IsAssignableTo(std::type_index(typeid(T)));
    }

    // Whether the type or one of its bases declares a method marked with A.
    template <AttributeType A>
    bool HasMethodWithAttribute() const {
        return std::any_of(Methods.begin(), Methods.end(), [](const MethodInfo& m) { return m.HasAttribute<A>(); });
    }

    // A new instance held as As, which the type must be assignable to; null for an abstract
    // type, one that cannot be made without arguments, or an As it does not derive from.
    template <typename As>
    std::shared_ptr<As> Create() const {
        const auto factory = _factories.find(std::type_index(typeid(As)));
        if (factory == _factories.end()) return nullptr;
        // The factory made the pointer as an As: the cast back is exact.
        return std::static_pointer_cast<As>(factory->second());
    }

private:
    friend class TypeCatalog;
    explicit TypeInfo(std::type_index type) : Type(type) {}

    std::unordered_map<std::type_index, std::function<std::shared_ptr<void>()>> _factories;
};

// The types a part of the program works with, so that it can look them up by type and
// list those derived from another (its handlers, its commands), in the order they were
// added. A catalog is an object: whoever needs one builds and owns it, usually once at
// start-up; after that it is only read, from any thread.
class TypeCatalog {
public:
    TypeCatalog() = default;
    TypeCatalog(const TypeCatalog&) = delete;
    TypeCatalog& operator=(const TypeCatalog&) = delete;
    TypeCatalog(TypeCatalog&&) = default;
    TypeCatalog& operator=(TypeCatalog&&) = default;

    // Adds a described type. Adding one twice is a mistake of the program and throws
    // std::logic_error.
    template <DescribedType T>
    TypeCatalog& Add(std::string module = {}) {
        const std::type_index type(typeid(T));
        if (Find(type))
            throw std::logic_error("Type added twice to the catalog: " + Platform::Log::Demangle(typeid(T).name()));
        auto info = std::unique_ptr<TypeInfo>(new TypeInfo(type));
        info->Name = Platform::Log::Demangle(typeid(T).name());
        info->Module = std::move(module);
        info->IsAbstract = std::is_abstract_v<T>;
        info->InstanceFields = ReflectionHelper::GetAllInstanceFields<T>();
        Detail::AppendMethods<T>(info->Methods);
        auto each = [&info]<typename A>(std::type_identity<A>) {
            info->AssignableTo.emplace_back(typeid(A));
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
                info->_factories.emplace(std::type_index(typeid(A)), [] {
                    std::shared_ptr<A> made = std::make_shared<T>();
                    return std::shared_ptr<void>(std::move(made));
                });
            }
        };
        Detail::ForEachSelfAndBase<T>(each);
        _types.push_back(std::move(info));
        return *this;
    }

    // Null for a type that was never added.
    const TypeInfo* Find(std::type_index type) const {
        for (const auto& info : _types) {
            if (info->Type == type) return info.get();
        }
        return nullptr;
    }
    template <typename T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }

    // The concrete types that are T or derive from it, in the order they were added; T
    // itself counts when it is concrete and in the catalog.
    template <typename T>
    std::vector<const TypeInfo*> FindDerivedTypes() const {
        return Where([](const TypeInfo& info) { return info.IsAssignableTo<T>(); });
    }
    // The same among the types added under one module name.
    template <typename T>
    std::vector<const TypeInfo*> FindDerivedTypes(std::string_view module) const {
        return Where([module](const TypeInfo& info) { return info.Module == module && info.IsAssignableTo<T>(); });
    }

    const std::vector<std::unique_ptr<TypeInfo>>& Types() const { return _types; }

private:
    std::vector<const TypeInfo*> Where(const std::function<bool(const TypeInfo&)>& keep) const {
        std::vector<const TypeInfo*> found;
        for (const auto& info : _types) {
            if (!info->IsAbstract && keep(*info)) found.push_back(info.get());
        }
        return found;
    }

    std::vector<std::unique_ptr<TypeInfo>> _types;
};

}  // namespace Base::Utils
