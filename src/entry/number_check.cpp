/*
 * Checks a number typed into a field in four steps: the digit counts against the field's width
 * (padding missing decimals with zeros), the neighbour rules that compare the value with depths
 * already entered on the same or related pages, whether the text is a number at all, and the range
 * read from the field. Each failing check calls the fail lambda, which overwrites result.message.
 * The neighbour rules sit in one static table. failingNeighbourRules filters that table by the
 * context's page and row and collects the message of each rule that does not pass.
 */
#include "entry/number_check.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "dictionary/field_rows.h"
#include "entry/entry_session.h"
#include "store/store_cell.h"

namespace velda {
namespace {

// The messages of the neighbour rules; the numbers are those every user knows
// from the message boxes.
std::string message3() { return "Wert zu groß oder zu klein!"; }
std::string message4() { return "\"Teufe bis\" größer als Endtiefe Aufschluss!"; }
std::string message5() { return "\"Teufe bis\" muss kleiner als nächste \"Teufe bis\" sein!"; }
// end is the exposure end depth's code as it is stored on the site page, put into the message
// unchanged.
std::string message6(const std::string& end) {
  return "\"GW Werte\" müssen kleiner als Aufschluss-Endtiefe (" + end + ") sein!";
}
std::string message7(const std::string& end) {
  return "\"Entnahmetiefe\" muss kleiner als Aufschluss-Endtiefe (" + end + ") sein!";
}
std::string message9() { return "\"Teufe von/bis\" nicht innerhalb von Rohr OK/UK!"; }
std::string message10() { return "\"Filter von/bis\" nicht innerhalb von Teufe von/bis!"; }
std::string message11() { return "\"Teufe bis\" muss grösser als \"Teufe von\" sein!"; }
std::string message12() { return "Fehler bei \"Teufe von/bis\" oder \"Filter von/bis\"!"; }
std::string message13(const std::string& end) {
  return "\"Verfüllung Teufe bis\" muss kleiner als Aufschluss-Endtiefe (" + end + ") sein!";
}

// Skips leading spaces, then reads the leading digits. Text without digits, a negative number or a
// number too large for int yields 0. So a width part " 2" reads as 2, and "-3" reads as 0.
int parseCount(const std::string& text) {
  int value = 0;
  const char* first = text.data();
  while (first != text.data() + text.size() && *first == ' ') ++first;
  std::from_chars(first, text.data() + text.size(), value);
  return value < 0 ? 0 : value;
}

// A neighbour: the code of a row, read as a number; an empty code is nothing
// to compare against, so the rule that needs it does not apply.
struct Neighbour {
  bool present = false;
  double value = 0.0;
};

// present keeps an empty code apart from a code that reads as 0. An empty code stays {false, 0.0},
// so the rules treat that neighbour as missing.
Neighbour neighbour(const Pages& pages, Page page, int row) {
  const std::string& code = pages[page].code(row);
  if (code.empty()) return {};
  return {true, leadingNumber(code)};
}

// Bundles the context with m, the value being checked, so each rule lambda reads neighbours by
// page and row. endDepthCode gives the site page's exposure end depth as typed, for the messages.
struct RuleInput {
  const NeighbourContext& c;
  double m;
  Neighbour at(Page page, int row) const { return neighbour(c.pages, page, row); }
  const std::string& code(Page page, int row) const { return c.pages[page].code(row); }
  const std::string& endDepthCode() const {
    return c.pages[Page::Site].code(row::site::ExposureEndDepth);
  }
};

// A rule: where it applies and whether the value passes; the message when not.
struct NeighbourRule {
  // A rule is consulted only when this page equals the context's page and appliesToRow accepts the
  // context's row.
  Page page;
  std::function<bool(int row)> appliesToRow;
  std::function<bool(const RuleInput&)> passes;
  std::function<std::string(const RuleInput&)> message;
};

bool isRow(int row, std::initializer_list<int> rows) {
  for (int r : rows)
    if (r == row) return true;
  return false;
}

// Both pass when the neighbour is empty. Equal values pass both: m = 5.00 against a neighbour of
// 5.00 is neither above nor below it.
bool notAbove(Neighbour n, double m) { return !n.present || m <= n.value; }
bool notBelow(Neighbour n, double m) { return !n.present || m >= n.value; }
// Samples whose kind code is exactly the text "15" are exempt from the depth-to and end-depth
// rules.
bool sampleHasRange(const RuleInput& in) {
  return in.code(Page::Sample, row::sample::Kind) != "15";
}

// Built once, on the first call, as a function-local static. The table order is the order of the
// returned messages, so for one value the last failing rule's message is the one checkNumber keeps
// from this step.
const std::vector<NeighbourRule>& neighbourRules() {
  namespace layer = row::layer;
  namespace sample = row::sample;
  namespace ex = row::exposure;
  namespace gw = row::groundwater;
  namespace inst = row::installation;
  namespace pp = row::pipe;
  namespace fill = row::backfill;
  // clang-format off
  static const std::vector<NeighbourRule> kRules = {
    // Layers: the lower depth lies below the upper one and inside the exposure.
    {Page::Layer, [](int r) { return r == layer::DepthTo; },
        [](const RuleInput& in) {
          // Strictly greater: a layer whose depth to equals its depth from, say both 2.00, fails
          // with message3.
          auto n = in.at(Page::Layer, layer::DepthFrom); return !n.present || in.m > n.value; },
        [](const RuleInput&) { return message3(); }},
    {Page::Layer, [](int r) { return r == layer::DepthTo; },
        [](const RuleInput& in) { return in.m <= in.c.deepestExposureDepth; },
        [](const RuleInput&) { return message4(); }},
    // Samples: the lower depth lies below the upper one (not for kind 15).
    {Page::Sample, [](int r) { return r == sample::DepthTo; },
        [](const RuleInput& in) {
          auto n = in.at(Page::Sample, sample::DepthFrom);
          // A sample of kind 15 passes at once. Otherwise an empty depth from passes, and a filled
          // one must be strictly less than m.
          return !sampleHasRange(in) || !n.present || in.m > n.value; },
        [](const RuleInput&) { return message3(); }},
    // Exposure sections: "Tiefe bis" below "Tiefe von" (the row above) and
    // above the next section's "Tiefe bis" (sections 1 to 6).
    {Page::Exposure, [](int r) { return r % ex::RowsPerSection == ex::DepthTo; },
        [](const RuleInput& in) {
          // in.c.row - 1 is relative to the row being edited, so each section's depth to is
          // compared with the row directly above it in that same section.
          auto n = in.at(Page::Exposure, in.c.row - 1); return !n.present || in.m > n.value; },
        [](const RuleInput&) { return message3(); }},
    {Page::Exposure,
        [](int r) {
          // Only the depth-to rows of sections 1 to 6 are listed. For each of them, the row
          // RowsPerSection further down is the same row of the next section.
          return isRow(r, {ex::inSection(1, ex::DepthTo), ex::inSection(2, ex::DepthTo),
                           ex::inSection(3, ex::DepthTo), ex::inSection(4, ex::DepthTo),
                           ex::inSection(5, ex::DepthTo), ex::inSection(6, ex::DepthTo)}); },
        [](const RuleInput& in) {
          auto n = in.at(Page::Exposure, in.c.row + ex::RowsPerSection);
          // Strictly less: 4.00 here against 4.00 in the next section fails with message5.
          return !n.present || in.m < n.value; },
        [](const RuleInput&) { return message5(); }},
    // Groundwater and samples inside the exposure.
    {Page::Groundwater,
        [](int r) { return isRow(r, {gw::EncounteredDepth, gw::RiseDepth, gw::RestLevel}); },
        [](const RuleInput& in) {
          // Compares with the site page's end depth code. The layer and backfill rules compare
          // with the context's deepestExposureDepth instead.
          return notAbove(in.at(Page::Site, row::site::ExposureEndDepth), in.m); },
        [](const RuleInput& in) { return message6(in.endDepthCode()); }},
    {Page::Sample, [](int r) { return isRow(r, {sample::DepthFrom, sample::DepthTo}); },
        [](const RuleInput& in) {
          return !sampleHasRange(in) ||
                 notAbove(in.at(Page::Site, row::site::ExposureEndDepth), in.m); },
        [](const RuleInput& in) { return message7(in.endDepthCode()); }},
    // Partial pipes inside the installation's pipe, filters inside the pipe.
    {Page::Pipe, [](int r) { return isRow(r, {pp::DepthFrom, pp::DepthTo}); },
        [](const RuleInput& in) {
          // The value must lie within PipeTop..PipeBottom, bounds included. A bound left empty on
          // the installation page is not checked.
          return notBelow(in.at(Page::Installation, inst::PipeTop), in.m) &&
                 notAbove(in.at(Page::Installation, inst::PipeBottom), in.m); },
        [](const RuleInput&) { return message9(); }},
    {Page::Pipe, [](int r) { return r == pp::DepthFrom; },
        [](const RuleInput& in) {
          // Depth from must not lie below either filter depth. There is one rule per filter row,
          // so a value below both filters adds message12 twice to the list.
          auto n = in.at(Page::Pipe, pp::FilterFrom); return !n.present || n.value >= in.m; },
        [](const RuleInput&) { return message12(); }},
    {Page::Pipe, [](int r) { return r == pp::DepthFrom; },
        [](const RuleInput& in) {
          auto n = in.at(Page::Pipe, pp::FilterTo); return !n.present || n.value >= in.m; },
        [](const RuleInput&) { return message12(); }},
    {Page::Pipe, [](int r) { return r == pp::DepthTo; },
        [](const RuleInput& in) {
          // The mirror of the two rules above: depth to must not lie above either filter depth.
          auto n = in.at(Page::Pipe, pp::FilterFrom); return !n.present || n.value <= in.m; },
        [](const RuleInput&) { return message12(); }},
    {Page::Pipe, [](int r) { return r == pp::DepthTo; },
        [](const RuleInput& in) {
          auto n = in.at(Page::Pipe, pp::FilterTo); return !n.present || n.value <= in.m; },
        [](const RuleInput&) { return message12(); }},
    {Page::Pipe, [](int r) { return isRow(r, {pp::FilterFrom, pp::FilterTo}); },
        [](const RuleInput& in) {
          // Each filter depth must lie between the pipe's depth from and depth to, ends included.
          return notBelow(in.at(Page::Pipe, pp::DepthFrom), in.m) &&
                 notAbove(in.at(Page::Pipe, pp::DepthTo), in.m); },
        [](const RuleInput&) { return message10(); }},
    {Page::Pipe, [](int r) { return r == pp::DepthTo; },
        [](const RuleInput& in) { return notBelow(in.at(Page::Pipe, pp::DepthFrom), in.m); },
        [](const RuleInput&) { return message11(); }},
    // Backfill: from above to below, not deeper than the exposure.
    {Page::Backfill, [](int r) { return r == fill::DepthFrom; },
        [](const RuleInput& in) { return notAbove(in.at(Page::Backfill, fill::DepthTo), in.m); },
        [](const RuleInput&) { return message11(); }},
    {Page::Backfill, [](int r) { return r == fill::DepthTo; },
        [](const RuleInput& in) { return notBelow(in.at(Page::Backfill, fill::DepthFrom), in.m); },
        [](const RuleInput&) { return message11(); }},
    {Page::Backfill, [](int r) { return r == fill::DepthTo; },
        [](const RuleInput& in) {
          // Applies only once a backfill depth from is entered. The value is compared with the
          // context's deepestExposureDepth, and the message quotes the site page's end depth code.
          return !in.at(Page::Backfill, fill::DepthFrom).present ||
                 in.m <= in.c.deepestExposureDepth; },
        [](const RuleInput& in) { return message13(in.endDepthCode()); }},
  };
  // clang-format on
  return kRules;
}

}  // namespace

// Without a point, every character except a leading "-" counts before it: "-123" gives {3, 0}.
// With a point, "12.50" gives {2, 2} and "1." gives {1, 0}. Empty text gives {0, 0}.
DigitCount countDigits(const std::string& text) {
  const int sign = !text.empty() && text.front() == '-' ? 1 : 0;
  const auto point = text.find('.');
  if (point == std::string::npos) return {static_cast<int>(text.size()) - sign, 0};
  // "-.5" and ".5" count as if the leading zero were there.
  const int before = std::max(1, static_cast<int>(point) - sign);
  return {before, static_cast<int>(text.size() - point - 1)};
}

// The part after the comma sets the decimals: "3,2" gives {3, 2}, and "4" gives {4, 0}.
DigitCount allowedDigits(const std::string& width) {
  const auto comma = width.find(',');
  if (comma == std::string::npos) return {parseCount(width), 0};
  return {parseCount(width.substr(0, comma)), parseCount(width.substr(comma + 1))};
}

// The text is "smallest/largest", and a part that does not read as a whole number keeps its
// default. "0/50" gives 0..50 and "5/" gives 5..1000000. "/5" and a text without a slash keep both
// defaults. If the smallest part fails, the largest is not read at all.
NumberRange parseRange(const std::string& range) {
  NumberRange result;
  const auto slash = range.find('/');
  if (slash == std::string::npos || slash == 0) return result;
  double smallest = 0.0;
  if (!readNumber(range.substr(0, slash), smallest)) return result;
  result.smallest = smallest;
  double largest = 0.0;
  if (readNumber(range.substr(slash + 1), largest)) result.largest = largest;
  return result;
}

// Scans an optional "-", then digits with at most one "."; the scan stops at the first other
// character. value gets leadingNumber of the scanned start either way. The result is true only
// when that start holds a digit and covers the whole text: "12.5" is true, while "1.2.3", "-" and
// "." are false.
bool readNumber(const std::string& text, double& value) {
  value = 0.0;
  if (text.empty()) return false;
  // Only what the edit field lets through: an optional "-", digits, one ".".
  std::size_t i = 0;
  if (text[0] == '-') ++i;
  bool digits = false;
  bool point = false;
  std::size_t end = i;
  for (; end < text.size(); ++end) {
    const char c = text[end];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  value = leadingNumber(text.substr(0, end));
  return digits && end == text.size();
}

// Filters the whole table by page, then by row. A value that fails no applicable rule yields an
// empty list.
std::vector<std::string> failingNeighbourRules(const NeighbourContext& context, double value) {
  std::vector<std::string> messages;
  const RuleInput in{context, value};
  for (const auto& rule : neighbourRules()) {
    if (rule.page != context.page || !rule.appliesToRow(context.row)) continue;
    if (!rule.passes(in)) messages.push_back(rule.message(in));
  }
  return messages;
}

// completedText starts as the typed text. value is taken from readNumber even when the text is not
// a number, and it feeds both the neighbour check and the range check.
NumberCheckResult checkNumber(const std::string& text, const SelectedField& field,
                              const NeighbourContext& context) {
  NumberCheckResult result;
  result.completedText = text;
  auto fail = [&](std::string message) {
    result.failed = true;
    result.message = std::move(message);
  };

  const NumberRange range = parseRange(field.range);
  const DigitCount allowed = allowedDigits(field.width);
  const DigitCount typed = countDigits(text);
  // Too many digits on either side fails, and then no padding happens. Otherwise missing decimals
  // are padded: with width "3,2", "5" and "5." both become "5.00", and "5.5" becomes "5.50".
  if (typed.before > allowed.before || typed.after > allowed.after) {
    fail("falsche Vor- bzw. Nachkommaanzahl! (" + field.width + ")");
  } else if (typed.after < allowed.after) {
    if (typed.after == 0 && (text.empty() || text.back() != '.')) result.completedText += '.';
    result.completedText.append(static_cast<std::size_t>(allowed.after - typed.after), '0');
  }

  double value = 0.0;
  const bool isNumber = readNumber(text, value);
  result.value = value;
  // Each failing rule overwrites the message in turn, and the number and range checks that follow
  // can overwrite it again.
  for (auto& message : failingNeighbourRules(context, value)) fail(std::move(message));

  // The message itself is message3; the notANumber flag carries the not-a-number case on its own.
  if (!isNumber) {
    result.notANumber = true;
    fail(message3());
  }
  // Bounds are inclusive and shown with two decimals. With the range "0/50", 50 passes and 50.01
  // fails. A text that is not a number is range-checked on the value read from its start.
  if (value < range.smallest || value > range.largest) {
    fail("Wert ausserhalb des gültigen Bereiches! (" + formatTwoDecimals(range.smallest) + "/" +
         formatTwoDecimals(range.largest) + ")");
  }
  return result;
}

}  // namespace velda
