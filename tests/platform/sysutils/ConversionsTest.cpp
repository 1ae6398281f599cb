/*
 * Checks the number and string helpers against fixed tables of cases: text to float and to
 * integer, fixed-point and general float formatting, rounding of halves to even, and trimming and
 * case comparison of bytes. Each float case runs inside a TDecimalSeparatorScope, so the case's
 * separator is in force for that call only. A valid conversion is compared by value. A failed Try
 * call is judged by its returned flag alone, and its output is not checked.
 */
#include "platform/sysutils/Conversions.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/FormatSettings.h"
#include "platform/sysutils/Rounding.h"
#include "platform/sysutils/StrUtils.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// One parse case. Value is checked only when Valid is true, and Separator is the decimal separator
// put in force for the call.
struct FloatCase {
    const char* Text;
    char Separator;
    bool Valid;
    double Value;
};

// The rules the filter language and the pattern reader rely on, under both separators.
const FloatCase kFloatCases[] = {
    {"38.5", '.', true, 38.5},
    {"38.5", ',', false, 0},
    {"38,5", ',', true, 38.5},
    {"38,5", '.', false, 0},
    {"  -12.25  ", '.', true, -12.25},
    {"+7", '.', true, 7},
    {".5", '.', true, 0.5},
    {"5.", '.', true, 5},
    {".", '.', true, 0},
    {"-.", '.', true, 0},
    {"1E3", '.', true, 1000},
    {"1e-2", '.', true, 0.01},
    {"2E", '.', true, 2},
    {"2E+", '.', true, 2},
    {"1e-400", '.', true, 0},
    {"-", '.', false, 0},
    {"", '.', false, 0},
    {"   ", '.', false, 0},
    {"E5", '.', false, 0},
    {"$10", '.', false, 0},
    {"1,000.5", '.', false, 0},
    {"12a", '.', false, 0},
    {"\t12", '.', false, 0},
    {"12\t", '.', false, 0},
    {"1 2", '.', false, 0},
    {"1e400", '.', false, 0},
    {"1.5.2", '.', false, 0},
    {"0x10", '.', false, 0},
};

} // namespace

TEST(NumberConversion, TextToFloatFollowsTheClassLibraryRules) {
    for (const FloatCase& c : kFloatCases) {
        // Under ',' the text "38.5" is refused, so only the separator in force counts as a decimal
        // point.
        TDecimalSeparatorScope scope(c.Separator);
        // No valid case expects -1, so a conversion that reports success without writing its
        // output would fail the comparison.
        double value = -1;
        EXPECT_EQ(TryStrToFloat(c.Text, value), c.Valid)
            << "'" << c.Text << "' with separator " << c.Separator;
        if (c.Valid) {
            EXPECT_DOUBLE_EQ(value, c.Value) << c.Text;
        }
    }
}

TEST(NumberConversion, FailedFloatConversionNamesTheText) {
    try {
        // The thrown EConvertError quotes the text in its message, and StrToFloatDef returns the
        // default instead of throwing.
        StrToFloat("12a");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'12a' is not a valid floating point value");
    }
    EXPECT_EQ(StrToFloatDef("x", 4.5), 4.5);
}

// A leading '$' reads hexadecimal, and a sign may come before it. "$FFFFFFFF" fills 32 bits and
// gives -1, while "$100000000" needs 33 bits and fails. Leading blanks are allowed, but trailing
// ones ("42 ") are not.
TEST(NumberConversion, TextToIntegerTakesDecimalOrDollarHexadecimal) {
    const struct {
        const char* Text;
        bool Valid;
        int Value;
    } cases[] = {
        {"0", true, 0},
        {"1", true, 1},
        {"2", true, 2},
        {"-17", true, -17},
        {"+5", true, 5},
        {"  42", true, 42},
        {"$1", true, 1},
        {"$ff", true, 255},
        {"-$10", true, -16},
        {"$FFFFFFFF", true, -1},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<int>::min()},
        {"2147483648", false, 0},
        {"$100000000", false, 0},
        {"42 ", false, 0},
        {"yes", false, 0},
        {"", false, 0},
        {"$", false, 0},
        {"1.0", false, 0},
        {"0x1", false, 0},
        {"-", false, 0},
    };
    for (const auto& c : cases) {
        int value = -99;
        EXPECT_EQ(TryStrToInt(c.Text, value), c.Valid) << "'" << c.Text << "'";
        if (c.Valid) {
            EXPECT_EQ(value, c.Value) << c.Text;
        }
    }
    EXPECT_EQ(StrToIntDef("yes", 7), 7);
    try {
        StrToInt("");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'' is not a valid integer value");
    }
}

// Rounding works on the decimal digits, not on the binary value. For example, 5.925 gives "5.925",
// and 38.25 at 1 digit gives "38.3" (away from zero) rather than the even "38.2". -0.001 at 2
// digits gives "0.00" with no sign.
TEST(NumberConversion, FixedPointRoundsHalvesAwayFromZeroOnTheDecimalDigits) {
    const struct {
        double Value;
        int Digits;
        const char* Text;
    } cases[] = {
        {5.925, 3, "5.925"},   {6.175, 3, "6.175"},  {10.7, 3, "10.700"},
        {38.25, 1, "38.3"},    {-38.25, 1, "-38.3"}, {0.0005, 3, "0.001"},
        {1.0005, 3, "1.001"},  {2.5, 0, "3"},        {-180, 2, "-180.00"},
        {2.5, 2, "2.50"},      {0, 2, "0.00"},       {-0.001, 2, "0.00"},
        {9.9996, 3, "10.000"}, {0.25, 1, "0.3"},     {123456.789, 2, "123456.79"},
        {1e-7, 3, "0.000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatToStrFixed(c.Value, c.Digits), c.Text) << c.Value << " " << c.Digits;
    }
}

// With ',' in force, formatted text must parse back under the same separator, which ties
// FloatToStrFixed to TryStrToFloat.
TEST(NumberConversion, FormattingUsesTheDecimalSeparator) {
    TDecimalSeparatorScope scope(',');
    EXPECT_EQ(FloatToStrFixed(5.925, 3), "5,925");
    EXPECT_EQ(FloatToStr(0.5), "0,5");
    double value = 0;
    ASSERT_TRUE(TryStrToFloat(FloatToStrFixed(-12.5, 1), value));
    EXPECT_EQ(value, -12.5);
}

// With precision 7, 123456.789 keeps 7 significant digits (123456.8) and is then padded to
// "123456.80". 123456789 has 9 integer digits, more than 7, so it falls back to the general form
// "1.234568E8".
TEST(NumberConversion, PrecisionLimitsSignificantDigitsAndFallsBackToGeneral) {
    EXPECT_EQ(FloatToStrF(123456.789, TFloatFormat::ffFixed, 7, 2), "123456.80");
    EXPECT_EQ(FloatToStrF(1.23456789, TFloatFormat::ffFixed, 7, 2), "1.23");
    EXPECT_EQ(FloatToStrF(123456789.0, TFloatFormat::ffFixed, 7, 2), "1.234568E8");
    EXPECT_EQ(FloatToStr(1e20), "1E20");
    EXPECT_EQ(FloatToStr(1.5e-7), "1.5E-7");
    EXPECT_EQ(FloatToStr(0.00001), "0.00001");
    EXPECT_EQ(FloatToStr(100), "100");
    EXPECT_EQ(FloatToStr(0.1), "0.1");
    EXPECT_EQ(FloatToStr(-2.5), "-2.5");
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(FloatToStr(-std::numeric_limits<double>::infinity()), "-INF");
}

// Unlike FloatToStrFixed, Round sends an exact half to the even neighbour: 2.5 gives 2, 3.5 gives
// 4, and -2.5 gives -2. NaN throws EInvalidOp, and so does 1e19, which lies beyond the int64
// range.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const struct {
        double X;
        std::int64_t Result;
    } cases[] = {{0.5, 0},    {1.5, 2},   {2.5, 2},   {3.5, 4},
                 {-0.5, 0},   {-1.5, -2}, {-2.5, -2}, {2.4999, 2},
                 {2.5001, 3}, {-2.6, -3}, {7, 7},     {1e15 + 0.5, 1000000000000000}};
    for (const auto& c : cases) {
        EXPECT_EQ(Round(c.X), c.Result) << c.X;
    }
    EXPECT_THROW(Round(std::numeric_limits<double>::quiet_NaN()), EInvalidOp);
    EXPECT_THROW(Round(1e19), EInvalidOp);
}

// Trim strips control bytes and blanks at both ends but keeps byte 0xA0. The case functions change
// ASCII letters only. CompareStr orders by byte, so "B" comes before "a" and byte 0xE9 sorts after
// 'z'.
TEST(StringHelpers, TrimAndCaseTouchOnlyWhatTheClassLibraryDoes) {
    EXPECT_EQ(Trim(std::string("\x01\t  ab c \r\n\0", 10)), "ab c");
    EXPECT_EQ(TrimLeft("  a "), "a ");
    EXPECT_EQ(TrimRight("  a "), "  a");
    EXPECT_EQ(Trim("\xA0x\xA0"), "\xA0x\xA0"); // a no-break space is no blank
    EXPECT_EQ(UpperCase("qzt10-47\xE9"), "QZT10-47\xE9");
    EXPECT_EQ(LowerCase("ABC\xC9"), "abc\xC9");
    EXPECT_TRUE(SameText("ModNum", "MODNUM"));
    EXPECT_FALSE(SameText("ModNum", "ModNu"));
    EXPECT_LT(CompareText("abc", "ABD"), 0);
    EXPECT_GT(CompareText("b", "A"), 0);
    EXPECT_LT(CompareStr("B", "a"), 0);
    EXPECT_GT(CompareStr("\xE9", "z"), 0);
}
