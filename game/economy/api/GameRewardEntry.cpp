/*
 * Checks, prints and converts reward entries to and from JSON. Writing uses numbers for the enums,
 * while reading accepts numbers or member names. Reading fills a copy and assigns it at the end,
 * so a throw leaves the caller's entry unchanged. Parsing does not run IsValidData: an Amount of 0
 * can be read and still be invalid.
 */
#include "game/economy/api/GameRewardEntry.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <limits>

#include "Platform/Json/JsonError.h"
#include "game/economy/api/GameCurrencyMemberName.h"

namespace Game::Economy {

namespace {

// Used for printing and for matching names on input, so both share one spelling. A value without a
// member becomes its number, such as "5".
std::string KindName(GameItemKind kind) {
    switch (kind) {
        case GameItemKind::Currency:
            return "Currency";
        case GameItemKind::Item:
            return "Item";
    }
    return std::to_string(static_cast<int>(kind));
}

// A member given as its number or its name; names compare as the serializer's enum
// reader does, ignoring case.
template <typename E>
E ReadEnum(const Platform::Json::Document& value, const char* property, std::initializer_list<E> members,
           std::string (*name)(E)) {
    // A number is cast directly, without being matched against the member list.
    if (value.is_number_integer()) return static_cast<E>(value.get<int>());
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        for (const E member : members) {
            const std::string memberName = name(member);
            // The size check comes first because std::equal reads as many characters from
            // memberName as text has. "petfood" matches "PetFood"; "pet food" does not.
            if (memberName.size() == text.size() &&
                std::equal(text.begin(), text.end(), memberName.begin(), [](char a, char b) {
                    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                })) {
                return member;
            }
        }
        throw Platform::Json::JsonError(std::string("GameRewardEntry.") + property + ": no member named '" + text +
                                        "'");
    }
    throw Platform::Json::JsonError(std::string("GameRewardEntry.") + property + " is neither a number nor a name");
}

}  // namespace

bool GameRewardEntry::IsValidData() const {
    // Valid amounts run from 1 to 2147483647, so a valid one also fits a signed 32-bit integer.
    if (Amount == 0 || Amount > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) return false;
    if (Type == GameItemKind::Item) {
        if (!ItemId) return false;
        // One character that is not whitespace is enough: " a" passes, while an empty or blank id
        // fails.
        for (const char c : *ItemId) {
            if (!std::isspace(static_cast<unsigned char>(c))) return true;
        }
        return false;
    }
    return true;
}

std::string GameRewardEntry::ToString() const {
    return "Type: " + KindName(Type) + ", CurrencyType: " + GetMemberName(CurrencyType) +
           ", Amount: " + std::to_string(Amount) + ", ItemId: " + ItemId.value_or("");
}

void to_json(Platform::Json::Document& json, const GameRewardEntry& entry) {
    json = Platform::Json::Document::object();
    json["Type"] = static_cast<int>(entry.Type);
    json["CurrencyType"] = static_cast<int>(entry.CurrencyType);
    json["Amount"] = entry.Amount;
    // A missing id is written as an explicit null, which from_json reads back as no id.
    json["ItemId"] = entry.ItemId ? Platform::Json::Document(*entry.ItemId) : Platform::Json::Document(nullptr);
}

void from_json(const Platform::Json::Document& json, GameRewardEntry& entry) {
    if (!json.is_object()) throw Platform::Json::JsonError("GameRewardEntry is no object");
    // Starts from the caller's values, so absent properties keep them; for Type, CurrencyType and
    // Amount a null does the same.
    GameRewardEntry read = entry;
    if (const auto type = json.find("Type"); type != json.end() && !type->is_null()) {
        read.Type = ReadEnum(*type, "Type", {GameItemKind::Currency, GameItemKind::Item}, &KindName);
    }
    if (const auto currency = json.find("CurrencyType"); currency != json.end() && !currency->is_null()) {
        read.CurrencyType =
            ReadEnum(*currency, "CurrencyType",
                     {GameCurrencyType::Coin, GameCurrencyType::PetFood, GameCurrencyType::Diamond}, &GetMemberName);
    }
    if (const auto amount = json.find("Amount"); amount != json.end() && !amount->is_null()) {
        // A negative or oversized number is refused, never wrapped into some other amount.
        if (!amount->is_number_unsigned() || amount->get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max()) {
            throw Platform::Json::JsonError("GameRewardEntry.Amount is no amount from 0 to 4294967295: " +
                                            amount->dump());
        }
        read.Amount = static_cast<std::uint32_t>(amount->get<std::uint64_t>());
    }
    if (const auto item = json.find("ItemId"); item != json.end()) {
        // Here null has a meaning of its own: it clears an id the entry already had, whereas an
        // absent property keeps it.
        if (item->is_null()) {
            read.ItemId.reset();
        } else if (item->is_string()) {
            read.ItemId = item->get<std::string>();
        } else {
            throw Platform::Json::JsonError("GameRewardEntry.ItemId is no text");
        }
    }
    entry = std::move(read);
}

}  // namespace Game::Economy
