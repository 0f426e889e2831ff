#pragma once
// Numbers on their way from a file into a page or a record store. A number
// field (type "N" in the field dictionary, or a width of digits and decimals
// that the field-state rules open as a number) must not take a value that
// reads as a number no field can hold: "1e308", "inf", "nan", a 22-digit
// value. Any of them would become an endless or absurd coordinate in the
// drawings. Such a value is not taken, the field stays empty and the user is
// told which file, field and value. A text that does not start like a number
// at all reads as 0 everywhere and is kept as it stands.
#include <string>
#include <string_view>

#include "base/page.h"

namespace velda {

// No stored value reaches this: the widest number field holds six digits
// before the point ("X-Koord. (GK)hoch", 999999.99 at most).
inline constexpr double kLargestStoredNumber = 1e6;

// Whether the value, read as a number the way any part of the program may
// read it (blanks, sign, digits, point, an exponent, "inf" or "nan"), is
// infinite, not a number or of a magnitude of kLargestStoredNumber or more.
bool isInsaneNumber(std::string_view value);

// Whether the value is a decimal number as the program writes one: blanks
// around it, a sign, digits with "." as decimal point (an exponent too). An
// empty value is an empty field, not a wrong one; "3,20" and "abc" are no
// numbers.
bool isNumberText(std::string_view value);

// The part of a store cell or field line that is read as its number: the
// code, or the text where the code is empty.
std::string numberPartOfCell(std::string_view cell);

// A store cell or field line whose code or text is an insane number.
bool isInsaneNumberCell(std::string_view cell);

// The part of such a cell (code or text) that is, for the message.
std::string insanePartOfCell(std::string_view cell);

// Whether row of page holds a number (the data pages). The display rows 24 to
// 29 of the site page hold the end depths and counts the program computes.
bool isNumberField(Page page, int row);

// The field's label as the page shows it, without leading blanks.
std::string numberFieldLabel(Page page, int row);

// The numbers of one file that were not taken: the first one is named in the
// message, the rest are counted.
class RefusedNumbers {
 public:
  void add(std::string_view label, std::string_view value);
  int count() const { return count_; }
  bool empty() const { return count_ == 0; }
  // German message naming the file as shown, the first field and its value.
  std::string message(std::string_view fileShown) const;

 private:
  int count_ = 0;
  std::string firstLabel_;
  std::string firstValue_;
};

// The number fields of one file that hold no number ("3,20", "abc"): they are
// kept as they stand, but whatever reads them as a number cannot use them.
// The first one is named with its record and row, the rest are counted.
class NonNumbers {
 public:
  // record counts from 1; 0 for a file of one record.
  void add(std::string_view label, std::string_view value, int record, int row);
  int count() const { return count_; }
  bool empty() const { return count_ == 0; }
  std::string message(std::string_view fileShown) const;

 private:
  int count_ = 0;
  std::string firstLabel_;
  std::string firstValue_;
  int firstRecord_ = 0;
  int firstRow_ = 0;
};

}  // namespace velda
