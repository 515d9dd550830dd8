/*
 * Checks how amounts are shown, parsed and calculated in two forms: whole numbers of any size, and
 * pairs of a float and a unit level, where each level is worth 10000 of the one below. Display
 * texts depend on where repeated division by 10000 stops and on the unit names that
 * PlayerTestWorld loads before each test. Pair arithmetic is checked for bringing both sides to
 * one unit and for what gets lost to rounding.
 */
#include "game/player/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/player/CHelperValue.h"
#include "tests/game/player/PlayerTestWorld.h"

namespace game {
namespace {

using ValueTest = test::PlayerTestWorld;

mpz_class Pow10(unsigned n) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, n);
    return p;
}

TEST_F(ValueTest, DisplayTexts) {
    struct Case {
        const char* amount;
        const char* shown;
    };
    // Up to 10000 the digits are shown as they are. Above that, whole divisions by 10000 go on
    // while more than 10^8 is left, and the remainder is shown in ten-thousands with one decimal:
    // 1000050000000 becomes 100005000, then 10000, which is 1.0 of level 4.
    const Case cases[] = {
        {"0", "0"},
        {"9999", "9999"},
        {"10000", "10000"},
        {"10001", "1.0万"},
        {"12345", "1.2万"},
        {"12500", "1.3万"},  // half away from zero
        {"12499", "1.2万"},
        {"50000000", "5000.0万"},
        {"99999999", "10000.0万"},
        {"100000000", "10000.0万"},
        {"100000001", "1.0亿"},
        {"100009999", "1.0亿"},
        {"500000000", "5.0亿"},
        {"1000050000000", "1.0兆"},
        {"-5", "-5"},
        {"-123456789012", "-123456789012"},  // negative amounts are shown as plain digits
        {"999999999999", "10000.0亿"},
        {"1000000000000", "10000.0亿"},
        {"1000000000001", "10000.0亿"},  // one division leaves exactly 10^8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(Value(std::string(c.amount)).ValueToString(), c.shown);
        EXPECT_EQ(CHelper::ValueToString(mpz_class(c.amount)), c.shown);
    }
}

// Each of these amounts divides to exactly 10000, since the fraction is dropped, so their last
// four digits must not affect the text.
TEST_F(ValueTest, EveryAmountJustAboveTheLowestSpanShowsOneOfTheNextUnit) {
    for (long amount = 100000001; amount <= 100009999; ++amount)
        ASSERT_EQ(CHelper::ValueToString(mpz_class(amount)), "1.0亿") << amount;
}

TEST_F(ValueTest, HugeAmountsReachTheirUnitLevel) {
    // 10^20: three divisions leave exactly 10^8, shown as 10000.0 of level 5.
    EXPECT_EQ(CHelper::ValueToString(Pow10(20)), "10000.0U5");
    // The extra 1 vanishes in the first division, so this is still level 5. With 10^16 added,
    // three divisions leave 100010000, which is over the limit; a fourth leaves 10001, shown as
    // 1.0 of level 6.
    EXPECT_EQ(CHelper::ValueToString(Pow10(20) + 1), "10000.0U5");
    EXPECT_EQ(CHelper::ValueToString(Pow10(20) + Pow10(16)), "1.0U6");
    // 10^300 divides 73 times (level 75); 3.7 * 10^301 needs one more division.
    EXPECT_EQ(CHelper::ValueToString(Pow10(300)), "10000.0U75");
    // After 73 divisions 37 * 10^8 is left; one more gives 370000, shown as 37.0.
    EXPECT_EQ(CHelper::ValueToString(Pow10(300) * 37), "37.0U76");
    // Digit counts around every division boundary agree with dividing step by step.
    for (unsigned digits = 9; digits < 80; ++digits) {
        for (mpz_class x : std::vector<mpz_class>{Pow10(digits - 1), Pow10(digits) - 1, Pow10(digits - 1) * 5 + 1}) {
            mpz_class slow = x;
            // Starts at 2 because what is left after the loop is shown in ten-thousands, the unit
            // of level 2.
            int n = 2;
            while (slow > 100000000) {
                slow /= 10000;
                ++n;
            }
            std::string text = CHelper::ValueToString(x);
            std::string unit = CTBLInfo::Instance().GetLevelValueUnit(n);
            ASSERT_EQ(text.substr(text.size() - unit.size()), unit) << x.get_str();
        }
    }
}

TEST_F(ValueTest, PairsToAmounts) {
    struct Case {
        float f;
        int unit;
        const char* amount;
    };
    // The amount is the float times 10000 for each level above 1, rounded down: 1.23456 at level 2
    // is 12345.6 and gives 12345, while -1.5 gives -2 and not -1.
    const Case cases[] = {
        {0.00005f, 2, "0"},     {1.0f, 1, "1"},         {1.0f, 2, "10000"}, {2.9f, 1, "2"},
        {1.23456f, 2, "12345"}, {1.5f, 3, "150000000"}, {-1.5f, 1, "-2"},   {3.0f, 5, "30000000000000000"},
        {1.0f, 0, "1"},  // malformed unit level: read at unit 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.f) + "@" + std::to_string(c.unit));
        EXPECT_EQ(Value(c.f, c.unit).v().get_str(), c.amount);
    }
}

TEST_F(ValueTest, DecimalTexts) {
    EXPECT_EQ(Value(std::string(" -42 ")).v(), -42);
    EXPECT_EQ(Value(std::string("100000000000000000000")).v(), Pow10(20));
    // The constructor turns a text that is not a whole number into 0, whereas ParseDecimal lets
    // the caller tell bad text from a real 0.
    EXPECT_EQ(Value(std::string("12x")).v(), 0);
    EXPECT_FALSE(Value::ParseDecimal(""));
    EXPECT_FALSE(Value::ParseDecimal("1.5"));
    EXPECT_FALSE(Value::ParseDecimal("-"));
}

TEST_F(ValueTest, PairArithmetic) {
    float f = 1.5f;
    int u = 2;
    // 3 of unit 1 is 0.0003 of unit 2, too little to count, so the pair stays as it was.
    CHelper::SimpleRefAdd(f, u, 3.0f, 1);
    EXPECT_FLOAT_EQ(f, 1.5f);
    EXPECT_EQ(u, 2);
    f = 1.5f;
    u = 2;
    // The sum takes the higher unit, where the old 1.5 of unit 2 is only 0.00015 and drops out.
    CHelper::SimpleRefAdd(f, u, 0.25f, 3);
    EXPECT_FLOAT_EQ(f, 0.25f);
    EXPECT_EQ(u, 3);
    f = 1.0f;
    u = 2;
    CHelper::SimpleRefAdd(f, u, 2.0f, 2);
    EXPECT_FLOAT_EQ(f, 3.0f);
    EXPECT_EQ(u, 2);

    // The result is in the first pair's unit: 5000 of unit 1 is 0.5 of unit 2, and 1 - 0.5 = 0.5.
    EXPECT_FLOAT_EQ(CHelper::SimpleSubtract(1.0f, 2, 5000.0f, 1), 0.5f);
    EXPECT_FLOAT_EQ(CHelper::SimpleAdd(1.5f, 2, 2000.0f, 1), 1.7f);
    // 50 of unit 1 is 0.005 of unit 2, which comes to 0 at two decimals.
    EXPECT_FLOAT_EQ(CHelper::UnitConversion(50.0f, 1, 2), 0.0f);
    EXPECT_FLOAT_EQ(CHelper::UnitConversion(1.5f, 3, 1), 1.5e8f);
    EXPECT_FLOAT_EQ(CHelper::UnitConversion(0.125f, 1, 1), 0.12f);  // half to even
    EXPECT_FLOAT_EQ(CHelper::UnitConversion(0.375f, 1, 1), 0.38f);
}

}  // namespace
}  // namespace game
