#pragma once
// Dates, times and durations typed into the edit field in German form
// ("12.03.2026", "12.03.2026 14:30", "1d02h30m00s"), read by the limits of
// the date and time picker and written as the picker writes them.
#include <string>

#include "entry/date_time_picker.h"

namespace velda {

struct TypedDate {
  bool ok = false;
  std::string text;     // as the picker writes it; empty clears the field
  std::string message;  // why it was refused, naming the expected form
  int year = 0, month = 0, day = 0;
  bool hasDate = false;
  bool hasTime = false;
  int hours = 0, minutes = 0, seconds = 0, days = 0;
};

// True for the picker's field types "D", "T" and "H".
bool isPickerType(const std::string& type);

// Reads a typed value of a "D", "T" or "H" field.
TypedDate readTypedDate(const std::string& typed, const std::string& type);

// Sets the picker to a field's value, so that it opens there; a value that
// cannot be read leaves the picker as it was.
void setPickerToValue(DateTimePicker& picker, const std::string& value, const std::string& type);

}  // namespace velda
