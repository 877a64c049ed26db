/*
 * Builds the student's display name and looks up and merges the extended attributes. Names may be
 * partly absent, and the last name may be any JSON value, so GetFullName goes through
 * LastNameText. The attributes form an ordered list rather than a map, which makes the first entry
 * with a key the one that counts.
 */
#include "game/platformdata/api/LumenspireStudent.h"

#include "Platform/Json/Scalars.h"

namespace Game::PlatformData {

std::string LumenspireStudent::LastNameText() const {
    if (LastName.is_null()) return {};
    if (LastName.is_string()) return LastName.get<std::string>();
    // A number 7 becomes "7"; objects and arrays are written over several lines with an indent of
    // two.
    return LastName.dump(2);
}

std::string LumenspireStudent::GetFullName() const {
    if (PreferredName && !Platform::Json::IsBlank(*PreferredName)) return *PreferredName;
    // The space is written even when a part is absent: with only the last name Lee the result
    // starts with a space.
    return FirstName.value_or("") + " " + LastNameText();
}

std::optional<std::string> LumenspireStudent::GetAttribute(std::string_view key) const {
    if (!Attributes) return std::nullopt;
    for (const StudentExtendedAttribute& attribute : *Attributes) {
        // An entry without a key never matches, not even an empty key.
        if (attribute.AttributeKey && *attribute.AttributeKey == key) return attribute.AttributeValue;
    }
    return std::nullopt;
}

void LumenspireStudent::UpdateAttributes(const std::optional<std::vector<StudentExtendedAttribute>>& attributes) {
    if (!attributes || attributes->empty()) return;
    if (!Attributes || Attributes->empty()) {
        Attributes = attributes;
        return;
    }
    // Keys are looked up among the attributes held before this call only, so two new
    // attributes of one key in the same input are both appended.
    const std::size_t heldBefore = Attributes->size();
    // New entries wait here until the loop is done, so the held list does not grow while it is
    // being searched.
    std::vector<StudentExtendedAttribute> added;
    for (const StudentExtendedAttribute& incoming : *attributes) {
        bool found = false;
        for (std::size_t i = 0; i < heldBefore; ++i) {
            StudentExtendedAttribute& held = (*Attributes)[i];
            // Two absent keys compare as equal, so an incoming entry without a key replaces the
            // value of a held one without a key.
            if (held.AttributeKey == incoming.AttributeKey) {
                held.AttributeValue = incoming.AttributeValue;
                found = true;
                break;
            }
        }
        if (!found) added.push_back(incoming);
    }
    // Held a=1 with incoming a=2 and b=3 ends as a=2, b=3.
    Attributes->insert(Attributes->end(), added.begin(), added.end());
}

}  // namespace Game::PlatformData
