#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace App::Testing {

// The user pool's subjects of the fixture students (tools/standin/fixtures/signin.json),
// which the game services know their players by.
inline constexpr const char* AdaSubject = "7d1f3c2a-0b1e-4c55-9a6e-1f00a0000001";
inline constexpr const char* BenSubject = "7d1f3c2a-0b1e-4c55-9a6e-1f00a0000002";

// What the game services' database of a data folder holds of a student's currencies, read
// while the programs of the folder use it (the database runs in WAL mode, so a reader never
// waits for their writes). Every read opens the database afresh and reads what is written.
class GameServicesLedger {
public:
    explicit GameServicesLedger(std::filesystem::path dataFolder);

    // The student's balance of the currency ("PET_FOOD", "COINS"); none before the
    // student's first sign-in wrote it.
    std::optional<std::int64_t> Balance(const std::string& subject, const std::string& currency) const;
    // How many changes of the balance the services have recorded (each debit, purchase
    // or grant is one).
    std::int64_t Changes(const std::string& subject, const std::string& currency) const;

private:
    std::optional<std::int64_t> Number(const std::string& sql, const std::string& subject,
                                       const std::string& currency) const;

    std::filesystem::path _database;
};

}  // namespace App::Testing
