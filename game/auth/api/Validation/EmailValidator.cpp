#include "game/auth/api/Validation/EmailValidator.h"

#include <cstdint>

#include "base/utils/StringUtils.h"
#include "game/auth/api/Validation/IdnaDomain.h"

namespace Game::Auth {

namespace {

// White space as the address rule means it: ASCII blanks and controls \t to \r, and the
// Unicode separators and spaces.
bool IsWhiteSpace(std::uint32_t codePoint) {
    return codePoint == ' ' || (codePoint >= '\t' && codePoint <= '\r') || codePoint == 0x85 || codePoint == 0xA0 ||
           codePoint == 0x1680 || (codePoint >= 0x2000 && codePoint <= 0x200A) || codePoint == 0x2028 ||
           codePoint == 0x2029 || codePoint == 0x202F || codePoint == 0x205F || codePoint == 0x3000;
}

// Reads one UTF-8 sequence at text[index]; false for a malformed one.
bool NextCodePoint(std::string_view text, std::size_t& index, std::uint32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[index]);
    std::size_t length = 1;
    if (lead < 0x80) {
        codePoint = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        codePoint = lead & 0x1Fu;
        length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        codePoint = lead & 0x0Fu;
        length = 3;
    } else if ((lead & 0xF8) == 0xF0) {
        codePoint = lead & 0x07u;
        length = 4;
    } else {
        return false;
    }
    if (index + length > text.size()) return false;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[index + i]);
        if ((next & 0xC0) != 0x80) return false;
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    index += length;
    return true;
}

// Text that is well-formed UTF-8 and holds no white space, no at sign and no NUL.
bool IsPlainPart(std::string_view text) {
    for (std::size_t index = 0; index < text.size();) {
        std::uint32_t codePoint = 0;
        if (!NextCodePoint(text, index, codePoint)) return false;
        if (codePoint == '@' || codePoint == 0 || IsWhiteSpace(codePoint)) return false;
    }
    return true;
}

}  // namespace

DataValidationResult EmailValidator::Validate(const std::optional<std::string>& input) const {
    DataValidationResult exists = DataExistsValidator::Validate(input);
    if (!exists.IsValid) return exists;
    if (!IsValidEmail(*input, _options)) return DataValidationResult::Invalid(std::string(InvalidFormatError));
    return DataValidationResult::Valid();
}

// The rule: the text after the first at sign is the domain, turned into its ASCII form;
// then the whole must be a local part, an at sign and a domain, neither with an at sign
// or white space, the domain with a dot that has something on both sides.
bool EmailValidator::IsValidEmail(std::string_view email, const EmailValidatorOptions& options) {
    if (Base::Utils::StringUtils::IsNullOrWhiteSpace(email)) return false;
    if (email.size() > options.MaxLength) return false;
    const std::size_t at = email.find('@');
    if (at == std::string_view::npos || at == 0) return false;
    const std::string_view local = email.substr(0, at);
    const std::string_view domain = email.substr(at + 1);
    // A second at sign or white space in either part can never pass; the domain is not
    // handed to the IDNA mapping then.
    if (domain.empty() || !IsPlainPart(local) || !IsPlainPart(domain)) return false;

    const std::optional<std::string> asciiDomain = IdnaDomain::ToAscii(domain);
    if (!asciiDomain || local.size() + 1 + asciiDomain->size() > options.MaxLength) return false;
    if (!IsPlainPart(*asciiDomain)) return false;
    // "[^@\s]+\.[^@\s]+": a dot neither first nor last.
    const std::string_view ascii = *asciiDomain;
    if (ascii.size() < 3) return false;
    return ascii.substr(1, ascii.size() - 2).find('.') != std::string_view::npos;
}

}  // namespace Game::Auth
