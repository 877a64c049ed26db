#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/serialization/Bytes.h"

namespace Base::Serialization {

// GZip (one RFC 1952 member, zlib's default level and header) of bytes, and of text as
// Base64 of GZip of its UTF-8 bytes. Every failure is logged as an exception and gives no
// value; nothing throws. Pure, any thread.
class CompressionUtils {
public:
    // Decompression reads what other players send (avatar data) and what the cloud save
    // hands back; a few kilobytes of GZip can inflate to gigabytes, so a stream that
    // decodes to more than this is treated as corrupt. Saved records and peer payloads
    // are far smaller (a peer payload is at most 500 bytes compressed). Compression
    // refuses larger input for the same reason: what it made could never be read back.
    static constexpr std::size_t MaxDecompressedBytes = 4 * 1024 * 1024;

    // No value (and a logged std::length_error) for input of more than MaxDecompressedBytes.
    static std::optional<std::string> Compress(std::optional<std::string_view> data);
    static std::optional<Bytes> Compress(std::optional<std::span<const std::uint8_t>> array);

    // Throws std::length_error naming `what` when `size` bytes could not be read back.
    static void RequireDecompressible(std::size_t size, std::string_view what);

    // Base64, GZip, then UTF-8 (malformed sequences become U+FFFD).
    static std::optional<std::string> Decompress(std::optional<std::string_view> data);
    // Only the GZip wrapper is accepted: zlib-wrapped and raw deflate input is corrupt.
    static std::optional<Bytes> Decompress(std::optional<std::span<const std::uint8_t>> buffer);
};

}  // namespace Base::Serialization
