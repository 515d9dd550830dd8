/*
 * Compares the text that Value::ValueToString gives for many amounts with tables of expected
 * strings, in unit and in scientific notation. Language and notation are not passed to Value but
 * set through texts, so they outlast a test unless they are put back. The last test follows
 * texts::Epoch, which moves when one of these settings changes.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/player/CHelperValue.h"
#include "game/player/Value.h"
#include "game/tables/GameText.h"
#include "tests/game/player/PlayerTestWorld.h"

namespace game {
namespace {

class ValueNotationsTest : public test::PlayerTestWorld {
protected:
    // The scientific and the epoch test start out in Chinese without setting it, so each test has
    // to leave Chinese and units behind, even when it fails halfway.
    void TearDown() override {
        texts::SetCurrent(Language::Chinese);
        texts::SetNotation(Notation::Units);
        test::PlayerTestWorld::TearDown();
    }
};

// Pow10Text(3) is "1000". Cutting off its first character and putting "2" in front gives 2000,
// which is how the rows below build 2.0Qa from 15 zeros.
std::string Pow10Text(unsigned n) { return "1" + std::string(n, '0'); }

TEST_F(ValueNotationsTest, EnglishUnitsRoundLikeTheChineseAndGoScientificPastDecillions) {
    texts::SetCurrent(Language::English);
    struct Case {
        std::string amount;
        const char* shown;
    };
    // A unit starts just above its own size: 1000000 still reads 1000.0K and 1000001 reads 1.0M.
    // The unit is chosen before rounding, so 999950 becomes 1000.0K and does not move on to M.
    const Case cases[] = {
        {"0", "0"},
        {"1000", "1000"},
        {"1001", "1.0K"},
        {"1250", "1.3K"},  // half away from zero
        {"1249", "1.2K"},
        {"999949", "999.9K"},
        {"999950", "1000.0K"},  // as 9999.95万 reads 10000.0万
        {"1000000", "1000.0K"},
        {"1000001", "1.0M"},
        {"2500000000", "2.5B"},
        {"-123456789", "-123456789"},  // negative amounts are plain digits in every notation
        {Pow10Text(12) + "1", "10.0T"},
        {Pow10Text(15), "1000.0T"},
        {"2" + Pow10Text(15).substr(1), "2.0Qa"},
        {"2" + Pow10Text(18).substr(1), "2.0Qi"},
        {"2" + Pow10Text(21).substr(1), "2.0Sx"},
        {"2" + Pow10Text(24).substr(1), "2.0Sp"},
        {"2" + Pow10Text(27).substr(1), "2.0Oc"},
        {"2" + Pow10Text(30).substr(1), "2.0No"},
        {"2" + Pow10Text(33).substr(1), "2.0Dc"},
        {Pow10Text(36), "1000.0Dc"},
        {Pow10Text(36) + "0", "1.0e37"},
        {"1234" + std::string(296, '0'), "1.2e299"},
    };
    for (const Case& c : cases) EXPECT_EQ(Value(c.amount).ValueToString(), c.shown) << c.amount;
}

TEST_F(ValueNotationsTest, ScientificInBothLanguagesKeepsEachLanguagesPlainDigits) {
    texts::SetNotation(Notation::Scientific);
    struct Case {
        const char* amount;
        const char* chinese;
        const char* english;
    };
    // Chinese keeps plain digits up to 10000, English up to 1000. Here rounding does carry into
    // the exponent: 99949 is 9.9949e4, which rounds to 10.0 and is shown as 1.0e5.
    const Case cases[] = {
        {"1000", "1000", "1000"},       {"1001", "1001", "1.0e3"},   {"10000", "10000", "1.0e4"},
        {"10001", "1.0e4", "1.0e4"},    {"12500", "1.3e4", "1.3e4"}, {"99999", "1.0e5", "1.0e5"},
        {"99949", "1.0e5", "1.0e5"},    {"99499", "9.9e4", "9.9e4"}, {"123456789", "1.2e8", "1.2e8"},
        {"-20000", "-20000", "-20000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Value(std::string(c.amount)).ValueToString(), c.chinese) << c.amount;
        texts::SetCurrent(Language::English);
        EXPECT_EQ(Value(std::string(c.amount)).ValueToString(), c.english) << c.amount;
        // The next row reads its Chinese text first, so the language goes back at the end of each
        // round.
        texts::SetCurrent(Language::Chinese);
    }
}

TEST_F(ValueNotationsTest, ChangingTheLanguageOrNotationMovesTheEpochOnlyOnAChange) {
    // Earlier tests may have moved the counter, so only the difference from here on is compared.
    const int before = texts::Epoch();
    texts::SetCurrent(Language::Chinese);
    texts::SetNotation(Notation::Units);
    EXPECT_EQ(texts::Epoch(), before);
    texts::SetCurrent(Language::English);
    texts::SetNotation(Notation::Scientific);
    EXPECT_EQ(texts::Epoch(), before + 2);
}

}  // namespace
}  // namespace game
