/*
 * Decides which dictionary fields hold numbers and tests values read from files against two rules.
 * isInsaneNumber flags values that any number reader would turn into infinity, NaN or a magnitude
 * of at least kLargestStoredNumber, and isNumberText flags values that are not plain decimals. The
 * number flags and labels for each page and row are built once from the normal-mode field
 * dictionary. The cell helpers apply these tests to the code and text parts of a store cell.
 * RefusedNumbers and NonNumbers collect the findings of one file, keeping the first for the
 * message and counting the rest.
 */
#include "store/number_field_check.h"

#include <array>
#include <bitset>
#include <charconv>
#include <cmath>

#include "base/text_codec.h"
#include "dictionary/field_definition.h"
#include "dictionary/field_dictionary.h"
#include "dictionary/field_rows.h"
#include "store/store_cell.h"

namespace velda {
namespace {

// A value is named in a message only this far; a damaged file may hold a
// line of megabytes.
constexpr std::size_t kShownValueLength = 30;

// "3,2" or "4,0": digits before and after the point. A width without a comma
// is a list number or a text length, unless the type says "N".
bool isNumberWidth(std::string_view width) {
  // "3,2" gives true; ",2", "3," and "12" give false, as does "3,,2", because the second comma is
  // not a digit.
  const auto comma = width.find(',');
  if (comma == std::string_view::npos || comma == 0 || comma + 1 == width.size()) return false;
  for (std::size_t i = 0; i < width.size(); ++i)
    if (i != comma && (width[i] < '0' || width[i] > '9')) return false;
  return true;
}

struct NumberFields {
  // One extra slot in each dimension lets rows be indexed from 1 as the dictionary numbers them;
  // row index 0 stays unused.
  PerPage<std::bitset<kDictionaryRowsPerPage + 1>, kDictionaryPageSlots + 1> number;
  PerPage<std::array<std::string, kDictionaryRowsPerPage + 1>, kDictionaryPageSlots + 1> label;
};

NumberFields collectNumberFields() {
  NumberFields fields;
  // The number fields are the same in every start-up mode; normal mode has
  // the labels the user knows.
  const FieldDictionary dictionary = buildFieldDictionary(false, false);
  for (Page page : kDictionaryPages) {
    for (int row = 1; row <= kDictionaryRowsPerPage; ++row) {
      const std::string& definition = dictionary.definition(page, row);
      if (definition.empty()) continue;
      const FieldDefinition parts = splitDefinition(definition);
      // An all-blank label becomes empty instead of throwing on substr(npos).
      const auto first = parts.label.find_first_not_of(' ');
      fields.label[page][row] = first == std::string::npos ? "" : parts.label.substr(first);
      // The site rows the program fills itself count as numbers whatever their definition says.
      const bool computed = page == Page::Site && row >= row::site::ExposureEndDepth &&
                            row <= row::site::WaterSampleCount;
      fields.number[page][row] = parts.type == "N" || isNumberWidth(parts.width) || computed;
    }
  }
  return fields;
}

const NumberFields& numberFields() {
  static const NumberFields fields = collectNumberFields();
  return fields;
}

bool validField(Page page, int row) {
  // Guards every array index in the lookups below; any other page or row is simply no number
  // field.
  return isDictionaryPage(page) && row >= 1 && row <= kDictionaryRowsPerPage;
}

std::string shownValue(std::string_view value) {
  // Counted in UTF-8 characters, so a multi-byte character is never cut in half. Thirty characters
  // are kept whole, and thirty-one become the first thirty plus "...".
  if (utf8Length(value) <= kShownValueLength) return std::string(value);
  return utf8Left(value, kShownValueLength) + "...";
}

}  // namespace

bool isInsaneNumber(std::string_view value) {
  std::size_t pos = value.find_first_not_of(' ');
  if (pos == std::string_view::npos) return false;
  if (value[pos] == '+' || value[pos] == '-') ++pos;
  const auto startsWith = [&](std::string_view word) {
    if (value.size() - pos < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
      if ((value[pos + i] | 0x20) != word[i]) return false;
    return true;
  };
  if (startsWith("inf") || startsWith("nan")) return true;

  // The longest number at the start: digits, a point, digits, an exponent.
  const std::size_t first = pos;
  bool digits = false;
  const auto skipDigits = [&] {
    while (pos < value.size() && value[pos] >= '0' && value[pos] <= '9') {
      ++pos;
      digits = true;
    }
  };
  skipDigits();
  if (pos < value.size() && value[pos] == '.') {
    ++pos;
    skipDigits();
  }
  // A value without any digits, such as "abc", "." or "-", reads as 0 elsewhere and is not insane.
  if (!digits) return false;
  if (pos < value.size() && (value[pos] == 'e' || value[pos] == 'E')) {
    std::size_t exponent = pos + 1;
    if (exponent < value.size() && (value[exponent] == '+' || value[exponent] == '-')) ++exponent;
    // An "e" without digits after it is not part of the number: for "1e" the scan stops at "e" and
    // 1 is parsed.
    if (exponent < value.size() && value[exponent] >= '0' && value[exponent] <= '9') {
      pos = exponent;
      while (pos < value.size() && value[pos] >= '0' && value[pos] <= '9') ++pos;
    }
  }
  double number = 0.0;
  // Parses from just after the sign, because from_chars rejects a leading "+". The magnitude test
  // uses fabs, so the sign makes no difference: "-1e308" is as insane as "1e308", while "12abc"
  // reads as 12 and passes.
  const auto result = std::from_chars(value.data() + first, value.data() + pos, number);
  if (result.ec == std::errc::result_out_of_range) return true;
  return !std::isfinite(number) || std::fabs(number) >= kLargestStoredNumber;
}

bool isNumberText(std::string_view value) {
  const auto first = value.find_first_not_of(' ');
  // An empty or all-blank value is an empty field, which counts as valid.
  if (first == std::string_view::npos) return true;
  // Trims blanks at both ends, so "  -3.20 " is tested as "3.20" once the sign is removed.
  value = value.substr(first, value.find_last_not_of(' ') - first + 1);
  if (value.front() == '+' || value.front() == '-') value.remove_prefix(1);
  if (value.empty()) return false;
  // from_chars takes no sign of its own here, "inf" or "nan" are no values
  // a field takes, and the whole value must be the number.
  const char c = value.front();
  // Also rejects a second sign, as in "+-3", and words like "inf", which from_chars would
  // otherwise accept.
  if (!(c >= '0' && c <= '9') && c != '.') return false;
  double number = 0.0;
  const auto result =
      std::from_chars(value.data(), value.data() + value.size(), number, std::chars_format::general);
  // The parse must use up the whole value, so "3,20" stops at the comma and fails. An out-of-range
  // value such as "1e999" still counts as number text, because isInsaneNumber judges its size
  // separately.
  return result.ptr == value.data() + value.size() &&
         (result.ec == std::errc() || result.ec == std::errc::result_out_of_range);
}

std::string numberPartOfCell(std::string_view cell) {
  CellParts parts = splitStoreCell(cell);
  return parts.code.empty() ? std::move(parts.text) : std::move(parts.code);
}

bool isInsaneNumberCell(std::string_view cell) {
  const CellParts parts = splitStoreCell(cell);
  return isInsaneNumber(parts.code) || isInsaneNumber(parts.text);
}

std::string insanePartOfCell(std::string_view cell) {
  CellParts parts = splitStoreCell(cell);
  // Meant for a cell isInsaneNumberCell has flagged: the code when it is the insane part,
  // otherwise the text.
  return isInsaneNumber(parts.code) ? std::move(parts.code) : std::move(parts.text);
}

bool isNumberField(Page page, int row) {
  return validField(page, row) && numberFields().number[page][row];
}

std::string numberFieldLabel(Page page, int row) {
  return validField(page, row) ? numberFields().label[page][row] : std::string();
}

void RefusedNumbers::add(std::string_view label, std::string_view value) {
  // The post-increment lets only the first call see 0 and record the label and value; every later
  // call only counts.
  if (count_++ > 0) return;
  firstLabel_ = std::string(label);
  firstValue_ = shownValue(value);
}

std::string RefusedNumbers::message(std::string_view fileShown) const {
  if (count_ == 0) return {};
  std::string text = "In der Datei " + std::string(fileShown) + " ist \"" + firstValue_ +
                     "\" im Feld \"" + firstLabel_ +
                     "\" keine brauchbare Zahl (unendlich, keine Zahl oder zu groß); das Feld "
                     "bleibt leer.";
  // One finding gives only the first sentence, two add the singular sentence, and four add "3
  // weitere", the count minus the one already named.
  if (count_ == 2) text += " Ebenso wurde 1 weiterer Zahlenwert der Datei nicht übernommen.";
  if (count_ > 2)
    text += " Ebenso wurden " + std::to_string(count_ - 1) +
            " weitere Zahlenwerte der Datei nicht übernommen.";
  return text;
}

void NonNumbers::add(std::string_view label, std::string_view value, int record, int row) {
  // As in RefusedNumbers::add, only the first finding is recorded in detail.
  if (count_++ > 0) return;
  firstLabel_ = std::string(label);
  firstValue_ = shownValue(value);
  firstRecord_ = record;
  firstRow_ = row;
}

std::string NonNumbers::message(std::string_view fileShown) const {
  if (count_ == 0) return {};
  // Record 0 stands for a single-record file and gives only the row; record 3, row 7 gives
  // "Datensatz 3, Zeile 7 des Datensatzes".
  const std::string where = firstRecord_ > 0 ? "Datensatz " + std::to_string(firstRecord_) +
                                                   ", Zeile " + std::to_string(firstRow_) +
                                                   " des Datensatzes"
                                             : "Zeile " + std::to_string(firstRow_);
  std::string text = "In der Datei " + std::string(fileShown) + " ist \"" + firstValue_ +
                     "\" im Feld \"" + firstLabel_ + "\" (" + where +
                     ") keine Zahl; eine Zeichnung kann diesen Wert nicht verwenden.";
  if (count_ == 2) text += " Ebenso ist 1 weiteres Zahlenfeld der Datei keine Zahl.";
  if (count_ > 2)
    text += " Ebenso sind " + std::to_string(count_ - 1) +
            " weitere Zahlenfelder der Datei keine Zahl.";
  return text;
}

}  // namespace velda
