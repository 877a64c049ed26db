#include "tests/GameServicesLedger.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <utility>

namespace App::Testing {

// The environment the shipped streaming-assets file names.
GameServicesLedger::GameServicesLedger(std::filesystem::path dataFolder)
    : _database(std::move(dataFolder) / "GameServices" / "development.sqlite3") {}

std::optional<std::int64_t> GameServicesLedger::Balance(const std::string& subject, const std::string& currency) const {
    return Number(
        "SELECT b.balance FROM balances b JOIN players p ON p.player_id = b.player_id "
        "WHERE p.subject = ?1 AND b.currency_id = ?2",
        subject, currency);
}

std::int64_t GameServicesLedger::Changes(const std::string& subject, const std::string& currency) const {
    return Number(
               "SELECT COUNT(*) FROM balance_changes c JOIN players p ON p.player_id = c.player_id "
               "WHERE p.subject = ?1 AND c.currency_id = ?2",
               subject, currency)
        .value_or(0);
}

std::optional<std::int64_t> GameServicesLedger::Number(const std::string& sql, const std::string& subject,
                                                       const std::string& currency) const {
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(_database.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << _database << ": " << (raw ? sqlite3_errmsg(raw) : "out of memory");
        sqlite3_close(raw);
        return std::nullopt;
    }
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, sqlite3_close);
    // A program's write in its stride holds the lock a moment: the read waits that long.
    sqlite3_busy_timeout(db.get(), 2000);
    sqlite3_stmt* rawStatement = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &rawStatement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db.get());
        return std::nullopt;
    }
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(rawStatement, sqlite3_finalize);
    sqlite3_bind_text(statement.get(), 1, subject.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement.get(), 2, currency.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int64(statement.get(), 0);
}

}  // namespace App::Testing
