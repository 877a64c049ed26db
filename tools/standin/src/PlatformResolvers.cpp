#include "tools/standin/src/PlatformResolvers.h"

#include <cctype>
#include <cmath>
#include <cstdint>

namespace Tools::Standin {

using GraphQl::FieldFailure;
using nlohmann::json;

namespace {

std::optional<std::string> OptionalText(const json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return std::nullopt;
    return found->get<std::string>();
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "K" is 0, "1" to "12" their number; other grades have no rank.
std::optional<int> GradeRank(const std::string& grade) {
    if (grade == "K" || grade == "Kindergarten") return 0;
    if (grade.empty() || grade.size() > 2) return std::nullopt;
    for (const char c : grade) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    return std::stoi(grade);
}

bool GradeWithin(const std::string& grade, const json& item) {
    const auto rank = GradeRank(grade);
    const auto low = OptionalText(item, "minGrade");
    const auto high = OptionalText(item, "maxGrade");
    if (!rank) return (!low || *low == grade) && (!high || *high == grade);
    const auto lowRank = low ? GradeRank(*low) : std::optional<int>(0);
    const auto highRank = high ? GradeRank(*high) : std::optional<int>(99);
    return lowRank && highRank && *lowRank <= *rank && *rank <= *highRank;
}

// An empty referral name is no referral.
std::optional<std::string> Referral(const json& input) {
    auto name = OptionalText(input, "referredByUsername");
    if (name && name->empty()) return std::nullopt;
    return name;
}

// The user pool's least password length.
constexpr std::size_t MinPasswordLength = 8;

FieldFailure NotFound(const std::string& what) { return FieldFailure(what + " not found", "NotFound"); }

}  // namespace

PlatformResolvers::PlatformResolvers(PlatformStore& store, const json& fixture)
    : _store(store),
      _questions(store, fixture),
      _apiKey(fixture.value("ApiKey", std::string())),
      _learningAppName(fixture.value("LearningAppName", std::string("Lumenspire"))) {
    for (const json& word : fixture.value("InappropriateWords", json::array()))
        _inappropriateWords.push_back(Lower(word.get<std::string>()));
}

bool PlatformResolvers::IsInappropriate(const std::string& text) const {
    const std::string lower = Lower(text);
    for (const std::string& word : _inappropriateWords) {
        if (lower.find(word) != std::string::npos) return true;
    }
    return false;
}

json PlatformResolvers::PostMessage(const std::string& studentId, const std::optional<std::string>& learningAppName,
                                    const std::string& messageType, const std::string& payload) {
    return _store.AddMessage(studentId, learningAppName.value_or(_learningAppName), messageType, payload);
}

json PlatformResolvers::Resolve(const GraphQl::RootField& field, const PlatformCaller& caller,
                                std::vector<json>& posted) {
    const json& arguments = field.Arguments;
    const json input = arguments.value("input", json::object());
    const std::string& name = field.Name;

    json question;
    if (_questions.TryResolve(field, caller, question)) return question;
    if (name == "getLumenspireStudent") return _store.Student(input.at("platformStudentId").get<std::string>());
    if (name == "getStudentFriendList") {
        const std::string studentId = arguments.at("studentId").get<std::string>();
        if (_store.Student(studentId).is_null()) return nullptr;
        const auto limit = arguments.contains("limit") && !arguments["limit"].is_null()
                               ? std::optional<std::int64_t>(arguments["limit"].get<std::int64_t>())
                               : std::nullopt;
        return _store.FriendList(studentId, limit);
    }
    if (name == "getLumenspireStack") return Stack(input);
    if (name == "getStoreItems") return StoreItems(arguments);
    if (name == "checkUsernameAvailability") {
        const std::string username = input.at("username").get<std::string>();
        return {{"isAvailable", !_store.UsernameTaken(input.at("platformSchoolId").get<std::string>(), username)},
                {"isAppropriate", !IsInappropriate(username)}};
    }
    if (name == "getUserDetails") return _store.User(arguments.at("userId").get<std::string>());
    if (name == "getLearningAppMessages") {
        std::optional<std::vector<std::string>> types;
        if (input.contains("messageTypes") && !input["messageTypes"].is_null())
            types = input["messageTypes"].get<std::vector<std::string>>();
        return _store.Messages(input.at("platformStudentId").get<std::string>(),
                               input.at("learningAppName").get<std::string>(), types, input.value("viewed", false));
    }
    if (name == "updateUserProfileImage") {
        const json details = arguments.at("userDetails");
        const std::string userId = details.at("userId").get<std::string>();
        const auto studentId = _store.StudentOfUser(userId);
        if (!studentId) throw NotFound("User " + userId);
        _store.SetProfileImage(userId, details.at("profileImageURL").get<std::string>());
        return _store.Student(*studentId);
    }
    if (name == "softDeleteUser") return SoftDeleteUser(caller);
    if (name == "updateUserDetails") return UpdateUserDetails(input);
    if (name == "purchaseLumenspireStoreItems") return Purchase(input, posted);
    if (name == "markLearningAppMessagesAsViewed") {
        return _store.MarkViewed(input.at("platformStudentId").get<std::string>(),
                                 input.at("learningAppMessageIds").get<std::vector<std::string>>());
    }
    if (name == "createStudentCurrencyTransaction") return CurrencyTransaction(input, posted);
    if (name == "lumenspireSignUp") return SignUp(input);
    if (name == "lumenspireCompleteProfile") return CompleteProfile(input);
    if (name == "upsertLumenspireStudentAttributes") {
        const std::string studentId = input.at("platformStudentId").get<std::string>();
        if (_store.Student(studentId).is_null()) throw NotFound("Student " + studentId);
        for (const json& attribute : input.at("attributes")) {
            _store.UpsertAttribute(studentId, attribute.at("attributeKey").get<std::string>(),
                                   OptionalText(attribute, "attributeValue"));
        }
        return {{"attributes", _store.Attributes(studentId)}};
    }
    throw FieldFailure("The stand-in does not serve " + name, "UnsupportedOperation");
}

// The stored stack with what the input asks to include; the balance is the student's
// points, which the game shows as diamonds.
json PlatformResolvers::Stack(const json& input) {
    const std::string studentId = input.at("studentId").get<std::string>();
    json stack = _store.Stack(studentId, input.at("subject").get<std::string>());
    if (stack.is_null()) return nullptr;
    if (!input.value("includeNextRecommendedSteps", false)) stack.erase("nextRecommendedSteps");
    if (!input.value("includeRewards", false)) {
        stack.erase("allRewards");
        stack.erase("masteryRewards");
    }
    if (input.value("includeStudentBalance", false))
        stack["studentBalance"] = {{"amount", _store.Balance(studentId, "points")}};
    return stack;
}

json PlatformResolvers::StoreItems(const json& arguments) {
    json items = json::array();
    for (json& item : _store.StoreItems()) {
        const auto matches = [&](const char* filter, const char* member) {
            const auto wanted = OptionalText(arguments, filter);
            return !wanted || OptionalText(item, member) == wanted;
        };
        if (!matches("learningAppName", "learningAppName") || !matches("category", "category") ||
            !matches("currency", "currency")) {
            continue;
        }
        const std::int64_t price = item["price"].get<std::int64_t>();
        if (arguments.contains("minPrice") && !arguments["minPrice"].is_null() &&
            price < arguments["minPrice"].get<std::int64_t>())
            continue;
        if (arguments.contains("maxPrice") && !arguments["maxPrice"].is_null() &&
            price > arguments["maxPrice"].get<std::int64_t>())
            continue;
        if (const auto grade = OptionalText(arguments, "referenceGrade"); grade && !GradeWithin(*grade, item)) continue;
        items.push_back(std::move(item));
    }
    return items;
}

json PlatformResolvers::CurrencyMessage(const json& transaction, const std::string& currency,
                                        const std::optional<std::string>& learningAppName) {
    const std::string studentId = transaction["studentId"].get<std::string>();
    const json payload = {{"studentCurrencyTransactionId", transaction["id"]},
                          {"amount", transaction["amount"]},
                          {"currency", currency},
                          {"balance", static_cast<std::int64_t>(std::trunc(_store.Balance(studentId, currency)))}};
    return PostMessage(studentId, learningAppName, "student_currency_transaction", payload.dump());
}

// Spends price times amount of each line from the balance of the currency, or refuses the
// whole purchase: an unknown item, a line of no units, an item sold in another currency,
// not enough balance.
json PlatformResolvers::Purchase(const json& input, std::vector<json>& posted) {
    const std::string studentId = input.at("platformStudentId").get<std::string>();
    const std::string currency = input.at("currency").get<std::string>();
    if (_store.Student(studentId).is_null()) throw NotFound("Student " + studentId);
    std::int64_t cost = 0;
    std::vector<std::string> names;
    for (const json& line : input.at("cartItems")) {
        const std::string id = line.at("id").get<std::string>();
        const json item = _store.StoreItem(id);
        if (item.is_null()) throw NotFound("Store item " + id);
        const std::int64_t amount = line.at("amount").get<std::int64_t>();
        if (amount <= 0) throw FieldFailure("The amount of " + id + " must be positive", "BadRequest");
        if (const auto sold = OptionalText(item, "currency"); sold && *sold != currency) {
            throw FieldFailure("Store item " + id + " is not sold for " + currency, "BadRequest");
        }
        cost += item["price"].get<std::int64_t>() * amount;
        names.push_back(item.value("name", id));
    }
    const double balance = _store.Balance(studentId, currency);
    if (static_cast<double>(cost) > balance) {
        throw FieldFailure("Insufficient balance: " + std::to_string(cost) + " " + currency + " needed",
                           "InsufficientBalance");
    }
    _store.SetBalance(studentId, currency, balance - static_cast<double>(cost));
    std::string details = "Purchase of";
    for (const std::string& itemName : names) details += " " + itemName;
    // The metadata (the account that receives what was bought) goes with the payment.
    const json payment = _store.AddCurrencyTransaction(studentId, -cost, currency, _learningAppName, std::nullopt,
                                                       OptionalText(input, "metadata").value_or(details));
    json assets = json::array();
    for (const json& line : input.at("cartItems")) {
        assets.push_back(_store.AddAssetTransaction(studentId, line.at("id").get<std::string>(),
                                                    line.at("amount").get<std::int64_t>(), details));
    }
    posted.push_back(CurrencyMessage(payment, currency, _learningAppName));
    return {{"currencyTransaction", payment}, {"assetTransactions", assets}};
}

// A change of the balance by `amount`; the balance never goes below zero. A transaction id
// the student already used answers the earlier transaction and changes nothing.
json PlatformResolvers::CurrencyTransaction(const json& input, std::vector<json>& posted) {
    const std::string studentId = input.at("platformStudentId").get<std::string>();
    const std::string currency = input.at("currencyKey").get<std::string>();
    const auto transactionId = OptionalText(input, "transactionId");
    if (_store.Student(studentId).is_null()) throw NotFound("Student " + studentId);
    if (transactionId) {
        const json earlier = _store.CurrencyTransactionByExternalKey(studentId, *transactionId);
        if (!earlier.is_null()) return {{"platformStudentCurrencyTransactionId", earlier["id"]}};
    }
    const std::int64_t amount = input.at("amount").get<std::int64_t>();
    const double balance = _store.Balance(studentId, currency);
    if (balance + static_cast<double>(amount) < 0) throw FieldFailure("Insufficient balance", "InsufficientBalance");
    _store.SetBalance(studentId, currency, balance + static_cast<double>(amount));
    const auto learningAppName = OptionalText(input, "learningAppName");
    const json transaction = _store.AddCurrencyTransaction(studentId, amount, currency, learningAppName, transactionId,
                                                           "Currency transaction");
    posted.push_back(CurrencyMessage(transaction, currency, learningAppName));
    return {{"platformStudentCurrencyTransactionId", transaction["id"]}};
}

// The student and the pool's user together: the pool's failure throws, so the student's
// transaction is rolled back with it.
json PlatformResolvers::SignUp(const json& input) {
    const std::string email = input.at("email").get<std::string>();
    if (_store.StudentByEmail(email) || (_pool.Exists && _pool.Exists(email)))
        return {{"result", "email_already_exists"}};
    const std::string password = input.at("password").get<std::string>();
    // In the pool's own words, which the sign-up form shows as they are.
    if (password.size() < MinPasswordLength)
        throw FieldFailure("Password does not conform to policy: Password not long enough", "InvalidPasswordException");
    const std::string preferredName = input.at("preferredName").get<std::string>();
    if (IsInappropriate(preferredName)) return {{"result", "inappropriate"}};
    const json student = _store.CreateStudent(email, input.at("grade").get<std::string>(), preferredName,
                                              input.at("subject").get<std::string>(), Referral(input));
    if (_pool.Create && !_pool.Create({email, password, student.value("userId", std::string()),
                                       student.value("studentId", std::string()), preferredName})) {
        throw FieldFailure("An account with the given email already exists.", "UsernameExistsException");
    }
    return {{"result", "success"}};
}

json PlatformResolvers::CompleteProfile(const json& input) {
    const std::string studentId = input.at("studentId").get<std::string>();
    if (_store.Student(studentId).is_null()) throw NotFound("Student " + studentId);
    if (_store.ProfileComplete(studentId)) return {{"result", "profile_already_complete"}};
    const std::string preferredName = input.at("preferredName").get<std::string>();
    if (IsInappropriate(preferredName)) return {{"result", "inappropriate"}};
    _store.CompleteProfile(studentId, input.at("grade").get<std::string>(), preferredName,
                           input.at("subject").get<std::string>(), Referral(input));
    return {{"result", "success"}};
}

json PlatformResolvers::UpdateUserDetails(const json& input) {
    const std::string userId = input.at("userId").get<std::string>();
    if (!_store.StudentOfUser(userId)) throw NotFound("User " + userId);
    const auto preferredName = OptionalText(input, "preferredName");
    const auto username = OptionalText(input, "username");
    if ((preferredName && IsInappropriate(*preferredName)) || (username && IsInappropriate(*username))) {
        throw FieldFailure("The name is not appropriate", "InappropriateContent");
    }
    if (preferredName) _store.SetPreferredName(userId, *preferredName);
    if (username) _store.SetUsername(userId, *username);
    return _store.User(userId);
}

// The signed-in user's own student: the token names it.
json PlatformResolvers::SoftDeleteUser(const PlatformCaller& caller) {
    std::optional<std::string> studentId = caller.StudentId;
    if (!studentId && caller.Email) studentId = _store.StudentByEmail(*caller.Email);
    const json student = studentId ? _store.Student(*studentId) : json(nullptr);
    if (student.is_null()) throw NotFound("The signed-in user's student");
    _store.DeleteStudent(*studentId);
    if (_pool.Disable)
        _pool.Disable(caller.Sub, student["email"].is_string() ? student["email"].get<std::string>() : "");
    return student["userId"];
}

}  // namespace Tools::Standin
