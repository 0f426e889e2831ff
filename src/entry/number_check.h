#pragma once
// The check of a typed number: digits before and after the point, padding
// with zeros, the range with its defaults and the rules against the values
// already entered beside it. Every failing check replaces the message of an
// earlier one, so the message of the last failing check is the one shown.
#include <string>
#include <vector>

#include "store/pages.h"

namespace velda {

struct SelectedField;

// Without a range (or with nothing before "/") a number may lie anywhere here.
inline constexpr double kDefaultSmallest = -15000.0;
inline constexpr double kDefaultLargest = 1000000.0;

inline constexpr const char* kNotANumberMessage = "falsche Eingabe!";

// What the neighbour rules read besides the grids.
struct NeighbourContext {
  const Pages& pages;
  Page page = Page::Folder;
  int row = 0;
  double deepestExposureDepth = 0.0;
};

struct NumberCheckResult {
  bool failed = false;
  std::string message;        // of the last failing check
  bool notANumber = false;    // "falsche Eingabe!" is shown before the message
  std::string completedText;  // the text padded to the allowed decimals
  double value = 0.0;         // the number read (what stood before a fault)
};

struct DigitCount {
  int before = 0;
  int after = 0;
};
// Counts as the user sees it: "-.5" and ".5" have one digit before the point.
DigitCount countDigits(const std::string& text);

// Digits allowed before and after the point by a width such as "3,2" or "4".
DigitCount allowedDigits(const std::string& width);

struct NumberRange {
  double smallest = kDefaultSmallest;
  double largest = kDefaultLargest;
};
NumberRange parseRange(const std::string& range);

// Reads a number with "." as decimal point and an optional leading "-".
// Returns false when the whole text is not one number; value then holds what
// could be read from its start.
bool readNumber(const std::string& text, double& value);

// The messages of the neighbour rules that fail for the value, in the order
// of the rules.
std::vector<std::string> failingNeighbourRules(const NeighbourContext& context, double value);

// Steps of the check in their order: digits, neighbours, number, range.
NumberCheckResult checkNumber(const std::string& text, const SelectedField& field,
                              const NeighbourContext& context);

}  // namespace velda
