/*
 * Checks the month limits and the elapsed-time text at their edge cases.
 */
#include "platform/suite/general_utilities.h"

#include "support/matchers.h"

namespace zolmar {
namespace {

TEST(GeneralUtilities, MonthBoundsKnowLeapYearsAndDropTheTime) {
    const DateTime afternoon(QDate(2024, 2, 10), QTime(15, 0));
    EXPECT_EQ(TDtmGnLibre::PrimerDiaDelMes(afternoon), DateTime(2024, 2, 1));
    EXPECT_EQ(TDtmGnLibre::UltimoDiaDelMes(afternoon), DateTime(2024, 2, 29));
}

TEST(GeneralUtilities, ElapsedTimeRunsPastADayAndNeverBackwards) {
    const DateTime start(2026, 3, 31);
    // One day plus 3723 seconds is 24 h + 1 h 2 min 3 s, so the hours go past 24 instead of
    // wrapping.
    EXPECT_EQ(TDtmGnLibre::TimeEllapsed(start, start.AddDays(1).AddSeconds(3723)), "25:02:03");
    EXPECT_EQ(TDtmGnLibre::TimeEllapsed(start, start.AddSeconds(-5)), "00:00:00");
}

}  // namespace
}  // namespace zolmar
