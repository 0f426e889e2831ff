/*
 * Checks DXF head and end templates, read as lines, before they are joined around drawn entities.
 * walkPairs steps through group code / value line pairs, checks each value by the kind its code
 * range gives, and follows SECTION, ENDSEC and EOF through a PairWalk. A head template must be
 * whole pairs plus one lone code 0, ending inside an open ENTITIES section and without EOF. An end
 * template starts with the ENDSEC value that closes ENTITIES, continues in whole pairs and must
 * end with EOF. Every failure is a German message naming its line, counted from 1.
 */
#include "drawing/drawing_template_check.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/plain_text.h"
#include "drawing/dxf_number_format.h"

namespace velda {
namespace {

// Template lines may carry tabs as well as blanks around their values.
constexpr std::string_view kBlanksAndTabs = " \t";

// Empty when the trimmed line is no whole number.
std::optional<int> groupCode(std::string_view line) {
  return wholeNumber(trimmed(line, kBlanksAndTabs));
}

// Index 0 is reported as "Zeile 1".
std::string lineNumber(std::size_t index) { return "Zeile " + std::to_string(index + 1); }

bool inRange(int code, int first, int last) { return code >= first && code <= last; }

// What kind of value a group code carries, by the ranges of the DXF format.
enum class ValueKind { Text, Real, Integer16, Integer32, Integer64, Flag, Handle };

// Codes outside every listed range, such as 1 to 4 or 6 to 9, count as text and are not checked;
// code 0 is handled by walkPairs before this is reached.
ValueKind valueKind(int code) {
  if (inRange(code, 10, 59) || inRange(code, 110, 149) || inRange(code, 210, 239) ||
      inRange(code, 460, 469) || inRange(code, 1010, 1059))
    return ValueKind::Real;
  if (inRange(code, 60, 79) || inRange(code, 170, 179) || inRange(code, 270, 289) ||
      inRange(code, 370, 389) || inRange(code, 400, 409) || inRange(code, 1060, 1070))
    return ValueKind::Integer16;
  if (inRange(code, 90, 99) || inRange(code, 420, 429) || inRange(code, 440, 449) ||
      code == 1071)
    return ValueKind::Integer32;
  if (inRange(code, 160, 169) || inRange(code, 450, 459)) return ValueKind::Integer64;
  if (inRange(code, 290, 299)) return ValueKind::Flag;
  if (code == 5 || code == 105 || inRange(code, 320, 369) || inRange(code, 390, 399) ||
      inRange(code, 480, 481) || code == 1005)
    return ValueKind::Handle;
  return ValueKind::Text;
}

bool isInteger(std::string_view value, std::int64_t lowest, std::int64_t highest) {
  // from_chars rejects a leading '+', so it is dropped first; a value that was only "+" then fails
  // the empty test.
  if (!value.empty() && value.front() == '+') value.remove_prefix(1);
  std::int64_t number = 0;
  const auto result = std::from_chars(value.data(), value.data() + value.size(), number);
  // The whole text must be consumed, so "12a" fails; a number beyond int64 fails through the range
  // error of from_chars.
  return !value.empty() && result.ec == std::errc() &&
         result.ptr == value.data() + value.size() && number >= lowest && number <= highest;
}

// Why the value of a pair cannot go into a drawing; empty when it can. A
// real number must be finite and within what a drawing holds, or it ends as
// "nan" or an absurd coordinate in every drawing made with the template.
std::string valueFault(int code, std::string_view value) {
  switch (valueKind(code)) {
    case ValueKind::Real: {
      std::string_view number = value;
      if (!number.empty() && number.front() == '+') number.remove_prefix(1);
      double x = 0.0;
      // from_chars reads "inf" and "nan" as numbers, so the isfinite test below is what rejects
      // them.
      const auto result = std::from_chars(number.data(), number.data() + number.size(), x);
      const bool whole = !number.empty() && result.ec == std::errc() &&
                         result.ptr == number.data() + number.size();
      if (!whole || !std::isfinite(x)) return "keine Zahl";
      if (std::fabs(x) > kLargestDrawingNumber)
        return "größer als " + std::to_string(static_cast<long>(kLargestDrawingNumber));
      return {};
    }
    case ValueKind::Integer16:
      return isInteger(value, -32768, 32767) ? "" : "keine ganze Zahl von -32768 bis 32767";
    case ValueKind::Integer32:
      return isInteger(value, INT32_MIN, INT32_MAX) ? "" : "keine ganze Zahl im 32-Bit-Bereich";
    case ValueKind::Integer64:
      return isInteger(value, INT64_MIN, INT64_MAX) ? "" : "keine ganze Zahl";
    case ValueKind::Flag:
      // Exactly "0" or "1": "01" or "+1" fails.
      return value == "0" || value == "1" ? "" : "weder 0 noch 1";
    case ValueKind::Handle: {
      // One to 16 hex digits, at most a 64-bit handle.
      if (value.empty() || value.size() > 16) return "keine Referenznummer";
      for (const char c : value)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return "keine Referenznummer";
      return {};
    }
    case ValueKind::Text:
      return {};
  }
  return {};
}

// Where the walk through the group pairs stands.
struct PairWalk {
  std::string openSection;  // empty while no section is open
  bool endOfFile = false;
};

// Walks the pairs lines[from] / lines[from + 1] ... up to `to` (exclusive,
// to - from even), following the sections as they open and close.
Status walkPairs(const std::vector<std::string>& lines, std::size_t from, std::size_t to,
                 PairWalk& walk) {
  // `i + 1 < to` visits only complete pairs; the caller keeps a lone trailing line out of the
  // range.
  for (std::size_t i = from; i + 1 < to; i += 2) {
    const auto code = groupCode(lines[i]);
    if (!code) return Status::failure(lineNumber(i) + " ist kein Gruppencode");
    if (walk.endOfFile) {
      // EOF must be the last pair: any code after it fails.
      return Status::failure("nach dem Dateiende EOF folgt in " + lineNumber(i) + " noch etwas");
    }
    if (*code != 0) {
      const std::string_view value = trimmed(lines[i + 1], kBlanksAndTabs);
      if (const std::string fault = valueFault(*code, value); !fault.empty()) {
        // Only the first 30 characters of the value are quoted, with "..." when it was longer.
        constexpr std::size_t kShown = 30;  // a damaged line may be megabytes long
        const std::string shown(value.substr(0, kShown));
        return Status::failure(lineNumber(i + 1) + " (Gruppencode " + std::to_string(*code) +
                               ") enthält \"" + shown + (value.size() > kShown ? "..." : "") +
                               "\": " + fault);
      }
      continue;
    }
    const std::string_view value = trimmed(lines[i + 1], kBlanksAndTabs);
    if (value == "SECTION") {
      if (!walk.openSection.empty()) {
        return Status::failure("der Abschnitt " + walk.openSection +
                               " ist nicht geschlossen, als in " + lineNumber(i + 1) +
                               " ein neuer beginnt");
      }
      // The section name must come as the next pair, with code 2, and lie inside the walked range.
      if (i + 3 >= to || groupCode(lines[i + 2]) != 2) {
        return Status::failure("dem Abschnitt in " + lineNumber(i + 1) + " fehlt sein Name");
      }
      walk.openSection = std::string(trimmed(lines[i + 3], kBlanksAndTabs));
      // Skips the name pair so the loop's own step lands on the pair after it.
      i += 2;
    } else if (value == "ENDSEC") {
      if (walk.openSection.empty()) {
        return Status::failure("ENDSEC in " + lineNumber(i + 1) + " schließt keinen Abschnitt");
      }
      // Code 0 values other than SECTION, ENDSEC and EOF, such as entity type names, pass
      // unchecked.
      walk.openSection.clear();
    } else if (value == "EOF") {
      if (!walk.openSection.empty()) {
        return Status::failure("das Dateiende EOF in " + lineNumber(i + 1) +
                               " lässt den Abschnitt " + walk.openSection + " offen");
      }
      walk.endOfFile = true;
    }
  }
  return {};
}

}  // namespace

Status checkHeadTemplate(const std::vector<std::string>& headLines) {
  // An empty head template fails before the line count is looked at.
  if (headLines.empty()) return Status::failure("sie ist leer");
  constexpr const char* kNoEntityStart =
      "sie endet nicht mit dem Gruppencode 0, auf den das erste Element folgt";
  // Pairs, then the lone group code 0 of the first entity.
  if (headLines.size() % 2 == 0) return Status::failure(kNoEntityStart);
  const std::size_t last = headLines.size() - 1;
  PairWalk walk;
  // The walk stops before the lone last line, which is checked separately below.
  if (Status pairs = walkPairs(headLines, 0, last, walk); !pairs) return pairs;
  // An EOF in the head would leave the drawn entities after the end of the file.
  if (walk.endOfFile) return Status::failure("sie enthält schon das Dateiende EOF");
  if (groupCode(headLines[last]) != 0) return Status::failure(kNoEntityStart);
  // The section name must be exactly ENTITIES after trimming.
  if (walk.openSection != "ENTITIES") {
    return Status::failure("sie endet nicht im geöffneten Abschnitt ENTITIES");
  }
  return {};
}

Status checkEndTemplate(const std::vector<std::string>& endLines) {
  if (endLines.empty()) return Status::failure("sie ist leer");
  // The value of the last entity's closing group code 0.
  if (trimmed(endLines.front(), kBlanksAndTabs) != "ENDSEC") {
    return Status::failure("sie beginnt nicht mit ENDSEC, das den Abschnitt ENTITIES schließt");
  }
  // After the ENDSEC line the rest must be whole pairs: 5 lines leave 4 (no lone code), 6 lines
  // leave 5 (a lone code at the end).
  const bool loneCode = (endLines.size() - 1) % 2 != 0;
  PairWalk walk;
  // The walk starts with no section open, since the ENDSEC line is not walked; pair faults are
  // reported before a lone trailing code.
  if (Status pairs = walkPairs(endLines, 1, endLines.size() - (loneCode ? 1 : 0), walk); !pairs) {
    return pairs;
  }
  if (loneCode) {
    return Status::failure(lineNumber(endLines.size() - 1) + " ist ein Gruppencode ohne Wert");
  }
  // Since nothing may follow EOF, reaching it means the template ends with it.
  if (!walk.endOfFile) return Status::failure("sie schließt die Datei nicht mit \"0\" / \"EOF\"");
  return {};
}

}  // namespace velda
