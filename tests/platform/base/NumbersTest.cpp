/*
 * Checks how numbers are rounded, read from text, written and cut to an int.
 */
#include "platform/base/Numbers.h"
#include "tests/support/Testing.h"

TEST(Numbers, FollowOneSetOfRules)
{
    // Halves go up, towards positive infinity: 2.5 gives 3, but -2.5 gives -2.
    for (const auto& [value, rounded] : {std::pair(2.5, 3), {-2.5, -2}, {-0.5, 0}, {2.49, 2}, {qQNaN(), 0}})
        EXPECT_EQ(base::roundToInt(value), rounded) << value;

    // Fractions are cut off, and large values wrap at 32 bits: 1234567890123 - 287 * 4294967296 =
    // 1912276171.
    for (const auto& [text, written, whole] : {std::tuple("", "0", 0),
                                               {" 12.75 ", "12.75", 12},
                                               {"0x1F", "31", 31},
                                               {"-1e3", "-1000", -1000},
                                               {"1234567890123", "1234567890123", 1912276171},
                                               {"12px", "NaN", 0},
                                               {"inf", "NaN", 0}}) {
        EXPECT_EQ(base::numberToString(base::toNumber(text)), written);
        EXPECT_EQ(base::toInt(QString(text)), whole) << text;
    }
}
