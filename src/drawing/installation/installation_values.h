#pragma once
// Reading the numbers of the installation drawing from field texts written
// by this or another program, and telling the user once about those that are
// no number: the drawing leaves out what such a value belongs to and goes on.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"

namespace velda {

// What a field text holds: nothing, a number, or something that is no number.
struct FieldNumber {
  bool empty = true;
  std::optional<double> value;  // set when the text is a number
  bool notANumber() const { return !empty && !value; }
  // Empty reads as `missing`; no number reads as nullopt.
  std::optional<double> orIfEmpty(double missing) const {
    return empty ? std::optional<double>(missing) : value;
  }
};

// Blanks around the number are allowed, "." is the decimal point, a leading
// "+" or "-" is kept; anything else makes the text no number.
FieldNumber readFieldNumber(std::string_view text);

// Halves to even, as the installation drawing rounds its diameters and grid.
double nearestHalfEven(double value);

// The messages of one drawing run, each kept once.
class DrawingNotes {
 public:
  void add(std::string message);
  const std::vector<std::string>& messages() const { return messages_; }
  // Success without messages; otherwise one failure that lists them all.
  Status status() const;

 private:
  std::vector<std::string> messages_;
};

// "<what> "<text>" ist keine Zahl; <consequence>"
std::string notANumberMessage(std::string_view what, std::string_view text,
                              std::string_view consequence);

}  // namespace velda
