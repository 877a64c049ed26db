#pragma once

#include <algorithm>
#include <concepts>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "base/utils/MarkerAttributes.h"

namespace Base::Utils {

// What reflection knows of a type: it is told, once, where the type is defined. A type
// describes itself with a static member function, which may name its private members:
//
//   class AvatarRecord : public RecordBase {
//   public:
//       std::optional<std::string> SkinColor;
//       bool IsFirstTimeUser = false;
//
//       static constexpr auto KorvoDescribe() {
//           using namespace Base::Utils;
//           return DescribeType<AvatarRecord, RecordBase>(
//               DescribeField<TrackableMemberAttribute>("SkinColor", &AvatarRecord::SkinColor),
//               DescribeField("IsFirstTimeUser", &AvatarRecord::IsFirstTimeUser),
//               DescribeMethod<SomeAttribute>("OnShown", &AvatarRecord::OnShown, MemberAccess::Private));
//       }
//   };
//
// The template arguments after the type are its base classes (each described or not;
// a base that is not described has nothing to tell). Only instance data members are
// fields; a method is any member function, instance or static, named for the marks it
// carries. The description is a constant: nothing is registered at run time.

enum class MemberAccess { Public, Protected, Private };

template <typename Class, typename Field, AttributeType... Attributes>
struct FieldDescription {
    using ClassType = Class;
    using FieldType = Field;
    template <typename A>
    static constexpr bool HasAttribute = (std::same_as<A, Attributes> || ...);

    std::string_view Name;
    Field Class::*Pointer;
    MemberAccess Access;

    static std::vector<std::type_index> AttributeTypes() { return {std::type_index(typeid(Attributes))...}; }
};

template <AttributeType... Attributes>
struct MethodDescription {
    template <typename A>
    static constexpr bool HasAttribute = (std::same_as<A, Attributes> || ...);

    std::string_view Name;
    bool IsStatic;
    MemberAccess Access;

    static std::vector<std::type_index> AttributeTypes() { return {std::type_index(typeid(Attributes))...}; }
};

template <typename T, typename BaseList, typename FieldTuple, typename MethodTuple>
struct TypeDescription;

template <typename... Bases>
struct BaseTypes {};

template <typename T, typename... Bases, typename... Fields, typename... Methods>
struct TypeDescription<T, BaseTypes<Bases...>, std::tuple<Fields...>, std::tuple<Methods...>> {
    using Type = T;
    using BaseList = BaseTypes<Bases...>;
    using FieldList = std::tuple<Fields...>;
    using MethodList = std::tuple<Methods...>;

    FieldList FieldDescriptions;
    MethodList MethodDescriptions;
};

namespace Detail {

template <typename M>
struct IsFieldDescription : std::false_type {};
template <typename Class, typename Field, typename... Attributes>
struct IsFieldDescription<FieldDescription<Class, Field, Attributes...>> : std::true_type {};

template <typename M>
struct IsMethodDescription : std::false_type {};
template <typename... Attributes>
struct IsMethodDescription<MethodDescription<Attributes...>> : std::true_type {};

template <template <typename> class Keep, typename M>
constexpr auto KeepIf(const M& member) {
    if constexpr (Keep<M>::value) return std::tuple<M>(member);
    else return std::tuple<>();
}

}  // namespace Detail

// A data member's type (a pointer to a member function names no field).
template <typename F>
concept DataMemberType = !std::is_function_v<F>;

// A pointer to a member function or to a static one.
template <typename M>
concept StaticMethodPointer = std::is_function_v<std::remove_pointer_t<M>> && std::is_pointer_v<M>;
template <typename M>
concept MethodPointer = std::is_member_function_pointer_v<M> || StaticMethodPointer<M>;

template <typename M>
concept MemberDescription = Detail::IsFieldDescription<M>::value || Detail::IsMethodDescription<M>::value;

// A data member of Class; the pointer both checks the member exists and reads it.
template <AttributeType... Attributes, typename Class, DataMemberType Field>
constexpr FieldDescription<Class, Field, Attributes...> DescribeField(std::string_view name, Field Class::*pointer,
                                                                      MemberAccess access = MemberAccess::Public) {
    return {name, pointer, access};
}

// A member function (instance) or a static one; the pointer only checks it exists (cast
// it to pick one of several overloads).
template <AttributeType... Attributes, MethodPointer Method>
constexpr MethodDescription<Attributes...> DescribeMethod(std::string_view name, Method,
                                                          MemberAccess access = MemberAccess::Public) {
    return {name, !std::is_member_function_pointer_v<Method>, access};
}

template <typename T, typename... Bases, MemberDescription... Members>
constexpr auto DescribeType(Members... members) {
    static_assert((std::derived_from<T, Bases> && ...), "each base listed is a public base of the type");
    auto fields = std::tuple_cat(Detail::KeepIf<Detail::IsFieldDescription>(members)...);
    auto methods = std::tuple_cat(Detail::KeepIf<Detail::IsMethodDescription>(members)...);
    return TypeDescription<T, BaseTypes<Bases...>, decltype(fields), decltype(methods)>{fields, methods};
}

// A type with a description of its own: T::KorvoDescribe() describes T itself, not only a
// base class that T inherits the function from.
template <typename T>
concept DescribedType = requires {
    T::KorvoDescribe();
    requires std::same_as<typename decltype(T::KorvoDescribe())::Type, T>;
};

// A type without a description of its own that inherits one from a base: reflection
// knows nothing that the type itself declares, and everything its described ancestor
// does.
template <typename T>
concept InheritsDescription = !DescribedType<T> && requires {
    T::KorvoDescribe();
    requires std::derived_from<T, typename decltype(T::KorvoDescribe())::Type>;
};

// What a run-time lookup reports of a field or a method (ReflectionHelper, TypeCatalog).
struct FieldInfo {
    std::string_view Name;
    std::type_index DeclaringType;
    std::type_index FieldType;
    MemberAccess Access;
    std::vector<std::type_index> Attributes;

    bool HasAttribute(std::type_index attribute) const {
        return std::find(Attributes.begin(), Attributes.end(), attribute) != Attributes.end();
    }
    template <AttributeType A>
    bool HasAttribute() const {
        return HasAttribute(std::type_index(typeid(A)));
    }
};

struct MethodInfo {
    std::string_view Name;
    std::type_index DeclaringType;
    bool IsStatic;
    MemberAccess Access;
    std::vector<std::type_index> Attributes;

    bool HasAttribute(std::type_index attribute) const {
        return std::find(Attributes.begin(), Attributes.end(), attribute) != Attributes.end();
    }
    template <AttributeType A>
    bool HasAttribute() const {
        return HasAttribute(std::type_index(typeid(A)));
    }
};

}  // namespace Base::Utils
