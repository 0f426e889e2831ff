#include "drawing/dxf_number_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace velda {
namespace {

// A double holds 15 significant decimal digits reliably; rounding to them
// first gives back the decimal a coordinate was meant as (12.345, not
// 12.3449999...), and the two-decimal rounding then works on that.
constexpr int kSignificantDigits = 15;

// Below this magnitude the cents can be taken straight from value * 100 as
// long as the fraction is clearly away from one half: the error of the
// multiplication and of the 15-digit rounding stays far below the margin.
constexpr double kFastPathLimit = 1e6;
constexpr double kHalfMargin = 1e-6;

void appendCents(std::string& out, bool negative, std::uint64_t cents) {
  if (negative) out += '-';
  std::array<char, 24> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), cents / 100).ptr;
  out.append(digits.data(), end);
  const auto rest = static_cast<char>(cents % 100);
  out += '.';
  out += static_cast<char>('0' + rest / 10);
  out += static_cast<char>('0' + rest % 10);
}

// The exact route: round the magnitude to 15 significant digits, then to
// two decimals, half away from zero, on that digit string.
void appendByDecimalDigits(std::string& out, bool negative, double magnitude) {
  std::array<char, 40> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                 std::chars_format::scientific, kSignificantDigits - 1)
                       .ptr;
  // d.ddddddddddddddde+XX
  std::string mantissa;
  mantissa += text[0];
  mantissa.append(text.data() + 2, kSignificantDigits - 1);
  int exponent = 0;
  const char* exponentStart = text.data() + 2 + (kSignificantDigits - 1) + 1;
  if (*exponentStart == '+') ++exponentStart;
  std::from_chars(exponentStart, end, exponent);

  // Digits up to the hundredths: the integer part has exponent + 1 digits.
  const int kept = exponent + 3;
  std::string cents;
  bool roundUp = false;
  if (kept <= 0) {
    roundUp = kept == 0 && mantissa[0] >= '5';
  } else if (kept >= kSignificantDigits) {
    cents = mantissa + std::string(static_cast<std::size_t>(kept - kSignificantDigits), '0');
  } else {
    cents = mantissa.substr(0, static_cast<std::size_t>(kept));
    roundUp = mantissa[static_cast<std::size_t>(kept)] >= '5';
  }
  if (roundUp) {
    std::size_t i = cents.size();
    while (i > 0 && cents[i - 1] == '9') cents[--i] = '0';
    if (i == 0) {
      cents.insert(cents.begin(), '1');
    } else {
      ++cents[i - 1];
    }
  }
  if (cents.size() < 3) cents.insert(0, 3 - cents.size(), '0');

  if (negative) out += '-';
  out.append(cents, 0, cents.size() - 2);
  out += '.';
  out.append(cents, cents.size() - 2, 2);
}

}  // namespace

void appendDxfNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");
    return;
  }
  const bool negative = value < 0;
  const double magnitude = std::fabs(value);
  if (magnitude < kFastPathLimit) {
    const double scaled = magnitude * 100.0;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) > kHalfMargin) {
      appendCents(out, negative, static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0));
      return;
    }
  }
  appendByDecimalDigits(out, negative, magnitude);
}

bool isDrawableNumber(double value) {
  return std::isfinite(value) && std::fabs(value) <= kLargestDrawingNumber;
}

std::string formatDxfNumber(double value) {
  std::string text;
  appendDxfNumber(text, value);
  return text;
}

void appendDxfHandle(std::string& out, std::uint32_t handle) {
  std::array<char, 12> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), handle, 16).ptr;
  for (const char* c = digits.data(); c != end; ++c) {
    out += (*c >= 'a' && *c <= 'f') ? static_cast<char>(*c - 'a' + 'A') : *c;
  }
}

std::string dxf_handle(std::uint32_t handle) {
  std::string text;
  appendDxfHandle(text, handle);
  return text;
}

}  // namespace velda
