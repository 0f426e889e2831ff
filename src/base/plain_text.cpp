/*
 * Trims blanks and reads whole or decimal numbers with std::from_chars, which succeeds here only
 * when the number fills the whole trimmed field.
 */
#include "base/plain_text.h"

#include <charconv>
#include <cmath>

namespace velda {

std::string_view trimmed(std::string_view text, std::string_view blanks) {
  const auto first = text.find_first_not_of(blanks);
  // Empty text, or text made only of the given characters, gives an empty view.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

std::optional<int> wholeNumber(std::string_view text) {
  text = trimmed(text);
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // " 42 " reads as 42, "42m" stops at "m" and fails, and a value beyond int's range sets an error
  // and fails.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<double> decimalNumber(std::string_view text) {
  text = trimmed(text);
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value))
    return std::nullopt;
  return value;
}

}  // namespace velda
