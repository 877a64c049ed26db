/*
 * Exercises gzip compression in its two forms: raw bytes, and text that is carried as Base64.
 * Small wrappers pick the overload by building the matching optional, and the tests compare
 * results with the system tools and with streams built directly through zlib. Bad input is
 * expected to give null plus one logged exception, which a scoped recorder captures. The size cap
 * is tested from both sides, since compression must not write what decompression would refuse.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Platform/Testing/RecordingLogHandler.h"
#include "base/serialization/Base64.h"
#include "base/serialization/CompressionUtils.h"

namespace Base::Serialization {
namespace {

using Platform::Testing::ScopedRecordingLogHandler;

std::optional<std::string> CompressText(const std::string& text) {
    return CompressionUtils::Compress(std::optional<std::string_view>(text));
}

std::optional<std::string> DecompressText(const std::string& text) {
    return CompressionUtils::Decompress(std::optional<std::string_view>(text));
}

std::optional<Bytes> DecompressBytes(const Bytes& bytes) {
    return CompressionUtils::Decompress(std::optional<std::span<const std::uint8_t>>(bytes));
}

// Dereferences the result unchecked, so it is only for input that Compress accepts, at most
// MaxDecompressedBytes long.
Bytes CompressBytes(const Bytes& bytes) {
    return *CompressionUtils::Compress(std::optional<std::span<const std::uint8_t>>(bytes));
}

// Runs the saved text through the system's own base64 and gzip tools.
std::string DecodeWithSystemTools(const std::string& compressedText) {
    char path[] = "/tmp/korvo-compression-XXXXXX";
    const int descriptor = mkstemp(path);
    EXPECT_GE(descriptor, 0);
    close(descriptor);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the command below reads it.
    std::ofstream(path) << compressedText;
    const std::string command = std::string("base64 -d '") + path + "' | gzip -d";
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    for (std::size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, read);
    // The shell reports the status of the last command in a pipe, so this checks gzip's own
    // verdict on the data, its checksum included.
    EXPECT_EQ(pclose(pipe), 0);
    std::remove(path);
    return output;
}

TEST(CompressionUtils, TextRoundTripsAndTheSystemToolsReadTheSavedForm) {
    ScopedRecordingLogHandler log;
    // The 10000-byte text is longer than the 4096-byte pipe buffer, so reading it back also takes
    // the read loop through several rounds.
    for (const std::string& text : {std::string("{\"Coins\":12,\"Name\":\"Zoë 🐉 测试\"}"), std::string(10000, 'a'),
                                    std::string("line\nbreaks\r\n\ttabs")}) {
        const auto compressed = CompressText(text);
        ASSERT_TRUE(compressed);
        const auto bytes = Base64::Decode(*compressed);
        ASSERT_TRUE(bytes);
        ASSERT_GE(bytes->size(), 2u);
        // 1F 8B is the gzip signature; finding it after Base64 decoding shows that the saved text
        // wraps a gzip stream.
        EXPECT_EQ((*bytes)[0], 0x1F);
        EXPECT_EQ((*bytes)[1], 0x8B);
        EXPECT_EQ(DecompressText(*compressed), text);
        EXPECT_EQ(DecodeWithSystemTools(*compressed), text);
    }
    EXPECT_TRUE(log.Exceptions().empty());
}

// Empty and null stay distinct: "" compresses to a header and trailer around no data, while an
// empty optional gives an empty optional in each of the four overloads.
TEST(CompressionUtils, EmptyTextIsAValidEmptyMemberAndNullStaysNull) {
    const auto compressed = CompressText("");
    ASSERT_TRUE(compressed);
    EXPECT_FALSE(compressed->empty());
    EXPECT_EQ(DecompressText(*compressed), "");
    EXPECT_EQ(DecodeWithSystemTools(*compressed), "");

    EXPECT_FALSE(CompressionUtils::Compress(std::optional<std::string_view>()).has_value());
    EXPECT_FALSE(CompressionUtils::Compress(std::optional<std::span<const std::uint8_t>>()).has_value());
    EXPECT_FALSE(CompressionUtils::Decompress(std::optional<std::string_view>()).has_value());
    EXPECT_FALSE(CompressionUtils::Decompress(std::optional<std::span<const std::uint8_t>>()).has_value());
}

Bytes ZlibWrapped(const Bytes& input, int windowBits) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size for the settings just initialised, so the single
    // deflate call with Z_FINISH can complete; the unused tail, avail_out, is then cut off.
    Bytes output(deflateBound(&stream, input.size()));
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    deflate(&stream, Z_FINISH);
    output.resize(output.size() - stream.avail_out);
    deflateEnd(&stream);
    return output;
}

TEST(CompressionUtils, CorruptInputIsNullAndLogged) {
    const Bytes payload(300, 'p');
    Bytes gzip = CompressBytes(payload);
    // A gzip member ends in eight bytes, a four-byte CRC and a four-byte length. Dropping five
    // leaves the compressed data whole and only the trailer cut.
    Bytes truncated(gzip.begin(), gzip.end() - 5);
    Bytes badCrc = gzip;
    // The CRC occupies the bytes from size - 8 to size - 5, so size - 6 hits the checksum and
    // leaves data and length intact.
    badCrc[badCrc.size() - 6] ^= 0xFF;
    Bytes trailingGarbage = gzip;
    trailingGarbage.push_back('x');
    // zlib takes window bits 15 as a stream with the zlib header and -15 as bare deflate data.
    // Both hold the same valid payload, so they must be refused for lacking the gzip wrapper.
    const Bytes zlib = ZlibWrapped(payload, 15);
    ASSERT_EQ(zlib[0], 0x78);
    ASSERT_EQ(zlib[1], 0x9C);
    const Bytes raw = ZlibWrapped(payload, -15);
    const struct {
        const char* Name;
        Bytes Input;
    } cases[] = {{"zlib wrapper", zlib},
                 {"raw deflate", raw},
                 {"truncated", truncated},
                 {"bad checksum", badCrc},
                 {"trailing garbage", trailingGarbage},
                 {"header only", Bytes(gzip.begin(), gzip.begin() + 10)}};
    for (const auto& c : cases) {
        // A fresh recorder for each case keeps the expected count at one instead of adding up over
        // the loop.
        ScopedRecordingLogHandler log;
        EXPECT_FALSE(DecompressBytes(c.Input).has_value()) << c.Name;
        EXPECT_EQ(log.Exceptions().size(), 1u) << c.Name;
    }

    ScopedRecordingLogHandler log;
    EXPECT_FALSE(DecompressText("not base64!").has_value());
    ASSERT_EQ(log.Exceptions().size(), 1u);
    EXPECT_EQ(log.Exceptions()[0].Exception->TypeName, "Base::Serialization::InvalidDataException");
}

TEST(CompressionUtils, ConcatenatedMembersDecodeInOrderAndEmptyInputIsEmpty) {
    Bytes both = CompressBytes(Bytes{'a', 'b'});
    const Bytes second = CompressBytes(Bytes{'c'});
    both.insert(both.end(), second.begin(), second.end());
    EXPECT_EQ(DecompressBytes(both), (Bytes{'a', 'b', 'c'}));
    // Zero bytes of input count as zero members and give an empty result, not null, unlike a
    // member that breaks off.
    EXPECT_EQ(DecompressBytes(Bytes{}), Bytes{});
}

TEST(CompressionUtils, OutputBeyondTheCapIsCorrupt) {
    // The cap is inclusive: exactly 4194304 bytes must still decode.
    const Bytes atCap(CompressionUtils::MaxDecompressedBytes, 0);
    EXPECT_EQ(DecompressBytes(CompressBytes(atCap))->size(), CompressionUtils::MaxDecompressedBytes);

    // Compression refuses more than the cap, so the bomb is two members: the cap, then
    // one byte more.
    Bytes bomb = CompressBytes(atCap);
    // Each member alone is within the cap, so only a count that runs on across members, 4194304 +
    // 1, can catch this input.
    const Bytes oneMore = CompressBytes(Bytes{0});
    bomb.insert(bomb.end(), oneMore.begin(), oneMore.end());
    ASSERT_LT(bomb.size(), 10000u);  // a small input
    ScopedRecordingLogHandler log;
    EXPECT_FALSE(DecompressBytes(bomb).has_value());
    ASSERT_EQ(log.Exceptions().size(), 1u);
    EXPECT_NE(log.Exceptions()[0].Message.find("larger than"), std::string::npos);
}

TEST(CompressionUtils, InputBeyondTheCapIsRefusedSinceItCouldNeverBeReadBack) {
    ScopedRecordingLogHandler log;
    const Bytes tooLarge(CompressionUtils::MaxDecompressedBytes + 1, 'a');
    EXPECT_FALSE(CompressionUtils::Compress(std::optional<std::span<const std::uint8_t>>(tooLarge)).has_value());
    EXPECT_FALSE(CompressText(std::string(CompressionUtils::MaxDecompressedBytes + 1, 'a')).has_value());
    // One entry from the byte overload and one from the text overload, with the same message.
    ASSERT_EQ(log.Exceptions().size(), 2u);
    for (const auto& logged : log.Exceptions()) {
        EXPECT_EQ(logged.Message,
                  "The data to compress is 4194305 bytes, larger than the 4194304 bytes that can be "
                  "decompressed.");
    }
}

TEST(CompressionUtils, MalformedUtf8BecomesReplacementCharacters) {
    // One replacement stands for the longest valid start of a sequence: E2 82 could have
    // continued, so it gives one. ED may not be followed by A0, so ED, A0 and 80 fail separately
    // and give three; C0 can start nothing, so C0 AF gives two.
    const struct {
        std::string Input;
        std::string Expected;
    } cases[] = {
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"\xE2\x82", "\xEF\xBF\xBD"},  // truncated sequence: one replacement
        {"\xE2\x82x", "\xEF\xBF\xBDx"},
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate: each byte
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong
        {"\xF0\x9F\x90\x89", "\xF0\x9F\x90\x89"},
    };
    for (const auto& c : cases) {
        const Bytes input(c.Input.begin(), c.Input.end());
        // Compressing through the byte overload stores the malformed bytes unchanged, so the
        // replacement seen below happens when they are decompressed as text.
        const std::string compressed = Base64::Encode(CompressBytes(input));
        EXPECT_EQ(DecompressText(compressed), c.Expected);
    }
}

}  // namespace
}  // namespace Base::Serialization
