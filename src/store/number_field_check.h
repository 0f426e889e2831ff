#pragma once
// Numbers on their way from a file into a page or a record store. A number
// field (type "N" in the field dictionary, or a width of digits and decimals
// that the field-state rules open as a number) takes only a plain decimal
// number well below a million; anything else ("1e308", "inf", "nan", a
// 22-digit value) would turn into an endless or absurd coordinate in the
// drawings. Such a value is not taken, the field stays empty and the user is
// told which file, field and value.
#include <string>
#include <string_view>

namespace velda {

// No stored value reaches this: the widest number field holds six digits
// before the point ("X-Koord. (GK)hoch", 999999.99 at most).
inline constexpr double kLargestStoredNumber = 1e6;

// A decimal number with "." as point, blanks around it allowed, of a
// magnitude below kLargestStoredNumber. The empty text is no number.
bool isSaneNumber(std::string_view text);

// An empty field, or a sane number.
bool isSaneNumberFieldValue(std::string_view text);

// A store cell or field line of a number field: code and text are each empty
// or a sane number.
bool isSaneNumberCell(std::string_view cell);

// The part of a cell (code or text) that is no sane number, for the message.
std::string insanePartOfCell(std::string_view cell);

// Whether row of page holds a number (pages 1 to 11). The display rows 24 to
// 29 of the site page hold the end depths and counts the program computes.
bool isNumberField(int page, int row);

// The field's label as the page shows it, without leading blanks.
std::string numberFieldLabel(int page, int row);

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

}  // namespace velda
