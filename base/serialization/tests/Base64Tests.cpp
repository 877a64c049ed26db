/*
 * Checks Base64 encoding and strict decoding against fixed texts, handing plain text to the
 * encoder as a view of its bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/serialization/Base64.h"

namespace Base::Serialization {
namespace {

// The span borrows the string's storage, so the string must outlive it; the caller keeps `plain`
// in a named variable.
std::span<const std::uint8_t> BytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(Base64, EncodesAndDecodesTheStandardTestVectors) {
    const struct {
        const char* Plain;
        const char* Encoded;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"},
                 {"\xFF\xFE\x3F", "//4/"}};
    for (const auto& c : cases) {
        const std::string plain = c.Plain;
        EXPECT_EQ(Base64::Encode(BytesOf(plain)), c.Encoded);
        const auto decoded = Base64::Decode(c.Encoded);
        ASSERT_TRUE(decoded) << c.Encoded;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), plain);
    }
}

TEST(Base64, DecodingIsStrict) {
    // "Zh==" has valid length and padding, but 'h' is 33 (100001) and its low four bits, which
    // belong to no byte, must be zero as in "Zg==".
    for (const char* text :
         {"Zg=", "Zg", "Zh==", "Zm9=", "Zm9v\n", " Zm9v", "Zm=v", "Z===", "====", "Zm9v-_==", "Zg==Zg==", "Zm8=Zm9v"}) {
        EXPECT_FALSE(Base64::Decode(text).has_value()) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace Base::Serialization
