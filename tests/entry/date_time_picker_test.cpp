/*
 * Checks the date and time picker helpers: how labels are formatted, which controls each field
 * type shows, how out-of-range fields are clamped and how a start date is read from a label. A
 * single picker is reused across several opens, so the time set during one open is still present
 * in the next.
 */
#include "entry/date_time_picker.h"

#include <gtest/gtest.h>

namespace velda {
namespace {

TEST(DateTimePickerTest, DateLabelHasTwoDigitDayAndMonth) {
  EXPECT_EQ(composeDateLabel(2011, 3, 5), "05.03.2011");
  EXPECT_EQ(composeDateLabel(1999, 12, 31), "31.12.1999");
}

TEST(DateTimePickerTest, TimeAndDurationForms) {
  DateTimePicker picker;
  // "T" and "H" open the picker. The numeric type "N" does not, and openPicker reports that with
  // false.
  ASSERT_TRUE(openPicker(picker, "T"));
  setPickerTime(picker, 14, 5, 9);
  EXPECT_EQ(picker.timeLabel, "14:05:09");
  ASSERT_TRUE(openPicker(picker, "H"));
  // The fourth argument is the day count, shown only in the duration form: 1 day, 2 h and 30 min
  // give "1d02h30m00s".
  setPickerTime(picker, 2, 30, 0, 1);
  EXPECT_EQ(picker.timeLabel, "1d02h30m00s");
  // A date-with-time field after a duration shows the ":" form again.
  ASSERT_TRUE(openPicker(picker, "T"));
  EXPECT_EQ(picker.timeLabel, "02:30:00");
  EXPECT_FALSE(openPicker(picker, "N"));
}

TEST(DateTimePickerTest, ButtonsAndGroupsByType) {
  DateTimePicker picker;
  openPicker(picker, "D");
  EXPECT_TRUE(picker.dateButtonShown);
  EXPECT_FALSE(picker.dateTimeButtonShown || picker.timeButtonShown || picker.timeGroupShown);
  openPicker(picker, "T");
  EXPECT_TRUE(picker.dateButtonShown && picker.dateTimeButtonShown && picker.timeGroupShown);
  EXPECT_FALSE(picker.dayFieldShown);
  openPicker(picker, "H");
  EXPECT_TRUE(picker.timeButtonShown && picker.dayFieldShown);
  EXPECT_FALSE(picker.dateButtonShown);
}

TEST(DateTimePickerTest, FieldsStayInsideTheirLimits) {
  DateTimePicker picker;
  // Out-of-range parts are clamped: the year to 2100, the month to 12 and the day to the month's
  // length, which is 29 in 2012 and 28 in 2011.
  setPickerDate(picker, 2101, 13, 40);
  EXPECT_EQ(picker.dateLabel, "31.12.2100");
  setPickerDate(picker, 2012, 2, 30);
  EXPECT_EQ(picker.dateLabel, "29.02.2012");
  setPickerDate(picker, 2011, 2, 29);
  EXPECT_EQ(picker.dateLabel, "28.02.2011");
  openPicker(picker, "H");
  // In the duration form, hours stop at 23, minutes at 0 from below, seconds at 60 and days at
  // 100.
  setPickerTime(picker, 30, -1, 61, 101);
  EXPECT_EQ(picker.timeLabel, "100d23h00m60s");
}

TEST(DateTimePickerTest, TakesTheStartDate) {
  DateTimePicker picker;
  takeDateLabel(picker, "05.03.2011");
  EXPECT_EQ(picker.year, 2011);
  EXPECT_EQ(picker.month, 3);
  EXPECT_EQ(picker.dateLabel, "05.03.2011");
  // A label that cannot be read leaves the previous date in place.
  takeDateLabel(picker, "garbage");
  EXPECT_EQ(picker.dateLabel, "05.03.2011");
}

}  // namespace
}  // namespace velda
