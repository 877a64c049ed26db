#pragma once

#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "base/utils/MarkerAttributes.h"
#include "base/utils/TypeDescription.h"

namespace Base::Utils {

namespace Detail {

template <typename T>
using DescriptionOf = decltype(T::KorvoDescribe());
template <typename T>
using DescribedAncestor = typename DescriptionOf<T>::Type;

template <typename Description, typename F>
constexpr void ForEachBase(F&& f) {
    [&]<typename... Bases>(BaseTypes<Bases...>) {
        (f(std::type_identity<Bases>{}), ...);
    }(typename Description::BaseList{});
}

template <typename T, typename F>
void ForEachOwnField(F&& f) {
    if constexpr (DescribedType<T>) {
        std::apply([&](const auto&... field) { (f(field), ...); }, T::KorvoDescribe().FieldDescriptions);
    }
}

template <typename Field>
FieldInfo ToFieldInfo(const Field& field) {
    return {field.Name, std::type_index(typeid(typename Field::ClassType)),
            std::type_index(typeid(typename Field::FieldType)), field.Access, field.AttributeTypes()};
}

// The fields reflection reports for one class: its own, then those it inherits and may
// see (every non-private field of its bases, nearest first).
template <typename T>
void AppendInherited(std::vector<FieldInfo>& out) {
    if constexpr (DescribedType<T>) {
        ForEachBase<DescriptionOf<T>>([&]<typename B>(std::type_identity<B>) {
            ForEachOwnField<B>([&](const auto& field) {
                if (field.Access != MemberAccess::Private) out.push_back(ToFieldInfo(field));
            });
            AppendInherited<B>(out);
        });
    }
}

template <typename T>
void AppendLevels(std::vector<FieldInfo>& out) {
    if constexpr (DescribedType<T>) {
        ForEachOwnField<T>([&](const auto& field) { out.push_back(ToFieldInfo(field)); });
        AppendInherited<T>(out);
        ForEachBase<DescriptionOf<T>>([&]<typename B>(std::type_identity<B>) { AppendLevels<B>(out); });
    }
}

template <typename T, typename A>
constexpr bool HasMethodWith() {
    if constexpr (DescribedType<T>) {
        using Methods = typename DescriptionOf<T>::MethodList;
        constexpr bool own = []<typename... M>(std::type_identity<std::tuple<M...>>) {
            return (M::template HasAttribute<A> || ...);
        }(std::type_identity<Methods>{});
        if constexpr (own) return true;
        else {
            return []<typename... Bases>(BaseTypes<Bases...>) {
                return (HasMethodWith<Bases, A>() || ...);
            }(typename DescriptionOf<T>::BaseList{});
        }
    } else {
        return false;
    }
}

template <typename T>
void AppendMethods(std::vector<MethodInfo>& out) {
    if constexpr (DescribedType<T>) {
        std::apply(
            [&](const auto&... method) {
                (out.push_back(MethodInfo{method.Name, std::type_index(typeid(T)), method.IsStatic, method.Access,
                                          method.AttributeTypes()}),
                 ...);
            },
            T::KorvoDescribe().MethodDescriptions);
        ForEachBase<DescriptionOf<T>>([&]<typename B>(std::type_identity<B>) { AppendMethods<B>(out); });
    }
}

// f(std::type_identity<A>) for T itself and every class T derives from as far as the
// descriptions tell (a base that is not described still counts, its own bases are unknown).
template <typename T, typename F>
void ForEachSelfAndBase(F& f) {
    f(std::type_identity<T>{});
    if constexpr (DescribedType<T>) {
        ForEachBase<DescriptionOf<T>>([&]<typename B>(std::type_identity<B>) { ForEachSelfAndBase<B>(f); });
    }
}

template <typename A, typename T, typename Object, typename Visitor>
void VisitFieldsWith(const Object& object, Visitor& visitor) {
    if constexpr (DescribedType<T>) {
        ForEachOwnField<T>([&]<typename Field>(const Field& field) {
            if constexpr (Field::template HasAttribute<A>) visitor(field.Name, object.*(field.Pointer));
        });
        ForEachBase<DescriptionOf<T>>(
            [&]<typename B>(std::type_identity<B>) { VisitFieldsWith<A, B>(object, visitor); });
    }
}

}  // namespace Detail

// Questions about types, answered at compile time from their descriptions
// (TypeDescription.h); a TypeCatalog answers them for types known only at run time, and
// lists the types derived from another. Safe from any thread.
class ReflectionHelper {
public:
    // Whether T or one of its bases (depth first, in the order each lists them) declares a
    // method, instance or static, of any access, marked with A. A must be an attribute.
    template <typename T, AttributeType A>
    static constexpr bool HasMethodWithAttribute() {
        if constexpr (InheritsDescription<T>) return Detail::HasMethodWith<Detail::DescribedAncestor<T>, A>();
        else return Detail::HasMethodWith<T, A>();
    }

    // For T and then each base in turn (depth first): the fields that class reports, that
    // is its own and every non-private one it inherits. An inherited non-private field is
    // therefore listed once for every level that sees it.
    template <typename T>
    static std::vector<FieldInfo> GetAllInstanceFields() {
        std::vector<FieldInfo> fields;
        if constexpr (InheritsDescription<T>) {
            // T's own level: none of its own is known, its ancestor's visible ones are.
            using Ancestor = Detail::DescribedAncestor<T>;
            Detail::ForEachOwnField<Ancestor>([&](const auto& field) {
                if (field.Access != MemberAccess::Private) fields.push_back(Detail::ToFieldInfo(field));
            });
            Detail::AppendInherited<Ancestor>(fields);
            Detail::AppendLevels<Ancestor>(fields);
        } else {
            Detail::AppendLevels<T>(fields);
        }
        return fields;
    }

    // visitor(name, value) for each field of the object marked with A: T's own, then its
    // bases', each field once, in description order.
    template <AttributeType A, typename T, typename Visitor>
    requires DescribedType<T> || InheritsDescription<T>
    static void ForEachFieldWithAttribute(const T& object, Visitor&& visitor) {
        if constexpr (InheritsDescription<T>) Detail::VisitFieldsWith<A, Detail::DescribedAncestor<T>>(object, visitor);
        else Detail::VisitFieldsWith<A, T>(object, visitor);
    }
};

}  // namespace Base::Utils
