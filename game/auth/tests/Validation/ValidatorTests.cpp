/*
 * Runs the sign-up and sign-in field validators over tables of accepted and rejected input and
 * compares both the verdict and the exact error text. The text validators share one table runner
 * that works through their common interface; the grade validator takes an index and has its own
 * loop. Further tests call the domain mapping and the static e-mail check directly, to pin down
 * length limits that the tables do not reach.
 */
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/auth/api/Validation/DataExistsValidator.h"
#include "game/auth/api/Validation/EmailValidator.h"
#include "game/auth/api/Validation/IdnaDomain.h"
#include "game/auth/api/Validation/PasswordValidator.h"
#include "game/auth/api/Validation/SignUpGradeValidator.h"

namespace Game::Auth {
namespace {

// These texts are compared whole, asterisk included, so rewording a message in a validator means
// changing it here too.
constexpr const char* Required = "* This field is required";
constexpr const char* BadFormat = "* Invalid email format";

// An absent Input (nullopt) and an empty string are separate cases, though the validators answer
// both with the required-field error.
struct TextCase {
    const char* Name;
    std::optional<std::string> Input;
    std::optional<std::string> Error;  // none: passes
};

// Error is compared as an optional, so a passing row also demands that the result carries no error
// text at all.
void ExpectTable(const IDataValidator<std::optional<std::string>>& validator, std::initializer_list<TextCase> cases) {
    for (const TextCase& c : cases) {
        const DataValidationResult result = validator.Validate(c.Input);
        EXPECT_EQ(result.IsValid, !c.Error.has_value()) << c.Name;
        EXPECT_EQ(result.Error, c.Error) << c.Name;
    }
}

TEST(ValidatorTest, RequiredTextAndPassword) {
    const DataExistsValidator exists;
    const PasswordValidator password;
    // The cast gives both elements one pointer type, without which the type of the braced list
    // could not be deduced. Running the same table for both shows that a password only has to be
    // more than blank: " 1 " passes.
    for (const DataExistsValidator* validator : {&exists, static_cast<const DataExistsValidator*>(&password)}) {
        ExpectTable(*validator, {
                                    {"absent", std::nullopt, Required},
                                    {"empty", "", Required},
                                    {"spaces", "   ", Required},
                                    {"tab and no-break space", "\t\xC2\xA0", Required},
                                    {"one letter", "a", std::nullopt},
                                    {"any password", " 1 ", std::nullopt},
                                });
    }
}

TEST(ValidatorTest, EmailAddresses) {
    // "@b.com" has 6 characters, so 248 letters in front of it make exactly 254, the longest
    // address accepted. The last row adds one more "a" and fails at 255.
    const std::string longLocal(254 - 6, 'a');
    ExpectTable(EmailValidator(), {
                                      {"spaces fail as required", "   ", Required},
                                      {"absent", std::nullopt, Required},
                                      {"shortest that passes", "a@b.c", std::nullopt},
                                      {"ordinary", "Ada.Lovelace+game@Example.co.uk", std::nullopt},
                                      {"domain without a dot", "a@b", BadFormat},
                                      {"international domain",
                                       "kid@b\xC3\xBC"
                                       "cher.example",
                                       std::nullopt},
                                      {"international local part", "j\xC3\xBCrgen@example.com", std::nullopt},
                                      {"space in the local part", "a b@c.d", BadFormat},
                                      {"space in the domain", "a@c d.e", BadFormat},
                                      {"no-break space in the domain",
                                       "a@c\xC2\xA0"
                                       "d.e",
                                       BadFormat},
                                      {"trailing newline", "a@b.c\n", BadFormat},
                                      {"two at signs", "a@b@c.d", BadFormat},
                                      {"no local part", "@b.c", BadFormat},
                                      {"nothing after the at sign", "a@", BadFormat},
                                      {"no at sign", "ab.c", BadFormat},
                                      {"dot first in the domain", "a@.bc", BadFormat},
                                      {"dot last in the domain", "a@bc.", BadFormat},
                                      {"empty label", "a@b..c", BadFormat},
                                      {"disallowed symbol in the domain", "a@\xE2\x98\x83.org", BadFormat},
                                      {"control character in the domain", "a@b\x01.c", BadFormat},
                                      {"NUL in the domain", std::string("a@b.c\0d", 7), BadFormat},
                                      {"malformed UTF-8", "a@b\xC3.c", BadFormat},
                                      {"254 characters", longLocal + "@b.com", std::nullopt},
                                      {"255 characters", longLocal + "a@b.com", BadFormat},
                                  });
}

TEST(ValidatorTest, InternationalDomainsAreJudgedInTheirPunycodeForm) {
    // Only the label with a non-ASCII letter is encoded; "example" stays as it is.
    EXPECT_EQ(IdnaDomain::ToAscii("b\xC3\xBC"
                                  "cher.example"),
              "xn--bcher-kva.example");
    // Capitals, the umlaut included, are folded before encoding, so this label comes out the same
    // as the lower-case one above.
    EXPECT_EQ(IdnaDomain::ToAscii("B\xC3\x9C"
                                  "CHER.de"),
              "xn--bcher-kva.de");
    // The mapping keeps a final dot. Rejecting an address such as "a@bc." is therefore up to the
    // e-mail validator.
    EXPECT_EQ(IdnaDomain::ToAscii("b.c."), "b.c.");
    // Punycode of a long label passes 63 characters: refused, as the mapping says.
    std::string longLabel;
    // Thirty two-byte letters on each side of a hyphen make a label of 61 characters, which is
    // below 63 until it is encoded. The limit must therefore be checked on the encoded form.
    for (int i = 0; i < 30; ++i) longLabel += "\xC3\xBC";
    EXPECT_EQ(IdnaDomain::ToAscii(longLabel + "-" + longLabel + ".de"), std::nullopt);
    EXPECT_FALSE(EmailValidator::IsValidEmail("a@" + longLabel + "-" + longLabel + ".de"));
}

// std::regex cannot bound the time of a match and recurses per character, so a long text
// must fail at once instead of being worked through.
TEST(ValidatorTest, AHugeTextFailsWithoutWorkingThroughIt) {
    const std::string huge = std::string(1'000'000, 'a') + "@" + std::string(1'000'000, 'b') + ".c";
    EXPECT_FALSE(EmailValidator::IsValidEmail(huge));
    EmailValidatorOptions roomy;
    // With the default options the length limit already rejects this text. Raising the limit to
    // the exact length lets it past that check, so the domain rules have to reject it.
    roomy.MaxLength = huge.size();
    EXPECT_FALSE(EmailValidator::IsValidEmail(huge, roomy)) << "a 1 000 000-letter label is still no domain";
}

// The validator judges a position in Grades, not a grade's value: with three grades, 0 to 2 pass,
// and 3 fails although one grade has the value "3". The rows -1 and 3 sit just outside the two
// ends.
TEST(ValidatorTest, GradeMustBeOneOfTheConfigured) {
    auto config = std::make_shared<Game::Auth::SignUpConfig>();
    config->Grades = {{"First", "1"}, {"Second", "2"}, {"Third", "3"}};
    const SignUpGradeValidator validator(config);
    const struct {
        int Index;
        bool Valid;
    } cases[] = {{-1, false}, {0, true}, {2, true}, {3, false}};
    for (const auto& c : cases) {
        const DataValidationResult result = validator.Validate(c.Index);
        EXPECT_EQ(result.IsValid, c.Valid) << c.Index;
        EXPECT_EQ(result.Error,
                  c.Valid ? std::nullopt : std::optional<std::string>("* Select an option from the available ones."))
            << c.Index;
    }
}

}  // namespace
}  // namespace Game::Auth
