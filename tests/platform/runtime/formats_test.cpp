/*
 * Fixes how numbers and dates are written and read in the Colombian way, with a decimal comma,
 * dots between thousands and the day first, and how variants compare. Reading is strict: a text
 * that could be misread gives nullopt and not a guess.
 */
#include "platform/runtime/formats.h"

#include "platform/runtime/variant.h"
#include "support/matchers.h"

namespace zolmar {
namespace {

struct NumberCase {
    QString mask;
    double value;
    QString expected;
};

TEST(Formats, MasksAndPatternsWriteColombianNumbers) {
    // In a mask the comma asks for grouping and the dot marks the decimals, the reverse of what is
    // printed. Halves round away from zero by their decimal digits: 1.005 is stored slightly below
    // that value, yet gives 1,01. A value that rounds to zero loses its minus sign.
    for (const auto& [mask, value, expected] :
         std::vector<NumberCase>{{"#,##0.00", 1234567.891, "1.234.567,89"},
                                 {"###,####,##0.00", -1234.5, "-1.234,50"},
                                 {" #,##0.00", -0.5, " -0,50"},
                                 {"#,##0.00", -0.001, "0,00"},
                                 {"#,##0.00", 1.005, "1,01"},
                                 {"#,##0.00", 999.995, "1.000,00"},
                                 {"#,##0.00", 98765432109.87, "98.765.432.109,87"},
                                 {"#", 1020304050, "1020304050"},
                                 {"#", 0, ""},
                                 {" #,##", 1234.5, " 1.235"},
                                 {"000", 7, "007"},
                                 {"0.##", 1.5, "1,5"},
                                 {"0.00;(0.00);-", -2, "(2,00)"},
                                 {"0.00;(0.00);-", 0, "-"},
                                 {"%2.2n", 1234.5, "1.234,50"},
                                 {"%n", 12, "12,00"},
                                 {"%2.0n", 1234.5, "1.235"},
                                 {"%2.2m", -1234.5, "-$ 1.234,50"},
                                 {"%8.2f", 1234.5, " 1234,50"},
                                 {"%d días", 30, "30 días"}})
        EXPECT_EQ(FormatNumber(mask, value), expected) << mask.toStdString();
    EXPECT_EQ(FloatToStr(1020304050607), "1020304050607");
    // The sum is stored as 0.30000000000000004, so the last digits must be rounded off.
    EXPECT_EQ(FloatToStr(0.1 + 0.2), "0,3");
}

TEST(Formats, ANumberThatCouldBeMisreadIsRefused) {
    EXPECT_EQ(TryStrToFloat(u" 1.234.567,5 "), 1234567.5);
    EXPECT_EQ(TryStrToFloat(u"-1500,25"), -1500.25);
    // "1.5" might mean one and a half or a badly grouped 15, so it is refused. 1e999 is too large
    // for a double.
    for (const QString text : {"1.5", "1234.567", "0.500", "1,234.50", "", "abc", "1 2", "nan", "1e999", "-"})
        EXPECT_EQ(TryStrToFloat(text), std::nullopt) << text.toStdString();
}

TEST(Formats, DatesAreWrittenAndReadDayFirst) {
    const DateTime moment(QDate(2026, 3, 4), QTime(8, 5, 9));
    EXPECT_EQ(DateTimeToStr(moment), "04/03/2026 08:05:09");
    EXPECT_EQ(FormatDateTime(u"dddd d 'de' MMMM yy, hh:mm", moment), "miércoles 4 de marzo 26, 08:05");
    EXPECT_EQ(StrToDateTime(u"4/3/2026 8:05:09"), moment);
    EXPECT_EQ(StrToDateTime(u"2026-03-04 08:05:09"), moment);
    // Serial dates usually count from 30 December 1899. This moment lies before that day, where
    // the time must still run forward from midnight.
    EXPECT_EQ(DateTime(QDate(1899, 12, 29), QTime(6, 0)).ToIso(), "1899-12-29 06:00:00");
    // 31 February is refused and not carried over into March.
    for (const QString text : {"31/02/2026", "03/2026", "1/1/202", "1/1/2026 25:00", "2026-03-04x", ""})
        EXPECT_EQ(TryStrToDateTime(text), std::nullopt) << text.toStdString();
}

TEST(Variants, NumbersAreEqualByValueAndTextsExactly) {
    EXPECT_EQ(Variant(5), Variant(5.0));
    EXPECT_NE(Variant("05"), Variant("5"));
    // Equality does not convert between text and number, even when both read the same.
    EXPECT_NE(Variant("5"), Variant(5));
    // Compare is looser than equality: trailing blanks do not count.
    EXPECT_EQ(Compare("A  ", "A"), 0);
    EXPECT_LT(Compare(Variant::Null(), -1), 0);
    // The text is read as a date. Compared as texts, "01/03/2026" would come before "28/02/2026".
    EXPECT_GT(Compare(DateTime(2026, 3, 1), "28/02/2026"), 0);
    // A 32-bit integer ends at 2,147,483,647, so the conversion throws and does not wrap round.
    EXPECT_THAT([] { Variant(3e9).AsInteger(); }, FailsWith("fuera de rango"));
}

}  // namespace
}  // namespace zolmar
