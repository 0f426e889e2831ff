#pragma once
// Small readings of plain text that many files need: blanks around a value,
// whole and decimal numbers written with nothing else in the field, and
// whether a value is one of a few.
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <type_traits>

namespace velda {

// The text without the given characters at either end (blanks by default).
std::string_view trimmed(std::string_view text, std::string_view blanks = " ");

// A whole number and nothing else but blanks around it; no sign "+".
std::optional<int> wholeNumber(std::string_view text);

// A decimal number with "." as decimal point and nothing else but blanks
// around it; no sign "+"; infinity and NaN are no numbers.
std::optional<double> decimalNumber(std::string_view text);

template <typename T, typename Range>
bool isOneOf(const T& value, const Range& choices) {
  return std::find(std::begin(choices), std::end(choices), value) != std::end(choices);
}

template <typename T>
bool isOneOf(const T& value, std::initializer_list<std::type_identity_t<T>> choices) {
  return std::find(choices.begin(), choices.end(), value) != choices.end();
}

}  // namespace velda
