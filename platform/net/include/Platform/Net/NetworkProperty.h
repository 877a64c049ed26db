#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Net/ByteCodec.h"
#include "Platform/Net/NetworkObject.h"

namespace Platform::Net {

// How one property type is encoded. Write returns false for a value past the capacity
// that cannot be cut (an array, a dictionary); text is cut at a code point instead.
template <typename T>
struct NetworkCodec;

template <>
struct NetworkCodec<std::int32_t> {
    static bool Write(ByteWriter& w, std::int32_t v, int) { return w.I32(v), true; }
    static std::int32_t Read(ByteReader& r) { return r.I32(); }
};
template <>
struct NetworkCodec<std::uint32_t> {
    static bool Write(ByteWriter& w, std::uint32_t v, int) { return w.U32(v), true; }
    static std::uint32_t Read(ByteReader& r) { return r.U32(); }
};
template <>
struct NetworkCodec<std::int64_t> {
    static bool Write(ByteWriter& w, std::int64_t v, int) { return w.I64(v), true; }
    static std::int64_t Read(ByteReader& r) { return r.I64(); }
};
template <>
struct NetworkCodec<float> {
    static bool Write(ByteWriter& w, float v, int) { return w.F32(v), true; }
    static float Read(ByteReader& r) { return r.F32(); }
};
template <>
struct NetworkCodec<bool> {
    static bool Write(ByteWriter& w, bool v, int) { return w.Bool(v), true; }
    static bool Read(ByteReader& r) { return r.Bool(); }
};
template <>
struct NetworkCodec<Engine::Vector2> {
    static bool Write(ByteWriter& w, Engine::Vector2 v, int) { return w.F32(v.x), w.F32(v.y), true; }
    static Engine::Vector2 Read(ByteReader& r) {
        float x = r.F32();
        return {x, r.F32()};
    }
};
template <>
struct NetworkCodec<Engine::Vector3> {
    static bool Write(ByteWriter& w, Engine::Vector3 v, int) { return w.F32(v.x), w.F32(v.y), w.F32(v.z), true; }
    static Engine::Vector3 Read(ByteReader& r) {
        float x = r.F32();
        float y = r.F32();
        return {x, y, r.F32()};
    }
};
template <>
struct NetworkCodec<Engine::Quaternion> {
    static bool Write(ByteWriter& w, Engine::Quaternion q, int) {
        return w.F32(q.x), w.F32(q.y), w.F32(q.z), w.F32(q.w), true;
    }
    static Engine::Quaternion Read(ByteReader& r) {
        float x = r.F32();
        float y = r.F32();
        float z = r.F32();
        return {x, y, z, r.F32()};
    }
};
// Text of at most `capacity` code points: longer text is cut at a code point.
template <>
struct NetworkCodec<std::string> {
    static bool Write(ByteWriter& w, const std::string& v, int capacity) {
        if (capacity > 0) {
            w.Text(TruncateToCodePoints(v, static_cast<std::size_t>(capacity)));
        } else {
            w.Text(v);
        }
        return true;
    }
    static std::string Read(ByteReader& r) { return r.Text(); }
};
// A byte array of at most `capacity` bytes.
template <>
struct NetworkCodec<std::vector<std::uint8_t>> {
    static bool Write(ByteWriter& w, const std::vector<std::uint8_t>& v, int capacity) {
        if (capacity > 0 && v.size() > static_cast<std::size_t>(capacity)) return false;
        w.Bytes(v);
        return true;
    }
    static std::vector<std::uint8_t> Read(ByteReader& r) { return r.Bytes(); }
};
// An array of at most `capacity` items.
template <typename T>
struct NetworkCodec<std::vector<T>> {
    static bool Write(ByteWriter& w, const std::vector<T>& v, int capacity) {
        if (capacity > 0 && v.size() > static_cast<std::size_t>(capacity)) return false;
        w.U32(static_cast<std::uint32_t>(v.size()));
        for (const T& item : v)
            if (!NetworkCodec<T>::Write(w, item, 0)) return false;
        return true;
    }
    static std::vector<T> Read(ByteReader& r) {
        std::uint32_t count = r.U32();
        std::vector<T> result;
        for (std::uint32_t i = 0; i < count && r.Ok(); ++i) result.push_back(NetworkCodec<T>::Read(r));
        return result;
    }
};
// A dictionary of at most `capacity` entries.
template <typename K, typename V>
struct NetworkCodec<std::map<K, V>> {
    static bool Write(ByteWriter& w, const std::map<K, V>& v, int capacity) {
        if (capacity > 0 && v.size() > static_cast<std::size_t>(capacity)) return false;
        w.U32(static_cast<std::uint32_t>(v.size()));
        for (const auto& [key, value] : v) {
            if (!NetworkCodec<K>::Write(w, key, 0) || !NetworkCodec<V>::Write(w, value, 0)) return false;
        }
        return true;
    }
    static std::map<K, V> Read(ByteReader& r) {
        std::uint32_t count = r.U32();
        std::map<K, V> result;
        for (std::uint32_t i = 0; i < count && r.Ok(); ++i) {
            K key = NetworkCodec<K>::Read(r);
            result[std::move(key)] = NetworkCodec<V>::Read(r);
        }
        return result;
    }
};

// A typed view of one declared property of an object.
//   NetworkProperty<int> health(object, "Health");  health.Set(3);  health.Get();
template <typename T>
class NetworkProperty {
public:
    NetworkProperty(NetworkObject& object, std::string_view name)
        : _object(&object), _index(object.PropertyIndex(name)) {
        if (_index < 0) throw std::invalid_argument("No networked property " + std::string(name));
    }

    // Throws InvalidOperationException before the object spawned.
    T Get() const {
        const auto& encoded = _object->ReadEncoded(_index);
        if (encoded.empty()) return T{};
        ByteReader reader(encoded);
        return NetworkCodec<T>::Read(reader);
    }
    // False when refused: no state authority, or past the capacity (both logged).
    bool Set(const T& value) {
        ByteWriter writer;
        if (!NetworkCodec<T>::Write(writer, value, _object->PropertyInfo(_index).Capacity)) {
            _object->RefuseOverCapacity(_index);
            return false;
        }
        // The default value is held as no bytes, so writing it back is no change.
        ByteWriter defaults;
        NetworkCodec<T>::Write(defaults, T{}, 0);
        std::vector<std::uint8_t> encoded =
            writer.Data() == defaults.Data() ? std::vector<std::uint8_t>{} : writer.Take();
        return _object->WriteEncoded(_index, std::move(encoded));
    }

private:
    NetworkObject* _object;
    int _index;
};

}  // namespace Platform::Net
