/*
 * Holds the state of a date and time picker and the labels it shows. openPicker sets the mode from
 * a field type and chooses which parts and commit buttons are visible. The setters clamp every
 * number into its range and then rebuild the matching label from the stored fields, so each label
 * always reflects the clamped values. takeDateLabel reads a "dd.mm.yyyy" label back in through
 * setPickerDate, and dateAndTimeText joins both labels.
 */
#include "entry/date_time_picker.h"

#include <algorithm>
#include <charconv>

namespace velda {
namespace {

// Pads a single digit with a leading zero, so 7 gives "07" and 12 stays "12".
std::string twoDigits(int value) {
  std::string text = std::to_string(value);
  return text.size() < 2 ? "0" + text : text;
}

// Gregorian rule: 1900 is not a leap year, but 2000 is.
bool leapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Expects month in 1..12, which setPickerDate guarantees by clamping the month before it asks.
int daysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}

// ok can only turn false, so one failed part fails the whole label. Each part must fill its span
// exactly: "1a" stops early and fails the end check.
int readPart(const std::string& text, std::size_t from, std::size_t length, bool& ok) {
  int value = 0;
  const char* first = text.data() + from;
  auto [end, error] = std::from_chars(first, first + length, value);
  ok = ok && error == std::errc{} && end == first + length;
  return value;
}

}  // namespace

std::string composeDateLabel(int year, int month, int day) {
  return twoDigits(day) + "." + twoDigits(month) + "." + std::to_string(year);
}

// A duration of 1 day, 2 h, 3 min and 4 s gives "1d02h03m04s". Any other mode gives "02:03:04".
std::string composeTimeLabel(const DateTimePicker& picker) {
  if (picker.mode == PickerMode::Duration)
    return std::to_string(picker.days) + "d" + twoDigits(picker.hours) + "h" +
           twoDigits(picker.minutes) + "m" + twoDigits(picker.seconds) + "s";
  return twoDigits(picker.hours) + ":" + twoDigits(picker.minutes) + ":" +
         twoDigits(picker.seconds);
}

// Ignores a label of the wrong shape. Numbers that are out of range are not refused: setPickerDate
// clamps them, so day 31 in month 2 ends on the month's last day.
void takeDateLabel(DateTimePicker& picker, const std::string& label) {
  if (label.size() != 10 || label[2] != '.' || label[5] != '.') return;
  bool ok = true;
  const int day = readPart(label, 0, 2, ok);
  const int month = readPart(label, 3, 2, ok);
  const int year = readPart(label, 6, 4, ok);
  if (ok) setPickerDate(picker, year, month, day);
}

// Any type other than D, T or H returns false and leaves the picker untouched.
bool openPicker(DateTimePicker& picker, const std::string& type) {
  if (type == "D")
    picker.mode = PickerMode::Date;
  else if (type == "T")
    picker.mode = PickerMode::DateTime;
  else if (type == "H")
    picker.mode = PickerMode::Duration;
  else
    return false;
  picker.visible = true;
  picker.timeGroupShown = picker.mode != PickerMode::Date;
  picker.dayFieldShown = picker.mode == PickerMode::Duration;
  // The commit buttons the panel offers once it has the focus.
  picker.dateButtonShown = picker.mode != PickerMode::Duration;
  picker.dateTimeButtonShown = picker.mode == PickerMode::DateTime;
  picker.timeButtonShown = picker.mode == PickerMode::Duration;
  // A date-with-time field always shows the ":" form, even after a duration.
  picker.timeLabel = composeTimeLabel(picker);
  return true;
}

void setPickerDate(DateTimePicker& picker, int year, int month, int day) {
  // Year, then month, then day are clamped in that order, so the day is checked against the
  // clamped month. For example, day 31 in month 4 becomes 30.
  picker.year = std::clamp(year, 1900, 2100);
  picker.month = std::clamp(month, 1, 12);
  picker.day = std::clamp(day, 1, daysInMonth(picker.year, picker.month));
  picker.dateLabel = composeDateLabel(picker.year, picker.month, picker.day);
}

// Every field is clamped before the label is built. Hours run 0..23 and days run 0..100.
void setPickerTime(DateTimePicker& picker, int hours, int minutes, int seconds, int days) {
  picker.hours = std::clamp(hours, 0, 23);
  picker.minutes = std::clamp(minutes, 0, 60);
  picker.seconds = std::clamp(seconds, 0, 60);
  picker.days = std::clamp(days, 0, 100);
  picker.timeLabel = composeTimeLabel(picker);
}

// The two labels are joined with a single space.
std::string dateAndTimeText(const DateTimePicker& picker) {
  return picker.dateLabel + " " + picker.timeLabel;
}

}  // namespace velda
