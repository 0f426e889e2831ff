#pragma once
// The date and time picker beside the page grid: a calendar with year and
// month fields, a time group and the labels that hold the value it commits.
// The calendar, the fields and both labels keep their values between uses,
// so the next field opens with the date and time last chosen.
#include <string>

namespace velda {

// By the selected field's type: "D" date, "T" date and time, "H" duration.
enum class PickerMode { Date, DateTime, Duration };

struct DateTimePicker {
  bool visible = false;
  PickerMode mode = PickerMode::Date;
  int year = 2000;   // 1900..2100, the year field and the calendar
  int month = 1;     // 1..12
  int day = 1;
  int hours = 0;     // 0..23
  int minutes = 0;   // 0..60
  int seconds = 0;   // 0..60
  int days = 0;      // 0..100, durations only
  std::string dateLabel;             // "dd.mm.yyyy"
  std::string timeLabel = "00:00:00";
  // What the panel shows for the mode.
  bool timeGroupShown = false;
  bool dayFieldShown = false;
  bool dateButtonShown = false;      // "nur Datum übernehmen"
  bool dateTimeButtonShown = false;  // "Datum und Zeit übernehmen"
  bool timeButtonShown = false;      // "nur Zeit übernehmen"
};

// 5 March 2011 gives "05.03.2011".
std::string composeDateLabel(int year, int month, int day);
// "14:05:09", or for a duration "1d02h30m00s".
std::string composeTimeLabel(const DateTimePicker& picker);

// Takes "dd.mm.yyyy" (the start-up date) into calendar and label; anything
// else leaves the picker as it was.
void takeDateLabel(DateTimePicker& picker, const std::string& label);

// Opens the panel for a field type ("D", "T" or "H"); false for other types.
bool openPicker(DateTimePicker& picker, const std::string& type);

// The calendar, the year and month fields and the time fields; values are
// held inside their fields' limits, the day inside the month.
void setPickerDate(DateTimePicker& picker, int year, int month, int day);
void setPickerTime(DateTimePicker& picker, int hours, int minutes, int seconds, int days = 0);

// The text "Datum und Zeit übernehmen" commits: the date label, a blank and
// the time label.
std::string dateAndTimeText(const DateTimePicker& picker);

}  // namespace velda
