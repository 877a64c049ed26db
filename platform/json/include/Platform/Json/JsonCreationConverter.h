#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "Platform/Json/Document.h"
#include "Platform/Log/ExceptionInfo.h"

namespace Platform::Json {

template <typename T>
class JsonCreationConverter;

// What a creation converter chooses for one JSON object: an empty instance of a concrete
// type derived from T (or T itself), and how that type fills itself from the object.
// Empty (false) when no type could be chosen.
template <typename T>
class JsonCreation {
public:
    JsonCreation() = default;

    template <typename Concrete>
    requires std::derived_from<Concrete, T> && std::default_initializable<Concrete>
    static JsonCreation Of() {
        JsonCreation creation;
        creation._instance = std::make_unique<Concrete>();
        creation._fill = [](const Document& json, T& instance) { json.get_to(static_cast<Concrete&>(instance)); };
        return creation;
    }

    explicit operator bool() const { return _instance != nullptr; }

private:
    friend class JsonCreationConverter<T>;

    std::unique_ptr<T> _instance;
    void (*_fill)(const Document&, T&) = nullptr;
};

// Reads a polymorphic record whose concrete type the JSON object itself tells (a
// discriminator member, the members present): Create looks at the whole object and
// chooses the type, then the instance fills itself from the object with its own
// conversion, so the members' conversions (enumerations, vectors, nested records) apply.
// Anything that goes wrong on the way -- the value is no object, Create chooses nothing or
// throws, the filling throws -- reads as no value (null), without a log: an element of a
// list that cannot be read becomes a null entry and the other elements are kept. Create
// logs its own failures when they deserve one.
//
// Opt in by declaring, in T's namespace next to T, the lookup function
//   const Platform::Json::JsonCreationConverter<T>& KorvoJsonCreationConverter(const T*);
// and defining it where the converter and the concrete types are complete:
//   const Platform::Json::JsonCreationConverter<T>& KorvoJsonCreationConverter(const T*) {
//       static const CriteriaJsonConverter converter;
//       return converter;
//   }
// std::shared_ptr<T> and std::unique_ptr<T> then read through it (Nullable.h); a pointer
// to a type derived from T does not (the converter is for exactly T). Records read this
// way are never written: writing one throws std::logic_error. One converter serves any
// number of reads, from any thread.
template <typename T>
class JsonCreationConverter {
public:
    virtual ~JsonCreationConverter() = default;

    std::unique_ptr<T> ReadJson(const Document& json) const noexcept {
        try {
            if (!json.is_object()) return nullptr;
            JsonCreation<T> creation = Create(json);
            if (!creation) return nullptr;
            creation._fill(json, *creation._instance);
            return std::move(creation._instance);
        } catch (...) {
            return nullptr;
        }
    }

    [[noreturn]] void WriteJson(Document&, const T&) const {
        throw std::logic_error("Writing " + Log::Demangle(typeid(T).name()) +
                               " through its creation converter is not implemented: it is only read");
    }

protected:
    // The instance to fill, chosen from the loaded object; empty when the object names no
    // type this converter knows. May throw: that reads as no value too.
    virtual JsonCreation<T> Create(const Document& jObject) const = 0;
};

// T reads through a creation converter of its own (not only one of a base class's).
template <typename T>
concept CreationConverted = requires(const T* pointer) {
    { KorvoJsonCreationConverter(pointer) } -> std::same_as<const JsonCreationConverter<T>&>;
};

}  // namespace Platform::Json
