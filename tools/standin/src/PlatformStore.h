#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Sqlite/SqliteConnection.h"
#include "Platform/Sqlite/SqliteTransaction.h"

namespace Tools::Standin {

// The learning platform's data in SQLite: students with their attributes, friends and
// school memberships, learning stacks, balances, store items, currency and asset
// transactions, and messages. Made afresh from the fixture when it is opened (the file,
// when there is one, is replaced), unless its owner asks to keep the data of the file,
// which its owner does while the fixtures it was made from are the same; so a run starts
// from the fixture's data or from where the last run over the same fixtures left it.
// Records come back as the API's JSON. Not thread-safe: its owner serialises the calls.
class PlatformStore {
public:
    // `file` empty: in memory. `keep`: a file that holds the data stays as it is. Throws
    // std::runtime_error for a fixture it cannot take.
    PlatformStore(const std::filesystem::path& file, const nlohmann::json& fixture, bool keep = false);

    // "BEGIN" ... "COMMIT", or "ROLLBACK" when the body throws.
    template <typename Body>
    auto InTransaction(Body body) {
        Platform::Sqlite::SqliteTransaction transaction(_database);
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            transaction.Commit();
        } else {
            auto result = body();
            transaction.Commit();
            return result;
        }
    }

    // Students and users. A deleted student is not found.
    nlohmann::json Student(const std::string& studentId);
    std::optional<std::string> StudentOfUser(const std::string& userId);
    std::optional<std::string> StudentByEmail(const std::string& email);
    nlohmann::json FriendList(const std::string& studentId, std::optional<std::int64_t> limit);
    nlohmann::json User(const std::string& userId);
    bool UsernameTaken(const std::string& school, const std::string& username);
    void SetPreferredName(const std::string& userId, const std::string& preferredName);
    void SetUsername(const std::string& userId, const std::string& username);
    void SetProfileImage(const std::string& userId, const std::string& url);
    void DeleteStudent(const std::string& studentId);
    bool ProfileComplete(const std::string& studentId);
    void CompleteProfile(const std::string& studentId, const std::string& grade, const std::string& preferredName,
                         const std::string& subject, const std::optional<std::string>& referredBy);
    // A new student and user, with the fixture's stack for new students in `subject`.
    nlohmann::json CreateStudent(const std::string& email, const std::string& grade, const std::string& preferredName,
                                 const std::string& subject, const std::optional<std::string>& referredBy);
    nlohmann::json Attributes(const std::string& studentId);
    void UpsertAttribute(const std::string& studentId, const std::string& key, const std::optional<std::string>& value);

    // The stored stack with its checksum, or null.
    nlohmann::json Stack(const std::string& studentId, const std::string& subject);
    // Changes the stored stack by a JSON merge patch (members set, null removes), applied
    // to the standard with that platform id, or to the stack itself when none is named.
    // The checksum follows the stored content: an edit that changes nothing keeps it.
    // Returns the new checksum; throws std::runtime_error for a stack or standard that
    // is not there.
    std::string PatchStack(const std::string& studentId, const std::string& subject,
                           const std::optional<std::string>& platformStandardId, const nlohmann::json& patch);
    double Balance(const std::string& studentId, const std::string& currency);
    void SetBalance(const std::string& studentId, const std::string& currency, double amount);

    nlohmann::json StoreItems();
    nlohmann::json StoreItem(const std::string& id);

    nlohmann::json AddCurrencyTransaction(const std::string& studentId, std::int64_t amount,
                                          const std::string& currency,
                                          const std::optional<std::string>& learningAppName,
                                          const std::optional<std::string>& externalKey, const std::string& details);
    nlohmann::json CurrencyTransactionByExternalKey(const std::string& studentId, const std::string& externalKey);
    nlohmann::json AddAssetTransaction(const std::string& studentId, const std::string& assetId, std::int64_t amount,
                                       const std::string& details);

    nlohmann::json AddMessage(const std::string& studentId, const std::string& learningAppName,
                              const std::string& messageType, const std::string& payload);
    nlohmann::json Messages(const std::string& studentId, const std::string& learningAppName,
                            const std::optional<std::vector<std::string>>& messageTypes, bool viewed);
    nlohmann::json MarkViewed(const std::string& studentId, const std::vector<std::string>& messageIds);

    // Generated questions and what students did with them.
    enum class QuestionRecord { View, LearningActivity, MasteryTestResult, Feedback };
    std::vector<std::string> SubjectsOf(const std::string& studentId);
    // `content` is the question as the API answers it; its generatedContentId is the key.
    void AddGeneratedContent(const std::string& studentId, const nlohmann::json& content);
    nlohmann::json GeneratedContentById(const std::string& id);
    std::int64_t GeneratedContentCount(const std::string& studentId, const std::string& platformStandardId);
    void AddContentView(const std::string& studentId, const std::string& contentId);
    void AddLearningActivity(const std::string& studentId, const std::string& contentId, const std::string& levelId,
                             bool correct, std::int64_t attempts, const std::string& answeredAt, double mastery);
    // Returns the new result's id.
    std::string AddMasteryTestResult(const std::string& studentId, const std::string& platformStandardId,
                                     const std::string& questionId, const std::string& result,
                                     const std::string& answeredAt);
    void AddContentFeedback(const std::optional<std::string>& studentId, const std::string& contentId,
                            const std::optional<std::string>& notes, const std::string& feedbackType);
    std::int64_t QuestionRecordCount(QuestionRecord kind);

    // "2024-03-05T14:07:09.250Z", now.
    static std::string Now();
    // A new random identifier in the 8-4-4-4-12 hexadecimal form.
    static std::string NewId();

private:
    void CreateSchema();
    bool HoldsData();
    void Seed(const nlohmann::json& fixture);
    void SeedStudent(const nlohmann::json& student);
    void StoreStack(const std::string& studentId, const std::string& subject, const nlohmann::json& stack);
    nlohmann::json Message(const std::string& id);

    Platform::Sqlite::SqliteConnection _database;
    nlohmann::json _newStudentStack;
};

}  // namespace Tools::Standin
