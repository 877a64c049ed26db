#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Base::Utils {

// Data attached to enumeration members (a currency's display name, a wire name). An
// enumerator cannot carry data of its own, so each enumeration that carries such data
// declares one table, in its own namespace:
//
//   struct CurrencyDisplayName { std::string Text; };
//   KORVO_ENUM_METADATA(PlatformCurrency,
//       {PlatformCurrency::Point, CurrencyDisplayName{"Points"}},
//       {PlatformCurrency::LumenspireCoin, CurrencyDisplayName{"Coins"}})
//
// An entry holds one metadata object of any type for one member; a member may have
// several entries of different types. The table is built once and never changes; its
// lookups go through a cache keyed by (member value, metadata type) -- the enumeration
// type being the table's own -- which also remembers misses. Safe from any thread.
template <typename E>
class EnumMetadata {
    static_assert(std::is_enum_v<E>);

public:
    struct Entry {
        template <typename M>
        Entry(E member, M metadata)
            : Value(member), Type(typeid(M)), Metadata(std::make_shared<const M>(std::move(metadata))) {}

        E Value;
        std::type_index Type;
        std::shared_ptr<const void> Metadata;
    };

    EnumMetadata(std::initializer_list<Entry> entries) : _entries(entries) {}
    EnumMetadata(const EnumMetadata&) = delete;
    EnumMetadata& operator=(const EnumMetadata&) = delete;

    // The first metadata of type M on the member `value` (the value itself, so a
    // combination of flags that is no declared member finds nothing); null when none.
    template <typename M>
    const M* Find(E value) const {
        const Key key{static_cast<std::int64_t>(value), std::type_index(typeid(M))};
        {
            std::shared_lock lock(_cacheMutex);
            const auto cached = _cache.find(key);
            if (cached != _cache.end()) return static_cast<const M*>(cached->second);
        }
        const void* found = nullptr;
        for (const Entry& entry : _entries) {
            if (entry.Value == value && entry.Type == key.second) {
                found = entry.Metadata.get();
                break;
            }
        }
        std::unique_lock lock(_cacheMutex);
        _cache.emplace(key, found);
        return static_cast<const M*>(found);
    }

    // How many (member, metadata type) lookups are cached, misses included.
    std::size_t CachedCount() const {
        std::shared_lock lock(_cacheMutex);
        return _cache.size();
    }

private:
    using Key = std::pair<std::int64_t, std::type_index>;

    std::vector<Entry> _entries;
    mutable std::shared_mutex _cacheMutex;
    mutable std::map<Key, const void*> _cache;
};

// An enumeration with a KORVO_ENUM_METADATA table (found by argument-dependent lookup).
template <typename E>
concept HasEnumMetadata = std::is_enum_v<E> && requires(E value) {
    { KorvoEnumMetadata(value) } -> std::same_as<const EnumMetadata<E>&>;
};

}  // namespace Base::Utils

// Declares the metadata table of EnumType; use in the enumeration's namespace.
#define KORVO_ENUM_METADATA(EnumType, ...)                                            \
    inline const ::Base::Utils::EnumMetadata<EnumType>& KorvoEnumMetadata(EnumType) { \
        static const ::Base::Utils::EnumMetadata<EnumType> table{__VA_ARGS__};        \
        return table;                                                                 \
    }
