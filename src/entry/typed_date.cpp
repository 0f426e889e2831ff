/*
 * Turns text typed into a date, date-time or duration field into a TypedDate. The result is either
 * refused, with a message naming the expected form, or accepted, with the text in the picker's
 * form. The input is trimmed of spaces, matched against a regex and split into numbers, then
 * checked against the picker's limits. setPickerToValue uses the same reader to open the picker at
 * a field's value.
 */
#include "entry/typed_date.h"

#include <cstdio>
#include <regex>

namespace velda {
namespace {

constexpr const char* kDateForm =
    "Datum bitte als TT.MM.JJJJ eingeben (z. B. 12.03.2026).";
constexpr const char* kDateTimeForm =
    "Datum und Zeit bitte als TT.MM.JJJJ hh:mm eingeben (z. B. 12.03.2026 14:30).";
constexpr const char* kDurationForm =
    "Dauer bitte als 1d02h30m00s oder hh:mm eingeben (z. B. 0d04h30m00s).";

bool leapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // February has 29 days in leap years: 2000 and 2024 are leap years, 1900 and 2025 are not.
  return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}

std::string twoDigits(int value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d", value);
  return buffer;
}

// The picker's limits: years 1900..2100, hours 0..23, minutes and seconds 0..60.
bool dateInLimits(const TypedDate& d) {
  return d.year >= 1900 && d.year <= 2100 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
         d.day <= daysInMonth(d.year, d.month);
}
bool timeInLimits(const TypedDate& d) {
  return d.hours >= 0 && d.hours <= 23 && d.minutes >= 0 && d.minutes <= 60 && d.seconds >= 0 &&
         d.seconds <= 60 && d.days >= 0 && d.days <= 100;
}

std::string timeText(const TypedDate& d) {
  return twoDigits(d.hours) + ":" + twoDigits(d.minutes) + ":" + twoDigits(d.seconds);
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // Only spaces are trimmed, so a tab makes the value fail to match.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

TypedDate refused(const char* message) {
  TypedDate result;
  result.message = message;
  return result;
}

}  // namespace

bool isPickerType(const std::string& type) { return type == "D" || type == "T" || type == "H"; }

TypedDate readTypedDate(const std::string& typed, const std::string& type) {
  const std::string value = trimmed(typed);
  TypedDate d;
  // Empty or all-space input is accepted with empty text, which clears the field.
  if (value.empty()) {
    d.ok = true;
    return d;
  }
  std::smatch m;
  if (type == "H") {
    // Up to three digits of days, then one or two digits each of hours, minutes and seconds:
    // "1d2h30m0s" reads as 1, 2, 30 and 0.
    static const std::regex duration(R"((\d{1,3})d(\d{1,2})h(\d{1,2})m(\d{1,2})s)");
    // The clock form hh:mm or hh:mm:ss gives a duration of zero days.
    static const std::regex clock(R"((\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)");
    if (std::regex_match(value, m, duration)) {
      d.days = std::stoi(m[1]);
      d.hours = std::stoi(m[2]);
      d.minutes = std::stoi(m[3]);
      d.seconds = std::stoi(m[4]);
    } else if (std::regex_match(value, m, clock)) {
      d.hours = std::stoi(m[1]);
      d.minutes = std::stoi(m[2]);
      d.seconds = m[3].matched ? std::stoi(m[3]) : 0;
    } else {
      return refused(kDurationForm);
    }
    // For example, 24 hours or more than 100 days refuse the value.
    if (!timeInLimits(d)) return refused(kDurationForm);
    d.ok = d.hasTime = true;
    // For example, "4:30" is written as "0d04h30m00s".
    d.text = std::to_string(d.days) + "d" + twoDigits(d.hours) + "h" + twoDigits(d.minutes) +
             "m" + twoDigits(d.seconds) + "s";
    return d;
  }
  const char* form = type == "T" ? kDateTimeForm : kDateForm;
  // One pattern serves D and T: day.month.four-digit year, optionally followed by spaces and a
  // time.
  static const std::regex date(R"((\d{1,2})\.(\d{1,2})\.(\d{4})(?: +(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?)");
  if (!std::regex_match(value, m, date)) return refused(form);
  d.day = std::stoi(m[1]);
  d.month = std::stoi(m[2]);
  d.year = std::stoi(m[3]);
  d.hasDate = true;
  d.hasTime = m[4].matched;
  // A time typed into a D field refuses the whole value rather than dropping the time.
  if (d.hasTime && type != "T") return refused(form);
  if (d.hasTime) {
    d.hours = std::stoi(m[4]);
    d.minutes = std::stoi(m[5]);
    d.seconds = m[6].matched ? std::stoi(m[6]) : 0;
  }
  // For example, 31.04.2026 is refused because April has 30 days, and 29.02.2025 is refused
  // because 2025 is no leap year.
  if (!dateInLimits(d) || !timeInLimits(d)) return refused(form);
  d.ok = true;
  d.text = composeDateLabel(d.year, d.month, d.day);
  if (d.hasTime) d.text += " " + timeText(d);
  return d;
}

void setPickerToValue(DateTimePicker& picker, const std::string& value, const std::string& type) {
  const TypedDate d = readTypedDate(value, type);
  // Empty values are read as ok with empty text, and they also leave the picker unchanged.
  if (!d.ok || d.text.empty()) return;
  if (d.hasDate) setPickerDate(picker, d.year, d.month, d.day);
  if (d.hasTime) setPickerTime(picker, d.hours, d.minutes, d.seconds, d.days);
}

}  // namespace velda
