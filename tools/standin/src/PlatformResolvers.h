#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/standin/src/GraphQlOperation.h"
#include "tools/standin/src/PlatformCaller.h"
#include "tools/standin/src/PlatformStore.h"
#include "tools/standin/src/QuestionResolvers.h"

namespace Tools::Standin {

// The user pool as the platform's account mutations reach it: a sign-up makes the pool's
// user (so the new student signs in at once), a soft delete disables it. Unset members
// leave the pool alone.
struct PoolAccounts {
    struct NewAccount {
        std::string Email;
        std::string Password;
        std::string UserId;
        std::string StudentId;
        std::string PreferredName;
    };
    // Whether the pool has an account of that e-mail already.
    std::function<bool(const std::string& email)> Exists;
    // Makes the account; false when it cannot (one of that e-mail is there).
    std::function<bool(const NewAccount& account)> Create;
    // The account of that token's "sub", else of that e-mail, signs in no more.
    std::function<void(const std::string& sub, const std::string& email)> Disable;
};

// What each root field of the platform's schema does, over the store: reads answer the
// stored records, mutations change them (a purchase spends the balance and records its
// transactions, a currency transaction with a known transaction id is the earlier one,
// a sign-up creates a student) and post the messages the platform posts; the generated
// questions are QuestionResolvers'. A request the
// platform would refuse throws GraphQl::FieldFailure with the platform's error type.
class PlatformResolvers {
public:
    PlatformResolvers(PlatformStore& store, const nlohmann::json& fixture);

    // Runs inside the store's transaction; the messages it posted are added to `posted`.
    nlohmann::json Resolve(const GraphQl::RootField& field, const PlatformCaller& caller,
                           std::vector<nlohmann::json>& posted);

    // A message for a student, as the platform keeps it.
    nlohmann::json PostMessage(const std::string& studentId, const std::optional<std::string>& learningAppName,
                               const std::string& messageType, const std::string& payload);

    void SetPoolAccounts(PoolAccounts accounts) { _pool = std::move(accounts); }

    const std::string& ApiKey() const { return _apiKey; }
    const std::string& LearningAppName() const { return _learningAppName; }

private:
    bool IsInappropriate(const std::string& text) const;
    nlohmann::json Stack(const nlohmann::json& input);
    nlohmann::json StoreItems(const nlohmann::json& arguments);
    nlohmann::json Purchase(const nlohmann::json& input, std::vector<nlohmann::json>& posted);
    nlohmann::json CurrencyTransaction(const nlohmann::json& input, std::vector<nlohmann::json>& posted);
    nlohmann::json SignUp(const nlohmann::json& input);
    nlohmann::json CompleteProfile(const nlohmann::json& input);
    nlohmann::json UpdateUserDetails(const nlohmann::json& input);
    nlohmann::json SoftDeleteUser(const PlatformCaller& caller);
    nlohmann::json CurrencyMessage(const nlohmann::json& transaction, const std::string& currency,
                                   const std::optional<std::string>& learningAppName);

    PlatformStore& _store;
    PoolAccounts _pool;
    QuestionResolvers _questions;
    std::string _apiKey;
    std::string _learningAppName;
    std::vector<std::string> _inappropriateWords;
};

}  // namespace Tools::Standin
