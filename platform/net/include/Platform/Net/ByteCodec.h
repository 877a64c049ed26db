/*
 * Packs values into one flat byte buffer and reads them back. No field names or type marks are
 * written, so a reader must ask for the same types in the same order as the writer put them. The
 * reader moves a single offset through the buffer, and its first failed read sticks: the rest of
 * the buffer is skipped and later reads give zeros or empty values.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Net {

// Little-endian encoding of the layer's messages and values.
class ByteWriter {
public:
    void U8(std::uint8_t value) { _bytes.push_back(value); }
    void U16(std::uint16_t value) { Raw(&value, 2); }
    void U32(std::uint32_t value) { Raw(&value, 4); }
    void I32(std::int32_t value) { Raw(&value, 4); }
    void I64(std::int64_t value) { Raw(&value, 8); }
    void F32(float value) { Raw(&value, 4); }
    void Bool(bool value) { U8(value ? 1 : 0); }
    // Length-prefixed (32 bits) bytes; text is written as its UTF-8 bytes.
    void Bytes(std::span<const std::uint8_t> bytes) {
        // The count goes first so the reader knows where the bytes stop: three bytes take seven in
        // the buffer.
        U32(static_cast<std::uint32_t>(bytes.size()));
        _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
    }
    void Text(std::string_view text) {
        U32(static_cast<std::uint32_t>(text.size()));
        _bytes.insert(_bytes.end(), text.begin(), text.end());
    }
    // Writes no length, so the reading side must know the extent itself or take everything left
    // with Rest.
    void Append(std::span<const std::uint8_t> bytes) { _bytes.insert(_bytes.end(), bytes.begin(), bytes.end()); }

    const std::vector<std::uint8_t>& Data() const { return _bytes; }
    // Moves the buffer out to the caller, leaving the writer empty.
    std::vector<std::uint8_t> Take() { return std::move(_bytes); }
    std::size_t Size() const { return _bytes.size(); }

private:
    // Copies the value as it lies in memory, so the byte order written is the host's.
    void Raw(const void* value, std::size_t size) {
        const auto* bytes = static_cast<const std::uint8_t*>(value);
        _bytes.insert(_bytes.end(), bytes, bytes + size);
    }
    std::vector<std::uint8_t> _bytes;
};

// Reads what ByteWriter wrote. Outside input: a read past the end (a length that lies)
// marks the reader failed and yields zeros, so a caller checks Ok() once at the end.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    std::uint8_t U8() {
        std::uint8_t value = 0;
        Raw(&value, 1);
        return value;
    }
    std::uint16_t U16() {
        std::uint16_t value = 0;
        Raw(&value, 2);
        return value;
    }
    std::uint32_t U32() {
        std::uint32_t value = 0;
        Raw(&value, 4);
        return value;
    }
    std::int32_t I32() {
        std::int32_t value = 0;
        Raw(&value, 4);
        return value;
    }
    std::int64_t I64() {
        std::int64_t value = 0;
        Raw(&value, 8);
        return value;
    }
    float F32() {
        float value = 0;
        Raw(&value, 4);
        return value;
    }
    bool Bool() { return U8() != 0; }
    std::vector<std::uint8_t> Bytes() {
        std::uint32_t size = U32();
        // Checked before the vector is built, so a claimed size of 1000 with 10 bytes left
        // allocates nothing.
        if (!_ok || size > Remaining()) return Fail<std::vector<std::uint8_t>>();
        std::vector<std::uint8_t> result(_bytes.begin() + static_cast<std::ptrdiff_t>(_offset),
                                         _bytes.begin() + static_cast<std::ptrdiff_t>(_offset + size));
        _offset += size;
        return result;
    }
    // Text must be valid UTF-8; anything else fails the reader.
    std::string Text() {
        std::uint32_t size = U32();
        if (!_ok || size > Remaining()) return Fail<std::string>();
        std::string result(reinterpret_cast<const char*>(_bytes.data()) + _offset, size);
        _offset += size;
        if (!IsValidUtf8(result)) return Fail<std::string>();
        return result;
    }
    // The span points into the reader's input, not a copy, so it is valid only as long as that
    // input.
    std::span<const std::uint8_t> Rest() {
        auto rest = _bytes.subspan(_offset);
        _offset = _bytes.size();
        return rest;
    }

    bool Ok() const { return _ok; }
    // Also true after a failed read, which jumps to the end, so check Ok() as well.
    bool AtEnd() const { return _offset == _bytes.size(); }
    std::size_t Remaining() const { return _bytes.size() - _offset; }
    void MarkFailed() { _ok = false; }

    static bool IsValidUtf8(std::string_view text);

private:
    template <typename T>
    T Fail() {
        _ok = false;
        _offset = _bytes.size();
        return T{};
    }
    void Raw(void* value, std::size_t size) {
        // Comparing with what remains, rather than adding to the offset, cannot overflow.
        if (!_ok || size > Remaining()) {
            Fail<int>();
            return;
        }
        // A U32 after a U8 starts at offset 1, so the value may be unaligned and has to be copied
        // bytewise.
        std::memcpy(value, _bytes.data() + _offset, size);
        _offset += size;
    }

    // Not owned: the caller keeps the bytes alive while reading.
    std::span<const std::uint8_t> _bytes;
    std::size_t _offset = 0;
    bool _ok = true;
};

// Text cut to at most `capacity` code points, never inside one.
std::string TruncateToCodePoints(std::string_view text, std::size_t capacity);
std::size_t CountCodePoints(std::string_view text);

}  // namespace Platform::Net
