/*
 * Compresses bytes to GZip and text to Base64 of GZip, and reverses both. The text form of
 * Compress wraps the byte form, while the text form of Decompress runs Base64 decoding, inflating
 * and UTF-8 repair in turn. The internal helpers report failure by throwing; the public Compress
 * and Decompress catch that, log it and return no value. Each call works on its own zlib stream,
 * so calls share no state here.
 */
#include "base/serialization/CompressionUtils.h"

#include <zlib.h>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "Platform/Log/Debug.h"
#include "base/serialization/Base64.h"
#include "base/serialization/InvalidDataException.h"

namespace Base::Serialization {

namespace {

// deflateInit2/inflateInit2 window bits: 15 plus 16 selects the gzip wrapper only.
constexpr int GzipWindowBits = 15 + 16;
// deflateInit2 wants the memory level spelled out; 8 is the value zlib uses by default.
constexpr int DefaultMemoryLevel = 8;
// Output grows by at most this much per inflate round, so memory follows what the data really
// decodes to.
constexpr std::size_t OutputChunk = 16 * 1024;

// A view of the caller's characters, not a copy; the text must outlive it.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

Bytes GzipCompress(std::span<const std::uint8_t> input) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, DefaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("GZip compressor could not start");
    }
    // deflateBound gives the worst-case size for this stream's settings, so it must follow
    // deflateInit2. With that much room a single deflate call with Z_FINISH can complete the
    // member.
    Bytes output(deflateBound(&stream, static_cast<uLong>(input.size())));
    stream.next_in = const_cast<Bytef*>(input.data());
    // The narrowing loses nothing, because Compress has already limited the input to
    // MaxDecompressedBytes.
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    const int result = deflate(&stream, Z_FINISH);
    const std::size_t written = output.size() - stream.avail_out;
    deflateEnd(&stream);
    // Any result but Z_STREAM_END means the member is incomplete. The stream has been released by
    // now, so throwing does not leak it.
    if (result != Z_STREAM_END) throw std::runtime_error("GZip compression failed: " + std::to_string(result));
    output.resize(written);
    return output;
}

// Inflates gzip members until the input ends; concatenated members decode one after the
// other, as gzip -d does. Trailing bytes that are no member, a truncated member or more
// than MaxDecompressedBytes of output are corrupt data.
Bytes GzipDecompress(std::span<const std::uint8_t> input) {
    Bytes output;
    // Empty input decodes to empty output; in the loop it would count as a truncated stream.
    if (input.empty()) return output;
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) throw std::runtime_error("GZip decompressor could not start");
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    try {
        while (true) {
            // The buffer may grow one byte past the limit. That byte tells output of exactly
            // 4194304 bytes, which is accepted, from longer output: after 256 full chunks the room
            // is 1, and filling it proves the data too large. The count runs over all members
            // together.
            if (output.size() >= CompressionUtils::MaxDecompressedBytes + 1) {
                throw InvalidDataException("The decompressed data is larger than " +
                                           std::to_string(CompressionUtils::MaxDecompressedBytes) + " bytes.");
            }
            const std::size_t offset = output.size();
            const std::size_t room = std::min(OutputChunk, CompressionUtils::MaxDecompressedBytes + 1 - offset);
            output.resize(offset + room);
            // Set anew each round, since the resize above may have moved the buffer.
            stream.next_out = output.data() + offset;
            stream.avail_out = static_cast<uInt>(room);
            const int result = inflate(&stream, Z_NO_FLUSH);
            // Cuts off the room inflate left unused, so the size is again the count of decoded
            // bytes and the next offset.
            output.resize(output.size() - stream.avail_out);
            if (result == Z_STREAM_END) {
                if (stream.avail_in == 0) break;
                // Prepares for the next member; the reset keeps the window bits and the position
                // in the input, and output is appended.
                if (inflateReset(&stream) != Z_OK) throw InvalidDataException("The GZip stream cannot continue.");
                continue;
            }
            if (result == Z_OK) continue;
            // Every round offers output room, so no progress means the input ran out.
            if (result == Z_BUF_ERROR) throw InvalidDataException("The GZip stream ended unexpectedly.");
            throw InvalidDataException(std::string("The GZip data is corrupt: ") +
                                       (stream.msg ? stream.msg : std::to_string(result)));
        }
    } catch (...) {
        // Releases zlib's state for every exception, including a failed allocation in resize,
        // before passing it on.
        inflateEnd(&stream);
        throw;
    }
    inflateEnd(&stream);
    // A stream that ends exactly on the extra byte leaves the loop by break and is caught only
    // here.
    if (output.size() > CompressionUtils::MaxDecompressedBytes) {
        throw InvalidDataException("The decompressed data is larger than " +
                                   std::to_string(CompressionUtils::MaxDecompressedBytes) + " bytes.");
    }
    return output;
}

// UTF-8 decoding in which each maximal malformed subpart becomes one U+FFFD, so the text
// is always valid UTF-8 for the JSON reader.
std::string DecodeUtf8(const Bytes& bytes) {
    std::string text;
    text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t lead = bytes[i];
        if (lead < 0x80) {
            text.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        // Stays 0 for bytes that cannot start a sequence: 0x80 to 0xC1 and 0xF5 to 0xFF.
        std::size_t needed = 0;
        // The range for the second byte only. Some leads narrow it to exclude overlong forms
        // (0xE0, 0xF0), surrogates (0xED) and values above U+10FFFF (0xF4).
        std::uint8_t low = 0x80;
        std::uint8_t high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            needed = 1;
        } else if (lead == 0xE0) {
            needed = 2;
            low = 0xA0;
        } else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
            needed = 2;
        } else if (lead == 0xED) {
            needed = 2;
            high = 0x9F;
        } else if (lead == 0xF0) {
            needed = 3;
            low = 0x90;
        } else if (lead >= 0xF1 && lead <= 0xF3) {
            needed = 3;
        } else if (lead == 0xF4) {
            needed = 3;
            high = 0x8F;
        }
        std::size_t next = i + 1;
        bool complete = needed > 0;
        for (std::size_t k = 0; k < needed; ++k, ++next) {
            // The offending byte is not consumed; it is examined again as a possible lead.
            if (next >= bytes.size() || bytes[next] < low || bytes[next] > high) {
                complete = false;
                break;
            }
            // From the third byte on, the full continuation range applies.
            low = 0x80;
            high = 0xBF;
        }
        if (complete) {
            text.append(reinterpret_cast<const char*>(bytes.data() + i), next - i);
        } else {
            // E2 82 41 gives one U+FFFD for E2 82 and then "A". ED A0 80 gives three, as A0 is
            // refused after ED and neither A0 nor 80 can start a sequence.
            text.append("\xEF\xBF\xBD");
            if (next == i) ++next;
        }
        i = next;
    }
    return text;
}

}  // namespace

std::optional<std::string> CompressionUtils::Compress(std::optional<std::string_view> data) {
    if (!data) return std::nullopt;
    // The explicit optional of a span selects the byte overload, which checks the size and logs
    // any failure.
    const auto compressed = Compress(std::optional<std::span<const std::uint8_t>>(AsBytes(*data)));
    if (!compressed) return std::nullopt;
    return Base64::Encode(*compressed);
}

void CompressionUtils::RequireDecompressible(std::size_t size, std::string_view what) {
    if (size <= MaxDecompressedBytes) return;
    throw std::length_error(std::string(what) + " is " + std::to_string(size) + " bytes, larger than the " +
                            std::to_string(MaxDecompressedBytes) + " bytes that can be decompressed.");
}

std::optional<Bytes> CompressionUtils::Compress(std::optional<std::span<const std::uint8_t>> array) {
    if (!array) return std::nullopt;
    try {
        // Inside the try block, so the length_error is logged and becomes no value.
        RequireDecompressible(array->size(), "The data to compress");
        return GzipCompress(*array);
    } catch (...) {
        Platform::Log::Debug::LogException(std::current_exception());
        return std::nullopt;
    }
}

std::optional<std::string> CompressionUtils::Decompress(std::optional<std::string_view> data) {
    if (!data) return std::nullopt;
    try {
        // Empty text passes every step and returns an empty string, which differs from no value.
        const auto bytes = Base64::Decode(*data);
        if (!bytes) throw InvalidDataException("The input is not a valid Base64 text.");
        return DecodeUtf8(GzipDecompress(*bytes));
    } catch (...) {
        Platform::Log::Debug::LogException(std::current_exception());
        return std::nullopt;
    }
}

std::optional<Bytes> CompressionUtils::Decompress(std::optional<std::span<const std::uint8_t>> buffer) {
    if (!buffer) return std::nullopt;
    try {
        return GzipDecompress(*buffer);
    } catch (...) {
        Platform::Log::Debug::LogException(std::current_exception());
        return std::nullopt;
    }
}

}  // namespace Base::Serialization
