/*
 * Covers the two layers under a stored value: Base64 text, which must round-trip exactly and
 * refuse malformed input, and sealing, which ties a value to both its key and its name.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Base64Text.h"
#include "SealedValue.h"
#include "SecretKey.h"

namespace Platform::SecureStore {
namespace {

TEST(Base64TextTest, RoundTripsTheStandardVectors) {
    // RFC 4648, section 10.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xff", 2), "AP8="},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(Base64Text::Encode(bytes), text);
        EXPECT_EQ(Base64Text::Decode(text), bytes) << text;
    }
}

TEST(Base64TextTest, RefusesWhatIsNotWholeGroups) {
    // Among these are lengths that are no multiple of four, such as the three characters of "Zg=",
    // characters outside the alphabet, and padding before the last group, as in "Zg==Zg==".
    for (const char* text : {"Zg=", "Zm9", "Zm9v!A==", "Z===", "Zg==Zg==", "=Zg=", "Zm 9v"}) {
        EXPECT_EQ(Base64Text::Decode(text), std::nullopt) << text;
    }
}

TEST(SealedValueTest, OpensOnlyWithItsKeyAndName) {
    SecretKey key, other;
    ASSERT_TRUE(SecretKey::Generate(key));
    ASSERT_TRUE(SecretKey::Generate(other));
    std::string error;
    const auto first = SealedValue::Seal(key, "secret", "Password", error);
    const auto second = SealedValue::Seal(key, "secret", "Password", error);
    ASSERT_TRUE(first && second) << error;
    EXPECT_NE(*first, *second) << "every seal takes a fresh nonce";
    // The 6 is the length of "secret": sealing adds the nonce and the tag but does not pad the
    // value.
    EXPECT_EQ(first->size(), SealedValue::NonceSize + 6 + SealedValue::TagSize);
    EXPECT_EQ(first->find("secret"), std::string::npos);

    EXPECT_EQ(SealedValue::Open(key, *first, "Password", error), "secret");
    EXPECT_EQ(SealedValue::Open(other, *first, "Password", error), std::nullopt);
    // The key is right here, so the name alone causes the refusal.
    EXPECT_EQ(SealedValue::Open(key, *first, "Email", error), std::nullopt);
    EXPECT_EQ(SealedValue::Open(key, first->substr(0, 20), "Password", error), std::nullopt);
    EXPECT_EQ(error, "cut short");
}

}  // namespace
}  // namespace Platform::SecureStore
