#include "store/number_field_check.h"

#include <array>
#include <bitset>
#include <charconv>
#include <cmath>

#include "base/text_codec.h"
#include "dictionary/field_definition.h"
#include "dictionary/field_dictionary.h"
#include "store/store_cell.h"

namespace velda {
namespace {

constexpr int kSitePage = 2;
constexpr int kFirstComputedSiteRow = 24;  // "ENDTIEFE AUFSCHL."
constexpr int kLastComputedSiteRow = 29;   // "ANZAHL WP (Ausbau)"
// A value is named in a message only this far; a damaged file may hold a
// line of megabytes.
constexpr std::size_t kShownValueLength = 30;

// "3,2" or "4,0": digits before and after the point. A width without a comma
// is a list number or a text length, unless the type says "N".
bool isNumberWidth(std::string_view width) {
  const auto comma = width.find(',');
  if (comma == std::string_view::npos || comma == 0 || comma + 1 == width.size()) return false;
  for (std::size_t i = 0; i < width.size(); ++i)
    if (i != comma && (width[i] < '0' || width[i] > '9')) return false;
  return true;
}

struct NumberFields {
  std::array<std::bitset<kDictionaryRowsPerPage + 1>, kDictionaryPageSlots + 1> number;
  std::array<std::array<std::string, kDictionaryRowsPerPage + 1>, kDictionaryPageSlots + 1> label;
};

NumberFields collectNumberFields() {
  NumberFields fields;
  // The number fields are the same in every start-up mode; normal mode has
  // the labels the user knows.
  const FieldDictionary dictionary = buildFieldDictionary(false, false);
  for (int page = 1; page <= kDictionaryPageSlots; ++page) {
    for (int row = 1; row <= kDictionaryRowsPerPage; ++row) {
      const std::string& definition = dictionary.definition(page, row);
      if (definition.empty()) continue;
      const FieldDefinition parts = splitDefinition(definition);
      const auto first = parts.label.find_first_not_of(' ');
      fields.label[page][row] = first == std::string::npos ? "" : parts.label.substr(first);
      const bool computed = page == kSitePage && row >= kFirstComputedSiteRow &&
                            row <= kLastComputedSiteRow;
      fields.number[page][row] = parts.type == "N" || isNumberWidth(parts.width) || computed;
    }
  }
  return fields;
}

const NumberFields& numberFields() {
  static const NumberFields fields = collectNumberFields();
  return fields;
}

bool validField(int page, int row) {
  return page >= 1 && page <= kDictionaryPageSlots && row >= 1 && row <= kDictionaryRowsPerPage;
}

std::string shownValue(std::string_view value) {
  if (utf8Length(value) <= kShownValueLength) return std::string(value);
  return utf8Left(value, kShownValueLength) + "...";
}

}  // namespace

bool isSaneNumber(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  bool digits = false;
  bool point = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  if (!digits) return false;
  double value = 0.0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value,
                                      std::chars_format::fixed);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
  if (negative) value = -value;
  return std::isfinite(value) && std::fabs(value) < kLargestStoredNumber;
}

bool isSaneNumberFieldValue(std::string_view text) { return text.empty() || isSaneNumber(text); }

bool isSaneNumberCell(std::string_view cell) {
  const CellParts parts = splitStoreCell(cell);
  return isSaneNumberFieldValue(parts.code) && isSaneNumberFieldValue(parts.text);
}

std::string insanePartOfCell(std::string_view cell) {
  CellParts parts = splitStoreCell(cell);
  return isSaneNumberFieldValue(parts.code) ? std::move(parts.text) : std::move(parts.code);
}

bool isNumberField(int page, int row) {
  return validField(page, row) && numberFields().number[page][row];
}

std::string numberFieldLabel(int page, int row) {
  return validField(page, row) ? numberFields().label[page][row] : std::string();
}

void RefusedNumbers::add(std::string_view label, std::string_view value) {
  if (count_++ > 0) return;
  firstLabel_ = std::string(label);
  firstValue_ = shownValue(value);
}

std::string RefusedNumbers::message(std::string_view fileShown) const {
  if (count_ == 0) return {};
  std::string text = "In der Datei " + std::string(fileShown) + " ist \"" + firstValue_ +
                     "\" im Feld \"" + firstLabel_ +
                     "\" keine gültige Zahl; das Feld bleibt leer.";
  if (count_ == 2) text += " Ebenso wurde 1 weiterer Zahlenwert der Datei nicht übernommen.";
  if (count_ > 2)
    text += " Ebenso wurden " + std::to_string(count_ - 1) +
            " weitere Zahlenwerte der Datei nicht übernommen.";
  return text;
}

}  // namespace velda
