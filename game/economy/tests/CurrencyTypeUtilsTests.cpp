/*
 * Checks the symbol text for each currency with and without the inline coin picture; the flag
 * changes the result for Coin alone, and values outside the known currencies, here 7 and -1, give
 * an empty string.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/economy/api/CurrencyTypeUtils.h"

namespace Game::Economy::Testing {
namespace {

TEST(CurrencyTypeUtilsTest, EachCurrencyHasItsSymbolAndOnlyCoinsTakeTheInlinePicture) {
    struct Case {
        GameCurrencyType Currency;
        bool UseCoinAsset;
        std::string Symbol;
    };
    const std::vector<Case> cases{
        {GameCurrencyType::Coin, true, "<sprite=0>"}, {GameCurrencyType::Coin, false, "💰"},
        {GameCurrencyType::Diamond, true, "💎"},       {GameCurrencyType::Diamond, false, "💎"},
        {GameCurrencyType::PetFood, true, "💖"},       {GameCurrencyType::PetFood, false, "💖"},
        {static_cast<GameCurrencyType>(7), true, ""}, {static_cast<GameCurrencyType>(-1), false, ""},
    };
    for (const Case& c : cases) {
        // Both inputs are traced, since each currency value from the enum appears twice and
        // differs only in the flag.
        SCOPED_TRACE(static_cast<int>(c.Currency));
        SCOPED_TRACE(c.UseCoinAsset);
        EXPECT_EQ(CurrencyTypeUtils::GetSymbol(c.Currency, c.UseCoinAsset), c.Symbol);
    }
}

}  // namespace
}  // namespace Game::Economy::Testing
